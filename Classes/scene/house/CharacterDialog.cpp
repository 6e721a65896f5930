/*
 * Creates an alert whose message is raised to make room for a character picture placed in the same
 * content area.
 */
#include "scene/house/CharacterDialog.h"

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "ui/SpriteUtil.h"

CharacterDialog* CharacterDialog::create(const std::string& msg, const std::function<void()>& onClose) {
  auto* dialog = new CharacterDialog();
  // The message and the close handler are set before init runs. The wrapper accepts an empty
  // onClose.
  dialog->setData(
      msg, std::string(),
      [onClose](AlertDialog*) {
        if (onClose) onClose();
      },
      true);
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  // The autorelease pool takes over after a successful init; a dialog that fails init is deleted
  // directly instead.
  dialog->autorelease();
  return dialog;
}

Dialog::NodeInfo CharacterDialog::getContentAreaNode() {
  NodeInfo area = AlertDialog::getContentAreaNode();
  engine::Label* msg = getMsgLabel();
  msg->setPositionY(msg->getPositionY() + kMsgRaise);
  // The picture is added after the label, so the label needs the higher z-order to stay on top.
  if (engine::Node* parent = msg->getParent()) parent->reorderChild(msg, 1);
  _chara = SpriteUtil::createOrEmpty(kCharaPath);
  _chara->setPosition(kCharaX, kCharaY);
  area.node->addChild(_chara);
  return area;
}
