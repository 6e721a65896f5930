/*
 * Builds text labels in the main font; the colour is set only when the engine returned a label,
 * and null goes on to the caller.
 */
#include "ui/UiLabel.h"

#include "engine/2d/Label.h"
#include "ui/UiFont.h"

engine::Label* UiLabel::create(const std::string& text, float fontSize) {
  return create(text, fontSize, engine::Color4B(0, 0, 0, 255));
}

engine::Label* UiLabel::create(const std::string& text, float fontSize, const engine::Color4B& color) {
  engine::Label* label = engine::Label::createWithTTF(text, UiFont::kMain, fontSize);
  if (label) label->setTextColor(color);
  return label;
}
