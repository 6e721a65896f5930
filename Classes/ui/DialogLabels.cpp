/*
 * Makes the two centred text labels of a dialog and stacks them around the middle of one plain
 * node, whose size it works out from theirs.
 */
#include "ui/DialogLabels.h"

#include <algorithm>

#include "engine/2d/Label.h"
#include "ui/UiLabel.h"

namespace {

engine::Label* make(const std::string& text, float size, const engine::Color4B& color) {
  engine::Label* label = UiLabel::create(text, size, color);
  label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
  return label;
}

}  // namespace

engine::Label* DialogLabels::createMsg(const std::string& text) {
  return make(text, kMsgFontSize, engine::Color4B(0, 0, 0, 255));
}

engine::Label* DialogLabels::createSub(const std::string& text) {
  return make(text, kSubFontSize, engine::Color4B(51, 51, 51, 255));
}

Dialog::NodeInfo DialogLabels::makeArea(engine::Label* msg, engine::Label* sub, bool countSub) {
  const engine::Size msgSize = msg->getContentSize();
  const engine::Size subSize = sub->getContentSize();
  float height = msgSize.height;
  if (countSub) height += kSubGap + subSize.height;

  engine::Node* area = engine::Node::create();
  // Both y values are label centres counted from the area's middle. With a message 40 high, a
  // sub-message 20 high and `countSub`, height is 40 + 25 + 20 = 85, so the message sits at 22.5
  // and the sub-message at -32.5.
  msg->setPosition(0, height / 2 - msgSize.height / 2);
  sub->setPosition(0, subSize.height / 2 - height / 2);
  area->addChild(msg);
  area->addChild(sub);
  return Dialog::NodeInfo(area, engine::Size(std::max(msgSize.width, subSize.width), height), false);
}
