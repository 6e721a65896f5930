/*
 * Builds a main-font label from a style's size, wrapping, colour, alignment and anchor, and
 * answers null when the engine cannot make the label.
 */
#include "shop/ShopLabel.h"

#include "ui/UiFont.h"

engine::Label* ShopLabel::create(const std::string& text, const Style& style) {
  engine::Label* label = engine::Label::createWithTTF(engine::TTFConfig(UiFont::kMain, style.fontSize), text,
                                                      style.hAlign, style.maxLineWidth);
  if (!label) return nullptr;
  label->setTextColor(style.color);
  if (style.lineHeight > 0) label->setLineHeight(style.lineHeight);
  label->setAlignment(style.hAlign, style.vAlign);
  label->setAnchorPoint(style.anchor);
  return label;
}
