/*
 * Checks a gauge that shows a value by cropping its bar picture, looking at the crop rectangle as
 * well as the shown and target values. Without an easing a new value is drawn at once; with one,
 * the shown value follows the target over 25 frames. Gauges built by make share one completion
 * counter, which tells when the maximum was reached and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "support/AssetChecks.h"
#include "ui/Gauge.h"
#include "ui/UiTest.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Bars: "uitest/gauge/bar_v.png" 30 x 100 and "uitest/gauge/bar_h.png" 200 x 20.
class GaugeTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    useFixtures();
    runScene();
  }
  Gauge* make(Gauge::eDIRECTION dir, int max, int value, const std::string& frame = "") {
    Gauge* gauge = Gauge::create(dir, frame, dir == Gauge::VERTICAL ? "uitest/gauge/bar_v.png" : "uitest/gauge/bar_h.png",
                                 max, value);
    gauge->setCompleteCallback([this] { ++completions_; });
    director()->getRunningScene()->addChild(gauge);
    return gauge;
  }
  static Rect crop(Gauge* gauge) { return gauge->getBarSprite()->getTextureRect(); }

  int completions_ = 0;
};

TEST_F(GaugeTest, TheBarIsCroppedToTheShownFraction) {
  struct Case {
    Gauge::eDIRECTION dir;
    int max, value;
    Rect crop;
  };
  const std::vector<Case> cases = {
      {Gauge::VERTICAL, 100, 55, {0, 45, 30, 55}},   // the lower part of the picture
      {Gauge::VERTICAL, 100, 0, {0, 100, 30, 0}},    {Gauge::VERTICAL, 100, 100, {0, 0, 30, 100}},
      {Gauge::VERTICAL, 3, 1, {0, 67, 30, 33}},      // a fraction, not an integer division
      {Gauge::VERTICAL, 0, 0, {0, 100, 30, 0}},      // no maximum: empty
      {Gauge::HORIZONTAL, 100, 55, {0, 0, 110, 20}}, {Gauge::HORIZONTAL, 7, 2, {0, 0, 200 * 2 / 7.0f, 20}},
      {Gauge::HORIZONTAL, 0, 5, {0, 0, 0, 20}},
  };
  // Vertical crops keep the picture's lower end, so the origin moves as the height shrinks: 55 of
  // 100 starts at 45. The table wants 1 of 3 as a whole 33 pixels but 2 of 7 sideways as 57.14, a
  // difference the tolerance of 0.001 does not hide.
  for (const Case& c : cases) {
    Gauge* gauge = make(c.dir, c.max, c.value);
    const Rect got = crop(gauge);
    EXPECT_NEAR(got.origin.x, c.crop.origin.x, 1e-3) << c.value << " of " << c.max;
    EXPECT_NEAR(got.origin.y, c.crop.origin.y, 1e-3) << c.value << " of " << c.max;
    EXPECT_NEAR(got.size.width, c.crop.size.width, 1e-3) << c.value << " of " << c.max;
    EXPECT_NEAR(got.size.height, c.crop.size.height, 1e-3) << c.value << " of " << c.max;
    gauge->removeFromParent();
  }
}

TEST_F(GaugeTest, BarsGrowFromTheirNearEnd) {
  Gauge* up = make(Gauge::VERTICAL, 100, 55, "uitest/gauge/frame.png");
  EXPECT_EQ(up->getBarSprite()->getAnchorPoint(), Vec2(0.5f, 0));
  EXPECT_EQ(up->getBarSprite()->getPosition(), Vec2(0, -50));
  // The bar stands on its lower edge at -50, half the picture's height below the node, so growth
  // moves the top alone: 55 shown reaches from -50 to 5.
  EXPECT_EQ(up->getBarSprite()->getBoundingBox(), Rect(-15, -50, 30, 55));
  ASSERT_NE(up->getFrameSprite()->getTexture(), nullptr);
  EXPECT_EQ(up->getFrameSprite()->getTexture()->getPath(), "uitest/gauge/frame.png");
  EXPECT_EQ(up->getChildren().front(), up->getFrameSprite()) << "the frame is behind the bar";

  Gauge* right = make(Gauge::HORIZONTAL, 100, 55);
  EXPECT_EQ(right->getBarSprite()->getAnchorPoint(), Vec2(0, 0.5f));
  EXPECT_EQ(right->getBarSprite()->getPosition(), Vec2(-100, 0));
  EXPECT_EQ(right->getBarSprite()->getBoundingBox(), Rect(-100, -10, 110, 20));
  EXPECT_EQ(right->getFrameSprite()->getTexture(), nullptr) << "no frame picture";
  testsupport::expectNoMissingAssets();
}

TEST_F(GaugeTest, WithoutEasingValuesApplyAtOnceAndClampAtTheMaximum) {
  Gauge* gauge = make(Gauge::VERTICAL, 10, 10);
  EXPECT_EQ(crop(gauge), Rect(0, 0, 30, 100)) << "full";
  EXPECT_EQ(completions_, 0) << "creation does not complete";
  gauge->gainProgress(3);
  EXPECT_EQ(gauge->getShown(), 10);
  EXPECT_EQ(gauge->getTarget(), 10);
  EXPECT_EQ(completions_, 1);
  gauge->gainProgress(1);
  EXPECT_EQ(completions_, 2) << "once per gain that reaches the maximum";

  // Maximum first, then value: 4 of 20 is a fifth, so 20 of the 100 rows remain, starting at row
  // 80.
  gauge->resetProgress(20, 4);
  EXPECT_EQ(crop(gauge), Rect(0, 80, 30, 20)) << "redrawn at once";
  gauge->updateProgress(15);
  step();
  EXPECT_EQ(crop(gauge), Rect(0, 25, 30, 75));
  EXPECT_EQ(completions_, 2);
  gauge->resetProgress(5, 9);
  EXPECT_EQ(completions_, 2) << "a reset never completes";
  EXPECT_EQ(crop(gauge), Rect(0, 0, 30, 100));
}

TEST_F(GaugeTest, WithEasingValuesTakeTwentyFiveFrames) {
  Gauge* gauge = make(Gauge::VERTICAL, 10, 2);
  gauge->setEasing(Easing::LINEAR);
  step(5);
  EXPECT_EQ(gauge->getShown(), 2) << "idle until the value changes";
  gauge->gainProgress(5);
  EXPECT_EQ(gauge->getTarget(), 7);
  EXPECT_EQ(gauge->getShown(), 2);
  // After 24 of 25 frames the linear value is 2 + 5 × 24 / 25 = 6.8, which shows as 6; rounding to
  // nearest would already give 7 and fail.
  step(24);
  EXPECT_LT(gauge->getShown(), 7);
  step();
  EXPECT_EQ(gauge->getShown(), 7);
  EXPECT_EQ(crop(gauge), Rect(0, 30, 30, 70));
  EXPECT_EQ(completions_, 0);

  // Past the maximum: it stops there, completing in the frame it arrives (7 + 10 × 8 / 25 ≥ 10).
  gauge->gainProgress(10);
  // 7 + 10 × 7 / 25 is 9.8, shown as 9. The easing runs toward 17, not toward 10, or the maximum
  // would not be reached until frame 25.
  step(7);
  EXPECT_EQ(gauge->getShown(), 9);
  EXPECT_EQ(completions_, 0);
  step();
  EXPECT_EQ(gauge->getShown(), 10);
  EXPECT_EQ(gauge->getTarget(), 10);
  EXPECT_EQ(completions_, 1);
  // Runs past the easing's full 25 frames, to show that what is left of it neither raises the
  // value nor completes again.
  step(30);
  EXPECT_EQ(gauge->getShown(), 10);
  EXPECT_EQ(completions_, 1);
}

TEST_F(GaugeTest, EasedValuesAreTruncatedTowardZero) {
  Gauge* gauge = make(Gauge::HORIZONTAL, 100, 10);
  gauge->setEasing(Easing::QUAD_OUT);
  gauge->updateProgress(0);
  step();
  // 10 - 10 × (1/25) × (2 - 1/25) = 9.216
  EXPECT_EQ(gauge->getShown(), 9);
  // Together with the step above this makes 25 frames, the full length of the easing.
  step(24);
  EXPECT_EQ(gauge->getShown(), 0);
}

}  // namespace
