/*
 * Shows a centred text above a single close button. init() only returns true, so the base
 * initialisation waits for setup(), which leaves room to set the text and the close callback
 * first.
 */
#include "scene/album/ui/AlbumDescDialog.h"

#include "engine/2d/Label.h"
#include "scene/album/AlbumConst.h"
#include "ui/DialogUtil.h"

namespace album {

void AlbumDescDialog::setup() { AlbumOpenDialog::init(); }

Dialog::NodeInfo AlbumDescDialog::getContentAreaNode() {
  const engine::Size size(300, 200);
  engine::Node* content = engine::Node::create();
  content->setContentSize(size);
  // The text is copied into the label here, so a later setText() does not change a label already
  // built.
  _label = engine::Label::createWithTTF(_text, AlbumConst::kFont, 36, engine::Size::ZERO,
                                        engine::TextHAlignment::CENTER);
  _label->setTextColor(engine::Color4B(AlbumConst::ColorText, 255));
  content->addChild(_label);
  return NodeInfo(content, size, false);
}

Dialog::NodeInfo AlbumDescDialog::getBtnAreaNode() {
  // The callback is read when the button is pressed, so it may be set after building. It runs
  // before hide().
  return DialogUtil::getOnlyCloseBtnArea([this] {
    if (_funcClose) _funcClose();
    hide();
  });
}

}  // namespace album
