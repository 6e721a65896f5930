/*
 * Checks a slider both as code drives it and as a finger does. The fixture builds one slider with
 * the app's own pictures and turns each listener call into a short string, so a test can compare
 * the exact order of events with a list. Setting the percent from code has to stay silent, while
 * touches go through the listener. Touch positions are converted with the bar's left end at x 225
 * and its length of 300, which makes three units one percent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/ui/Slider.h"
#include "render/RenderTest.h"
#include "support/AssetChecks.h"

namespace {

using namespace engine;
using ui::Slider;

class SliderTest : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The menu's volume slider pictures, from the app's manifest (bar 300 × 24, ball 48 × 48).
    FileUtils::getInstance().setSearchPaths({FileUtils::getInstance().getDefaultResourceRootPath()});
    // The search paths are changed first and the manifest reloaded after that, both before the
    // pictures are loaded, so that their sizes come from the app's manifest.
    TextureCache::getInstance()->reloadManifest();
    scene = runScene();
    slider = Slider::create();
    slider->loadBarTexture("image/menu/menu_pan_gauge_base01.png");
    slider->loadProgressBarTexture("image/menu/menu_pan_gauge_active01.png");
    slider->loadSlidBallTextures("image/menu/menu_btn_volume01.png");
    slider->setPosition(375, 667);  // the bar spans x 225..525
    slider->addEventListener([this](Ref*, Slider::EventType type) {
      switch (type) {
        case Slider::EventType::ON_PERCENTAGE_CHANGED:
          // The percent is read during the call, so the entry also shows that the slider has
          // stored the new value before it tells the listener.
          events.push_back("changed " + std::to_string(slider->getPercent()));
          break;
        case Slider::EventType::ON_SLIDEBALL_DOWN: events.push_back("down"); break;
        case Slider::EventType::ON_SLIDEBALL_UP: events.push_back("up"); break;
        case Slider::EventType::ON_SLIDEBALL_CANCEL: events.push_back("cancel"); break;
      }
    });
    scene->addChild(slider);
  }

  Scene* scene = nullptr;
  Slider* slider = nullptr;
  std::vector<std::string> events;
};

TEST_F(SliderTest, SetPercentMovesTheBallAndProgressWithoutTellingTheListener) {
  EXPECT_EQ(slider->getContentSize(), Size(300, 24));
  slider->setPercent(50);
  EXPECT_EQ(slider->getPercent(), 50);
  // Half of the 300-wide bar is 150, and 12 is half its height. The progress picture is cut to the
  // same 150 rather than squeezed.
  EXPECT_EQ(slider->getSlidBallRenderer()->getPosition(), Vec2(150, 12));
  EXPECT_EQ(slider->getProgressBarRenderer()->getTextureRect(), Rect(0, 0, 150, 24));
  // Values outside 0..100 are clamped, not refused: 150 becomes 100 and -5 becomes 0.
  slider->setPercent(150);
  EXPECT_EQ(slider->getPercent(), 100);
  slider->setPercent(-5);
  EXPECT_EQ(slider->getPercent(), 0);
  EXPECT_EQ(slider->getProgressBarRenderer()->getContentSize().width, 0);
  EXPECT_TRUE(events.empty());
  testsupport::expectNoMissingAssets();
}

TEST_F(SliderTest, TouchesSetWholePercentsAndTellTheListenerOfEachChange) {
  // Positions round to the nearest percent: 1.4 / 300 is 0.47 % and gives 0, 1.6 / 300 is 0.53 %
  // and gives 1, 298.6 / 300 is 99.5 % and gives 100. Past the end, 350 stays at 100.
  const struct {
    float x;  // from the bar's left end
    int percent;
  } cases[] = {{0, 0}, {1.4f, 0}, {1.6f, 1}, {90, 30}, {150, 50}, {298.6f, 100}, {350, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // Starting from 77, a value no case ends on, makes the first touch at 50 a real change each
    // time.
    slider->setPercent(77);
    events.clear();
    touchBegan(225 + 150, 667);  // at 50 first
    touchMoved(225 + c.x, 667);
    touchEnded(225 + c.x, 667);
    EXPECT_EQ(slider->getPercent(), c.percent);
    std::vector<std::string> expected = {"down", "changed 50"};
    // A move that leaves the percent as it was adds no entry, so the case at 150 expects a single
    // change.
    if (c.percent != 50) expected.push_back("changed " + std::to_string(c.percent));
    expected.push_back("up");
    EXPECT_EQ(events, expected);
  }
}

TEST_F(SliderTest, TouchesOffTheBarOrOnADisabledSliderDoNothing) {
  slider->setPercent(20);
  // The first tap is 25 units left of the bar, the second 33 above its middle, where the bar
  // reaches only 12.
  tap(200, 667);
  tap(375, 700);
  slider->setEnabled(false);
  tap(375, 667);
  EXPECT_EQ(slider->getPercent(), 20);
  EXPECT_TRUE(events.empty());
  slider->setEnabled(true);
  touchBegan(375, 667);
  touchCancelled(375, 667);
  // A cancelled touch ends with "cancel" in place of "up"; the change made when it began has
  // already been reported.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "changed 50", "cancel"}));
}

}  // namespace
