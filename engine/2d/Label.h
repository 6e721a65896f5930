#pragma once
// A text label, measured by the deterministic metric of TextLayout.h (never by a font), so layouts do not
// depend on the machine. Content size: the widest line by the number of lines × the line height; with
// dimensions set, the dimensions (a zero width or height is measured). An empty label is 0 wide and one
// line high. Lines wrap at the maximum line width, or else at the dimensions' width. Creating a label never
// fails for a missing font file: the renderer always paints with Noto Sans CJK, fitted into each measured
// line box. The anchor is the centre.
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/2d/TextLayout.h"

namespace engine {

struct TTFConfig {
  std::string fontFilePath;
  float fontSize = 12;
  TTFConfig() = default;
  TTFConfig(const std::string& path, float size) : fontFilePath(path), fontSize(size) {}
};

class Label : public Node {
 public:
  // One laid-out line: its text and its measured box in the label's space.
  struct LineBox {
    std::string text;
    Rect box;
  };

  ENGINE_CREATE_FUNC(Label)
  static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                              const Size& dimensions = Size::ZERO,
                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                              TextVAlignment vAlignment = TextVAlignment::TOP);
  static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                              TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                     const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);

  bool init() override;

  // Updates the content size at once.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }

  void setTTFConfig(const TTFConfig& config);
  const TTFConfig& getTTFConfig() const { return ttfConfig_; }
  void setSystemFontName(const std::string& fontName);
  const std::string& getSystemFontName() const { return systemFontName_; }
  void setSystemFontSize(float fontSize);
  float getSystemFontSize() const { return fontSize_; }
  bool isSystemFont() const { return systemFont_; }
  float getFontSize() const { return fontSize_; }

  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }

  void setDimensions(float width, float height);
  const Size& getDimensions() const { return dimensions_; }
  void setWidth(float width) { setDimensions(width, dimensions_.height); }
  void setHeight(float height) { setDimensions(dimensions_.width, height); }
  float getWidth() const { return dimensions_.width; }
  float getHeight() const { return dimensions_.height; }

  // 0 for no wrapping beyond the dimensions' width.
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }

  // A line height of 0 or less goes back to 1.25 × the font size.
  void setLineHeight(float height);
  float getLineHeight() const;

  void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
  void setAlignment(TextHAlignment h, TextVAlignment v);
  void setHorizontalAlignment(TextHAlignment h);
  void setVerticalAlignment(TextVAlignment v);
  TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }

  int getStringNumLines() const { return static_cast<int>(lines_.size()); }
  const std::vector<LineBox>& getLines() const { return lines_; }

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  Label();

 private:
  void updateContent();

  std::string text_;
  TTFConfig ttfConfig_;
  std::string systemFontName_;
  bool systemFont_ = true;
  float fontSize_ = 12;
  Color4B textColor_ = Color4B::WHITE;
  Size dimensions_;
  float maxLineWidth_ = 0;
  float lineHeight_ = 0;
  TextHAlignment hAlignment_ = TextHAlignment::LEFT;
  TextVAlignment vAlignment_ = TextVAlignment::TOP;
  std::vector<LineBox> lines_;
};

}  // namespace engine
