#pragma once
// The text metric that every label is measured by. It never depends on a font or the machine:
// - a wide code point (CJK ideographs, kana, hangul, full-width forms; see isWide) advances by the font
//   size, every other code point (spaces included) by half the font size; "\n" ends a line;
// - a line is 1.25 × the font size high unless the label sets its own line height;
// - wrapping to a maximum width breaks Latin text at spaces (the spaces at a break are dropped) and CJK
//   text between any two characters; a word wider than the whole line is broken where it overflows;
// - bytes that are not UTF-8 count as one narrow U+FFFD each.
#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

namespace text {

constexpr float kLineHeightFactor = 1.25f;

struct Line {
  std::string text;  // UTF-8, without the line break
  float width = 0;
};

// The code points of a UTF-8 string.
std::vector<char32_t> decodeUtf8(const std::string& text);
void appendUtf8(std::string& out, char32_t codePoint);

// East Asian wide and full-width code points.
bool isWide(char32_t codePoint);
float advance(char32_t codePoint, float fontSize);
float measure(const std::string& text, float fontSize);

// Lines of the text at that font size, each no wider than maxWidth when maxWidth > 0. Always at least one
// line (an empty text is one empty line).
std::vector<Line> breakLines(const std::string& text, float fontSize, float maxWidth);

}  // namespace text
}  // namespace engine
