/*
 * Steps a running screen in hundredths of a second and checks the opacity that a fade or a
 * blinking sprite shows at chosen moments. runUntil carries one timeline through each test, so the
 * moments given to it must rise. The completion callbacks raise done_, which shows both when a
 * callback ran and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/LayerColor.h"
#include "engine/2d/Sprite.h"
#include "ui/ActionUtil.h"
#include "ui/Fade.h"
#include "ui/UiTest.h"

namespace {

// Steps of 10 ms, so the times below fall between frames.
constexpr float kTick = 0.01f;

class FadeAndBlinkTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    screen_ = runScreen();
  }
  // Runs until `seconds` after the start of the test's timeline.
  void runUntil(float seconds) {
    // The half tick absorbs the rounding of summed floats: for 0.2 s the loop takes 20 steps, and
    // a sum landing just under 0.2 does not trigger another.
    while (elapsed_ + kTick / 2 < seconds) {
      step(1, kTick);
      elapsed_ += kTick;
    }
  }

  BaseScene* screen_ = nullptr;
  float elapsed_ = 0;
  int done_ = 0;
};

TEST_F(FadeAndBlinkTest, AFadeStartsClearCoversItsSizeAndCallsBackWhenDone) {
  Fade* fade = Fade::create(engine::Size(750, 1334), engine::Color4B(0, 0, 0, 255));
  fade->setPosition(375, 667);
  screen_->addChild(fade);
  const engine::LayerColor* layer = fade->getLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getDisplayedOpacity(), 0) << "the layer follows the node's opacity";
  const engine::Rect box = layer->getBoundingBox();
  EXPECT_FLOAT_EQ(box.getMidX(), 0) << "centred on the node";
  EXPECT_FLOAT_EQ(box.getMidY(), 0);
  EXPECT_FLOAT_EQ(box.size.width, 750);

  fade->fadeIn(0.4f, [this] { ++done_; });
  runUntil(0.2f);
  // Half of the 0.4 s has gone, so about half of 255 shows, 127.5.
  EXPECT_NEAR(layer->getDisplayedOpacity(), 128, 2);
  EXPECT_EQ(done_, 0);
  runUntil(0.45f);
  EXPECT_EQ(layer->getDisplayedOpacity(), 255);
  EXPECT_EQ(done_, 1);

  fade->fadeOut(0.2f, nullptr);
  runUntil(0.7f);
  EXPECT_EQ(layer->getDisplayedOpacity(), 0);
  EXPECT_EQ(done_, 1);
}

TEST_F(FadeAndBlinkTest, ABlinkWaitsThenFadesOutAndInEachTimeThenCallsBack) {
  engine::Sprite* tv = engine::Sprite::create();
  screen_->addChild(tv);
  tv->runAction(ActionUtil::makeBlink(1.0f, 2, 0.5f, [this] { ++done_; }));
  struct Sample {
    float at;
    int opacity;  // within 10
    int done;
  };
  // 0.25 s per fade after the 0.5 s wait.
  const std::vector<Sample> samples = {
      {0.45f, 255, 0}, {0.625f, 128, 0}, {0.74f, 10, 0}, {0.875f, 128, 0}, {0.99f, 245, 0},
      {1.24f, 10, 0},  {1.49f, 245, 0},  {1.52f, 255, 1}, {2.0f, 255, 1},
  };
  // Two blinks in 1.0 s make four fades, the last ending at 1.5 s, so the callback must be missing
  // at 1.49 s but counted at 1.52 s.
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.at);
    runUntil(s.at);
    EXPECT_NEAR(tv->getOpacity(), s.opacity, 10);
    EXPECT_EQ(done_, s.done);
  }
}

TEST_F(FadeAndBlinkTest, ABlinkOfNoTimesOnlyWaits) {
  engine::Sprite* tv = engine::Sprite::create();
  screen_->addChild(tv);
  tv->runAction(ActionUtil::makeBlink(1.0f, 0, 0.3f, [this] { ++done_; }));
  runUntil(0.25f);
  EXPECT_EQ(done_, 0);
  runUntil(0.35f);
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(tv->getOpacity(), 255);
}

}  // namespace
