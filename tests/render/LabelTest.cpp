/*
 * Checks how labels measure, wrap and align text, and how the text helpers decode UTF-8 and tell
 * wide characters from narrow ones. The expected sizes follow a fixed metric: a narrow character
 * is half the font size wide, a wide one the full font size, and a line is 1.25 times the font
 * size high. The tests change a label through its setters and read size and lines straight
 * afterwards, with no frame run in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/TextLayout.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class LabelTest : public testsupport::EngineTest {};

// Drops the boxes and keeps the text, so that line breaks can be compared apart from alignment.
std::vector<std::string> lineTexts(const Label* label) {
  std::vector<std::string> out;
  for (const auto& line : label->getLines()) out.push_back(line.text);
  return out;
}

// One row of the measuring table; a `maxLineWidth` of 0 means no limit, so only line feeds break
// the text.
struct MeasureCase {
  const char* name;
  std::string text;
  float fontSize;
  float maxLineWidth;
  Size size;
  std::vector<std::string> lines;
};

// "Hi 你好" at size 20 is 3 × 10 + 2 × 20 = 70 wide. A line may fill the limit exactly: "本語で" is 60
// wide at a limit of 60, while "ok 日" stops at 50 because the next character would make 70. A line
// takes at least one character even when that is too wide, as in the last row, where the width
// becomes 10 despite a limit of 5. Spaces at a wrap count for neither line.
TEST_F(LabelTest, SizesFollowTheDocumentedMetric) {
  const MeasureCase cases[] = {
      {"ascii", "Hello", 20, 0, Size(50, 25), {"Hello"}},
      {"chinese", "你好世界", 20, 0, Size(80, 25), {"你好世界"}},
      {"japanese kana and kanji", "こんにちは世界", 10, 0, Size(70, 12.5f), {"こんにちは世界"}},
      {"mixed, the space is narrow", "Hi 你好", 20, 0, Size(70, 25), {"Hi 你好"}},
      {"full-width yen is wide, yen is not", "￥100¥", 20, 0, Size(60, 25), {"￥100¥"}},
      {"odd font size", "ab", 11, 0, Size(11, 13.75f), {"ab"}},
      {"hard line breaks", "a\nbb", 10, 0, Size(10, 25), {"a", "bb"}},
      {"trailing line break", "a\n", 10, 0, Size(5, 25), {"a", ""}},
      {"empty: no width, one line", "", 20, 0, Size(0, 25), {""}},
      {"bytes that are not UTF-8", "\xff\xc3", 20, 0, Size(20, 25), {"\xEF\xBF\xBD\xEF\xBF\xBD"}},
      {"latin wraps at spaces", "hello world again", 20, 120, Size(110, 50), {"hello world", "again"}},
      {"spaces at a break vanish", "aa   bb", 20, 40, Size(20, 50), {"aa", "bb"}},
      {"chinese wraps between any two", "一二三四五六七", 20, 50, Size(40, 100), {"一二", "三四", "五六", "七"}},
      {"mixed wraps before a wide one", "ok 日本語です", 20, 60, Size(60, 75), {"ok 日", "本語で", "す"}},
      {"a word longer than the line is cut", "abcdefghij", 20, 35, Size(30, 100), {"abc", "def", "ghi", "j"}},
      {"wide characters fill the line exactly", "日本語", 20, 40, Size(40, 50), {"日本", "語"}},
      {"no room even for one", "ab", 20, 5, Size(10, 50), {"a", "b"}},
  };
  for (const MeasureCase& c : cases) {
    SCOPED_TRACE(c.name);
    Label* label = Label::createWithTTF(c.text, "fonts/logotypejp_mp_b_1.1.ttf", c.fontSize);
    ASSERT_NE(label, nullptr);
    label->setMaxLineWidth(c.maxLineWidth);
    EXPECT_FLOAT_EQ(label->getContentSize().width, c.size.width);
    EXPECT_FLOAT_EQ(label->getContentSize().height, c.size.height);
    EXPECT_EQ(lineTexts(label), c.lines);
    EXPECT_EQ(label->getStringNumLines(), static_cast<int>(c.lines.size()));
    // The system-font form measures the same.
    Label* system = Label::createWithSystemFont(c.text, "HiraKakuProN-W6", c.fontSize);
    system->setMaxLineWidth(c.maxLineWidth);
    EXPECT_EQ(system->getContentSize(), label->getContentSize());
  }
}

// The size comes from the metric and not from the font file: 4 × 12 = 48 wide and 24 × 1.25 = 30
// high.
TEST_F(LabelTest, AMissingFontFileStillMakesALabel) {
  Label* label = Label::createWithTTF("text", "fonts/not-in-this-repository.ttf", 24);
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isSystemFont());
  EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/not-in-this-repository.ttf");
  EXPECT_EQ(label->getContentSize(), Size(48, 30));
  EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(LabelTest, SetStringUpdatesTheContentSizeAtOnce) {
  Label* label = Label::createWithSystemFont("", "", 40);
  EXPECT_EQ(label->getContentSize(), Size(0, 50));
  label->setString("12");
  EXPECT_EQ(label->getContentSize(), Size(40, 50));
  label->setString("30\n29");
  EXPECT_EQ(label->getContentSize(), Size(40, 100));
  label->setSystemFontSize(20);
  EXPECT_EQ(label->getContentSize(), Size(20, 50));
  label->setLineHeight(30);
  EXPECT_EQ(label->getContentSize(), Size(20, 60));
  EXPECT_EQ(label->getLineHeight(), 30);
  // Zero removes the override of 30 and brings back the height derived from the font size, 20 ×
  // 1.25 = 25.
  label->setLineHeight(0);
  EXPECT_EQ(label->getLineHeight(), 25);
}

// A nonzero dimension fixes that side of the content size, whatever the text needs. This is why
// the width stays 60 after the line limit of 120 lets the 110 wide text run on one line. With both
// settings at 0 the size is measured again: 110 × 25.
TEST_F(LabelTest, DimensionsGiveTheContentSizeAndTheWrapWidth) {
  Label* label = Label::createWithTTF("hello world", "fonts/x.ttf", 20, Size(200, 100));
  EXPECT_EQ(label->getContentSize(), Size(200, 100));
  label->setDimensions(60, 0);  // a width alone wraps there; the height is measured
  EXPECT_EQ(label->getContentSize(), Size(60, 50));
  EXPECT_EQ(lineTexts(label), (std::vector<std::string>{"hello", "world"}));
  label->setMaxLineWidth(120);  // the maximum line width wins over the dimensions' width
  EXPECT_EQ(lineTexts(label), (std::vector<std::string>{"hello world"}));
  EXPECT_EQ(label->getContentSize(), Size(60, 25));
  label->setDimensions(0, 0);
  label->setMaxLineWidth(0);
  EXPECT_EQ(label->getContentSize(), Size(110, 25));
}

// Boxes are measured from the bottom left, so the first line has the larger y. Centred, the 50
// high text leaves 25 below it, which puts the second line at 25 and the first at 50; "ab" starts
// at (100 - 20) / 2 = 40.
TEST_F(LabelTest, LinesArePlacedByTheAlignment) {
  struct Case {
    TextHAlignment h;
    TextVAlignment v;
    float firstX, secondX, firstY;
  };
  // "ab" (20 wide) over "abcd" (40 wide), lines 25 high, in a 100 × 100 box.
  const Case cases[] = {
      {TextHAlignment::LEFT, TextVAlignment::TOP, 0, 0, 75},
      {TextHAlignment::CENTER, TextVAlignment::CENTER, 40, 30, 50},
      {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 80, 60, 25},
  };
  for (const Case& c : cases) {
    Label* label = Label::createWithSystemFont("ab\nabcd", "", 20, Size(100, 100), c.h, c.v);
    // Stops the test here on a wrong count, since the next lines index both entries.
    ASSERT_EQ(label->getLines().size(), 2u);
    EXPECT_EQ(label->getLines()[0].box, Rect(c.firstX, c.firstY, 20, 25));
    EXPECT_EQ(label->getLines()[1].box, Rect(c.secondX, c.firstY - 25, 40, 25));
  }
  // Without dimensions the box is the text itself.
  Label* free = Label::createWithSystemFont("ab\nabcd", "", 20, Size::ZERO, TextHAlignment::RIGHT);
  // The box is as wide as the longest line, 40, so right alignment moves "ab" to 40 - 20 = 20.
  EXPECT_EQ(free->getLines()[0].box, Rect(20, 25, 20, 25));
}

// Full-width and half-width forms differ: 0xFF01 is wide, 0xFF61 is not. The emoji 0x1F600 counts
// as narrow here.
TEST_F(LabelTest, WideCodePointsAreTheEastAsianOnes) {
  const struct {
    char32_t cp;
    bool wide;
  } cases[] = {{U'A', false}, {U' ', false},  {0x00A5, false}, {0x3000, true},  {0x3042, true},
               {0x30AB, true}, {0x4E00, true}, {0x9FFF, true},  {0xAC00, true},  {0xFF01, true},
               {0xFF61, false}, {0xFFE5, true}, {0x20000, true}, {0x1F600, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(text::isWide(c.cp), c.wide) << std::hex << static_cast<uint32_t>(c.cp);
  }
  EXPECT_EQ(text::decodeUtf8("a\xE3\x81\x82\xF0\xA0\x80\x80"), (std::vector<char32_t>{U'a', 0x3042, 0x20000}));
  // Overlong forms and surrogates are not code points: every byte of them counts as one U+FFFD.
  EXPECT_EQ(text::decodeUtf8("\xC0\xAF\xED\xA0\x80").size(), 5u);
}

}  // namespace
