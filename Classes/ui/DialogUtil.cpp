/*
 * Builds the button areas of dialogs and runs their pop-in and shrink-out. Each animation is one
 * action sequence under a shared tag, and that tag is how isDialogActive tells that a dialog is
 * still moving. The sequence and the caller share one back-key lock, which the sequence unlocks in
 * its last step.
 */
#include "ui/DialogUtil.h"

#include "engine/2d/Node.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "ui/TouchSprite.h"

Dialog::NodeInfo DialogUtil::getOnlyCloseBtnArea(const std::function<void()>& onClose) {
  engine::Node* area = engine::Node::create();
  TouchSprite* close = TouchSprite::create(kCloseButtonPath);
  close->setPosition(0, 0);
  // The callback is copied into the click handler, because the reference may be gone by the time
  // of a click. With an empty callback a click does nothing.
  close->setClickEvent([onClose] {
    if (onClose) onClose();
  });
  area->addChild(close);
  return Dialog::NodeInfo(area, close->getSpriteSize(), false);
}

Dialog::NodeInfo DialogUtil::getOnlyYesNoBtnArea(const std::function<void()>& onYes,
                                                const std::function<void()>& onNo) {
  engine::Node* area = engine::Node::create();
  TouchSprite* no = TouchSprite::create(kCloseButtonPath);
  no->setPosition(-100, 0);
  no->setClickEvent([onNo] {
    if (onNo) onNo();
  });
  area->addChild(no);
  TouchSprite* yes = TouchSprite::create(kOkButtonPath);
  yes->setPosition(100, 0);
  yes->setClickEvent([onYes] {
    if (onYes) onYes();
  });
  area->addChild(yes);
  return Dialog::NodeInfo(area, engine::Size(yes->getSpriteSize().width, 200), false);
}

std::shared_ptr<BackKeyLock> DialogUtil::applyShowAction(engine::Node* node, const std::function<void()>& onShown) {
  auto lock = std::make_shared<BackKeyLock>();
  node->setScale(0.01f);
  // `onShown` runs at 0.275 s and the unlock at 0.425 s. The tagged sequence is still running in
  // between, so isDialogActive is false when `onShown` is called.
  auto* action = engine::Sequence::create(
      engine::ScaleTo::create(0.15f, 1.05f), engine::ScaleTo::create(0.125f, 1.0f), engine::CallFunc::create([onShown] {
        if (onShown) onShown();
      }),
      engine::DelayTime::create(0.075f), engine::DelayTime::create(0.075f),
      engine::CallFunc::create([lock] { lock->unlock(); }));
  action->setTag(kActionTag);
  node->runAction(action);
  return lock;
}

std::shared_ptr<BackKeyLock> DialogUtil::applyHideAction(engine::Node* node, const std::function<void()>& onHidden) {
  auto lock = std::make_shared<BackKeyLock>();
  // The action holds its own share of the lock, so a caller may drop the returned pointer without
  // ending the lock early.
  auto* action = engine::Sequence::create(engine::ScaleTo::create(0.125f, 0.0f), engine::CallFunc::create([lock, onHidden] {
                                            lock->unlock();
                                            if (onHidden) onHidden();
                                          }));
  action->setTag(kActionTag);
  node->runAction(action);
  return lock;
}

bool DialogUtil::isDialogActive(const engine::Node* node) {
  return node && node->isVisible() && node->getActionByTag(kActionTag) == nullptr;
}
