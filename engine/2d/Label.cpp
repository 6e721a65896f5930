/*
 * Breaks a text into measured line boxes and paints them one by one. Factories and setters write
 * the text, size, wrap and alignment fields, then updateContent() rebuilds lines_ and the content
 * size from them. draw() only reads that stored layout, so a change to any field used for
 * measuring needs updateContent() before the next draw.
 */
#include "engine/2d/Label.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

Label::Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

bool Label::init() {
  updateContent();
  return true;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  // The fields are written directly rather than through the setters, so a single updateContent()
  // at the end does the layout instead of one run per field.
  Label* label = create();
  label->systemFont_ = false;
  label->ttfConfig_ = TTFConfig(fontFilePath, fontSize);
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlignment_ = hAlignment;
  label->vAlignment_ = vAlignment;
  label->text_ = text;
  label->updateContent();
  return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth) {
  Label* label = createWithTTF(text, config.fontFilePath, config.fontSize, Size::ZERO, hAlignment);
  label->setMaxLineWidth(maxLineWidth);
  return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  Label* label = create();
  label->systemFont_ = true;
  label->systemFontName_ = fontName;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlignment_ = hAlignment;
  label->vAlignment_ = vAlignment;
  label->text_ = text;
  label->updateContent();
  return label;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  updateContent();
}

void Label::setTTFConfig(const TTFConfig& config) {
  ttfConfig_ = config;
  systemFont_ = false;
  fontSize_ = config.fontSize;
  updateContent();
}

void Label::setSystemFontName(const std::string& fontName) {
  // No new layout follows: updateContent() reads the font size but not the font name.
  systemFontName_ = fontName;
  systemFont_ = true;
}

void Label::setSystemFontSize(float fontSize) {
  fontSize_ = fontSize;
  // Keeps the stored config in step with fontSize_, the size that layout and drawing read.
  ttfConfig_.fontSize = fontSize;
  updateContent();
}

void Label::setDimensions(float width, float height) {
  dimensions_ = Size(std::max(width, 0.0f), std::max(height, 0.0f));
  updateContent();
}

void Label::setMaxLineWidth(float width) {
  maxLineWidth_ = std::max(width, 0.0f);
  updateContent();
}

void Label::setLineHeight(float height) {
  // A stored 0 means automatic, so getLineHeight() keeps following later font size changes.
  lineHeight_ = height > 0 ? height : 0;
  updateContent();
}

float Label::getLineHeight() const { return lineHeight_ > 0 ? lineHeight_ : fontSize_ * text::kLineHeightFactor; }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  hAlignment_ = h;
  vAlignment_ = v;
  updateContent();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
  hAlignment_ = h;
  updateContent();
}

void Label::setVerticalAlignment(TextVAlignment v) {
  vAlignment_ = v;
  updateContent();
}

void Label::updateContent() {
  const float wrap = maxLineWidth_ > 0 ? maxLineWidth_ : dimensions_.width;
  const std::vector<text::Line> lines = text::breakLines(text_, fontSize_, wrap);
  const float lineHeight = getLineHeight();
  float widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.width);
  const float textHeight = lineHeight * static_cast<float>(lines.size());
  const float width = dimensions_.width > 0 ? dimensions_.width : widest;
  const float height = dimensions_.height > 0 ? dimensions_.height : textHeight;

  // Top edge of the first line, with y growing upwards. For a height of 100 and two lines of 25,
  // TOP gives 100, CENTER 75 and BOTTOM 50; the centred lines then have their bottoms at 50 and
  // 25. Text taller than the dimensions sticks out and is not cut here.
  float top = height;
  if (vAlignment_ == TextVAlignment::CENTER) top = height - (height - textHeight) / 2;
  if (vAlignment_ == TextVAlignment::BOTTOM) top = textHeight;
  lines_.clear();
  lines_.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    float x = 0;
    if (hAlignment_ == TextHAlignment::CENTER) x = (width - lines[i].width) / 2;
    if (hAlignment_ == TextHAlignment::RIGHT) x = width - lines[i].width;
    const float bottom = top - lineHeight * static_cast<float>(i + 1);
    lines_.push_back(LineBox{lines[i].text, Rect(x, bottom, lines[i].width, lineHeight)});
  }
  setContentSize(Size(width, height));
}

void Label::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!renderer) return;
  const Color3B tint = getDisplayedColor();
  const float alpha = textColor_.a / 255.0f * getDisplayedOpacity() / 255.0f;
  if (alpha <= 0) return;
  // Two 0..255 channels are multiplied, so the divisor is 255 * 255 = 65025, which brings the
  // product to 0..1.
  const Color4F color(textColor_.r * tint.r / 65025.0f, textColor_.g * tint.g / 65025.0f,
                      textColor_.b * tint.b / 65025.0f, alpha);
  for (const LineBox& line : lines_) {
    renderer->drawText(transform, line.text, line.box, fontSize_, hAlignment_, color);
  }
}

}  // namespace engine
