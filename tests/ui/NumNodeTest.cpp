/*
 * Checks how a number is laid out as a row of pictures: which picture stands for each digit, and
 * where it goes for each alignment, spacing and frame picture. The node builds its children from
 * the ones digit leftwards, so a helper sorts them by x to let the expected rows read like the
 * number. The expected positions are picture centres relative to the node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "support/AssetChecks.h"
#include "ui/NumNode.h"
#include "ui/UiTest.h"

namespace {

// One picture and the x of its centre. Comparing the floats exactly works because the expected
// positions are whole numbers.
struct Picture {
  std::string path;
  float x;
  bool operator==(const Picture& o) const { return path == o.path && x == o.x; }
};

// Lets a failed comparison print paths and positions in place of raw bytes.
std::ostream& operator<<(std::ostream& out, const Picture& p) { return out << p.path << " @ " << p.x; }

// The pictures of a number from left to right.
std::vector<Picture> pictures(const NumNode* node) {
  std::vector<Picture> out;
  for (const engine::Node* child : node->getChildren()) {
    // The cast is unchecked, since a number's children are sprites. One without a texture is
    // listed as "?", so the comparison fails with a readable message and does not read through
    // null.
    const auto* sprite = static_cast<const engine::Sprite*>(child);
    EXPECT_EQ(sprite->getPositionY(), 0);
    out.push_back({sprite->getTexture() ? sprite->getTexture()->getPath() : "?", sprite->getPositionX()});
  }
  // The children are in building order, ones digit first, so they are sorted to read from left to
  // right.
  std::sort(out.begin(), out.end(), [](const Picture& a, const Picture& b) { return a.x < b.x; });
  return out;
}

std::string digit(int d) { return "uitest/num/num_" + std::to_string(d) + ".png"; }

// Digits "uitest/num/num_0.png" .. "num_9.png" are 20 wide.
class NumNodeTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    useFixtures();
  }
};

TEST_F(NumNodeTest, DigitsFromTheOnesRightmostCentredByDefault) {
  // Four digits of 20 are 80 wide and run from -40 to 40, so the first centre is -30. The zero
  // inside the number must keep its place.
  NumNode* node = NumNode::create("uitest/num/num_", 1205);
  EXPECT_EQ(node->getFormat(), "uitest/num/num_%d.png");
  EXPECT_EQ(pictures(node), (std::vector<Picture>{{digit(1), -30}, {digit(2), -10}, {digit(0), 10}, {digit(5), 30}}));
  EXPECT_EQ(node->getChildren().front()->getPositionX(), 30) << "collected from the ones digit";

  // Zero still has one digit.
  node->updateNum(0);
  EXPECT_EQ(pictures(node), (std::vector<Picture>{{digit(0), 0}}));
  // This has 19 digits and is close to the largest long long, so it would not fit in an int.
  node->updateNum(9000000000000000000LL);
  EXPECT_EQ(node->getChildrenCount(), 19u);
  EXPECT_EQ(pictures(node).front().path, digit(9));
  testsupport::expectNoMissingAssets();
}

TEST_F(NumNodeTest, TheThreeAlignments) {
  struct Case {
    int alignment;
    int spacing;
    std::vector<float> xs;  // left to right
  };
  // The step between centres is 20 plus the spacing. Left alignment starts at half a width, 10,
  // and right alignment ends at -10. The centred row starts from half of the bare digit widths,
  // -40 + 10 = -30, and the spacing is added to the right from there: -6, 18, 42.
  const std::vector<Case> cases = {
      {NumNode::ALIGN_LEFT, 0, {10, 30, 50, 70}},    {NumNode::ALIGN_CENTER, 0, {-30, -10, 10, 30}},
      {NumNode::ALIGN_RIGHT, 0, {-70, -50, -30, -10}}, {NumNode::ALIGN_LEFT, 4, {10, 34, 58, 82}},
      {NumNode::ALIGN_CENTER, 4, {-30, -6, 18, 42}}, {NumNode::ALIGN_RIGHT, 4, {-82, -58, -34, -10}},
  };
  for (const Case& c : cases) {
    NumNode::Option option;
    option.alignment = c.alignment;
    option.spacing = c.spacing;
    std::vector<float> xs;
    for (const Picture& p : pictures(NumNode::create("uitest/num/num_", 4321, option))) xs.push_back(p.x);
    EXPECT_EQ(xs, c.xs) << "alignment " << c.alignment << ", spacing " << c.spacing;
  }
}

TEST_F(NumNodeTest, FramePicturesKeepTheirOrderAroundTheDigits) {
  NumNode::Option option;
  option.prefixes = {"uitest/num/coin.png", "uitest/num/x.png"};
  option.suffixes = {"uitest/num/pt.png"};
  // Every picture is placed as if as wide as the rightmost one (24).
  EXPECT_EQ(pictures(NumNode::create("uitest/num/num_", 12, option)),
            (std::vector<Picture>{{"uitest/num/coin.png", -48},
                                  {"uitest/num/x.png", -24},
                                  {digit(1), 0},
                                  {digit(2), 24},
                                  {"uitest/num/pt.png", 48}}));
}

TEST_F(NumNodeTest, HalfAnOddWidthIsAWholeNumber) {
  // 31 wide: half of it counts as 15.
  EXPECT_EQ(pictures(NumNode::create("uitest/num/wide_", 12)),
            (std::vector<Picture>{{"uitest/num/wide_1.png", -16}, {"uitest/num/wide_2.png", 15}}));
  NumNode::Option right;
  // With right alignment the same rounding puts the only digit at -15, not at -15.5.
  right.alignment = NumNode::ALIGN_RIGHT;
  EXPECT_EQ(pictures(NumNode::create("uitest/num/wide_", 2, right)),
            (std::vector<Picture>{{"uitest/num/wide_2.png", -15}}));
}

}  // namespace
