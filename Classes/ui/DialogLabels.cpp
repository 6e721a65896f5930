#include "ui/DialogLabels.h"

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
