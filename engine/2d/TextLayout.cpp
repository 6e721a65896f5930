/*
 * Breaks UTF-8 text into lines and measures it with a simple width model instead of real glyph
 * metrics. breakLines() decodes the text to code points, splits it at newlines and gives each
 * piece to wrapLine(), which encodes the finished lines back to UTF-8. isWide() steers both sides
 * of this: it sets the width of a character and says where a line may break without a space.
 * Indexes in the wrapping code count code points, not bytes, and ranges exclude their end.
 */
#include "engine/2d/TextLayout.h"

namespace engine {
namespace text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isSpace(char32_t c) { return c == U' '; }

float widthOf(const std::vector<char32_t>& cps, size_t begin, size_t end, float fontSize) {
  // Summed in double so that rounding errors stay small over long runs.
  double w = 0;
  for (size_t i = begin; i < end; ++i) w += advance(cps[i], fontSize);
  return static_cast<float>(w);
}

Line makeLine(const std::vector<char32_t>& cps, size_t begin, size_t end, float fontSize) {
  Line line;
  for (size_t i = begin; i < end; ++i) appendUtf8(line.text, cps[i]);
  line.width = widthOf(cps, begin, end, fontSize);
  return line;
}

// Greedy breaking of one hard line into `out`.
void wrapLine(const std::vector<char32_t>& cps, float fontSize, float maxWidth, std::vector<Line>& out) {
  // Code points from start up to i are on the current line, and width is their total, spaces
  // included.
  size_t start = 0;  // first code point of the current line
  size_t i = 0;
  double width = 0;
  size_t lastBreak = 0;  // a break may come before this index (0: none yet on this line)
  while (i < cps.size()) {
    const char32_t c = cps[i];
    const float w = advance(c, fontSize);
    // Spaces may hang past the edge; they vanish if the line breaks after them.
    const bool overflows = maxWidth > 0 && i > start && !isSpace(c) && width + w > maxWidth + 1e-4;
    // A maxWidth of zero or less turns wrapping off. Requiring i > start puts at least one
    // character on each line, so a width narrower than a single character still makes progress.
    if (overflows) {
      // A wide character may start the new line itself; a narrow one takes its whole word along.
      // With "ab cd" at size 10 and maxWidth 20, the d would reach 25, so the break goes back to
      // index 3 and the lines are "ab" and "cd".
      size_t breakAt = isWide(c) ? i : lastBreak;
      if (breakAt <= start) breakAt = i;  // no break on this line: cut the word here
      size_t end = breakAt;
      while (end > start && isSpace(cps[end - 1])) --end;
      out.push_back(makeLine(cps, start, end, fontSize));
      start = breakAt;
      while (start < cps.size() && isSpace(cps[start])) ++start;
      // The characters between the break and i move to the new line, so its width and its last
      // break are worked out again from them.
      width = widthOf(cps, start, i, fontSize);
      lastBreak = 0;
      for (size_t k = start + 1; k < i; ++k) {
        if (isSpace(cps[k - 1]) || isWide(cps[k - 1]) || isWide(cps[k])) lastBreak = k;
      }
      if (i < start) i = start;
      // Character i has not been placed yet; it is tested again against the new line.
      continue;
    }
    width += w;
    ++i;
    if (isSpace(c) || isWide(c)) lastBreak = i;
    // Looking ahead allows a break between a narrow character and a following wide one.
    if (i < cps.size() && isWide(cps[i])) lastBreak = i;
  }
  // Runs for empty input too, so a blank line in the text yields an empty Line. Trailing spaces
  // are kept here, unlike at a wrapped break.
  out.push_back(makeLine(cps, start, cps.size(), fontSize));
}

}  // namespace

std::vector<char32_t> decodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  // Each code point uses at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      // A continuation byte without a lead, or a byte that cannot start a sequence, costs one
      // replacement character.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Checks that the last byte of the sequence lies inside the text before the loop reads any of
    // them.
    bool valid = i + static_cast<size_t>(extra) < n;
    for (int k = 1; valid && k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) valid = false;
      else cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Smallest value allowed for each number of extra bytes; it rejects overlong forms such as C0
    // 80, which decodes to 0 but needs at least 0x80.
    static const char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (!valid || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Only the lead byte is skipped, so a valid character after a broken sequence is not lost:
      // E4 B8 followed by "A" gives two replacements and then "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// Does not check its input: surrogates and values above 0x10FFFF must be kept out by the caller,
// as decodeUtf8() does. For example, 0x20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool isWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||    // hangul jamo
         (c >= 0x2E80 && c <= 0x303E) ||    // CJK radicals, punctuation, ideographic space
         (c >= 0x3041 && c <= 0x33FF) ||    // kana, bopomofo, CJK compatibility
         (c >= 0x3400 && c <= 0x4DBF) ||    // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||    // CJK unified ideographs
         (c >= 0xA000 && c <= 0xA4CF) ||    // Yi
         (c >= 0xAC00 && c <= 0xD7A3) ||    // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||    // CJK compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||    // CJK compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||    // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||    // full-width signs (￥ among them)
         (c >= 0x20000 && c <= 0x3FFFD);    // CJK extensions B and beyond
}

// At font size 20 a wide character takes 20 and any other takes 10.
float advance(char32_t c, float fontSize) { return isWide(c) ? fontSize : fontSize * 0.5f; }

// Treats the text as a single line: a newline is not split on and counts as a narrow character.
float measure(const std::string& text, float fontSize) {
  const std::vector<char32_t> cps = decodeUtf8(text);
  return widthOf(cps, 0, cps.size(), fontSize);
}

std::vector<Line> breakLines(const std::string& text, float fontSize, float maxWidth) {
  std::vector<Line> lines;
  const std::vector<char32_t> cps = decodeUtf8(text);
  std::vector<char32_t> hard;
  // The loop goes one step past the end to flush the last piece, so empty text gives one empty
  // line and "a\n" gives two lines.
  for (size_t i = 0; i <= cps.size(); ++i) {
    if (i == cps.size() || cps[i] == U'\n') {
      wrapLine(hard, fontSize, maxWidth, lines);
      hard.clear();
    } else {
      hard.push_back(cps[i]);
    }
  }
  return lines;
}

}  // namespace text
}  // namespace engine
