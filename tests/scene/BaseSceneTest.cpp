/*
 * Checks what BaseScene gives its screens: fitting the 750 x 1334 design area to the display,
 * running the screen's own init, ticking the sound before the update, and passing on the back key.
 * SceneProbe stands in for a screen and notes into a ProbeRecord what reached it. The geometry
 * tests choose a display before they create the probe, then compare its scale and position with
 * the director's visible area. The Util helpers are tested on the same fixture, and the back key
 * tests add a handler on the shared DeviceKeyManager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/app/GLView.h"
#include "engine/audio/SoundSystem.h"
#include "engine/event/EventKeyboard.h"
#include "engine/testing/TestDriver.h"
#include "platform/DeviceKeyManager.h"
#include "scene/BaseScene.h"
#include "scene/Util.h"
#include "support/EngineTest.h"
#include "support/ManualClock.h"
#include "tests/scene/SceneProbe.h"

namespace {

using engine::EventKeyboard;
using engine::Size;
using engine::Vec2;
using scenetest::ProbeRecord;
using scenetest::SceneProbe;

// A display: its frame and the design resolution fitted to it without borders (no view at all when the
// frame is empty).
struct Display {
  float frameWidth, frameHeight;
  // Used when a case names only the frame. Cases with a larger or smaller design resolution give
  // all four values.
  float designWidth = 750, designHeight = 1334;
};

class BaseSceneTest : public testsupport::EngineTest {
 protected:
  static void useDisplay(const Display& display) {
    // Leaves the engine without a view, for the "no view" cases.
    if (display.frameWidth == 0) return;
    useFrameSize(display.frameWidth, display.frameHeight, display.designWidth, display.designHeight);
  }
};

using UtilGeometry = BaseSceneTest;

TEST_F(BaseSceneTest, TheDesignAreaIsScaledDownToFitAndCentred) {
  struct Case {
    const char* what;
    Display display;
    float scale;
    Vec2 position;
  };
  // The scale is the smaller of the width and height ratios, but not above 1. 600 visible of 750
  // gives 0.8, while 1000 x 1500 stays at 1 and is centred by an offset of (1000 - 750) / 2 = 125
  // and (1500 - 1334) / 2 = 83.
  const Case cases[] = {
      {"no view", {0, 0}, 1, Vec2(0, 0)},
      {"the design size", {750, 1334}, 1, Vec2(0, 0)},
      {"the same shape, more pixels", {1500, 2668}, 1, Vec2(0, 0)},
      {"750 x 1200 visible", {750, 1200}, 1200.0f / 1334.0f, Vec2(0, 0)},
      {"600 x 1334 visible", {600, 1334}, 0.8f, Vec2(0, 0)},
      {"larger and wider", {1000, 1500, 1000, 1500}, 1, Vec2(125, 83)},
      {"wider only", {800, 1334, 800, 1334}, 1, Vec2(25, 0)},
      {"taller only", {750, 1400, 750, 1400}, 1, Vec2(0, 33)},
  };
  for (const Case& c : cases) {
    // Drops the view and scene of the previous case, so that each display starts from nothing.
    resetEngine();
    useDisplay(c.display);
    SceneProbe* layer = SceneProbe::create();
    ASSERT_NE(layer, nullptr) << c.what;
    runScene()->addChild(layer);
    EXPECT_FLOAT_EQ(layer->getScaleX(), c.scale) << c.what;
    EXPECT_FLOAT_EQ(layer->getScaleY(), c.scale) << c.what;
    EXPECT_EQ(layer->getPosition(), c.position) << c.what;

    // The 750 x 1334 design area lies inside the visible area, centred on it.
    const Vec2 origin = director()->getVisibleOrigin();
    const Size visible = director()->getVisibleSize();
    const Vec2 bottomLeft = layer->convertToWorldSpace(Vec2(0, 0));
    const Vec2 topRight = layer->convertToWorldSpace(Vec2(750, 1334));
    // Leaves room for float rounding where the edges of the two areas coincide.
    const float eps = 0.01f;
    EXPECT_GE(bottomLeft.x, origin.x - eps) << c.what;
    EXPECT_GE(bottomLeft.y, origin.y - eps) << c.what;
    EXPECT_LE(topRight.x, origin.x + visible.width + eps) << c.what;
    EXPECT_LE(topRight.y, origin.y + visible.height + eps) << c.what;
    EXPECT_NEAR((bottomLeft.x + topRight.x) / 2, origin.x + visible.width / 2, 0.5f) << c.what;
    EXPECT_NEAR((bottomLeft.y + topRight.y) / 2, origin.y + visible.height / 2, 0.5f) << c.what;
  }
}

TEST_F(BaseSceneTest, On750x1200TheWholeHeightIsUsed) {
  useDisplay({750, 1200});
  ASSERT_EQ(director()->getVisibleSize(), Size(750, 1200));
  SceneProbe* layer = SceneProbe::create();
  runScene()->addChild(layer);
  // Covering a 750 x 1200 frame without borders shows 1200 of the 1334 units and cuts 67 off at
  // the bottom and the top. The layer shrinks about its centre, so its lower edge lands on 667 -
  // 600 = 67 and its upper edge on 667 + 600 = 1267.
  EXPECT_NEAR(layer->convertToWorldSpace(Vec2(375, 0)).y, 67, 0.01f);
  EXPECT_NEAR(layer->convertToWorldSpace(Vec2(375, 1334)).y, 1267, 0.01f);
  // The width shrinks by the same factor, which leaves a margin of about 37.7 units on either
  // side.
  EXPECT_NEAR(layer->convertToWorldSpace(Vec2(0, 667)).x, 375 - 375 * 1200.0f / 1334.0f, 0.01f);
}

TEST_F(UtilGeometry, DisplayHelpersInDesignUnits) {
  struct Case {
    const char* what;
    Display display;
    Vec2 center;
    Vec2 zero;
    Size frame;
  };
  // The zero position is half the excess over 750 x 1334, cut towards zero: 801 gives 51 / 2 =
  // 25.5 and so 25, while 701 gives -49 / 2 = -24.5 and so -24. The centre keeps its half. A
  // cropped view changes none of the results, because they follow the design resolution and not
  // the visible part.
  const Case cases[] = {
      {"no view", {0, 0}, Vec2(375, 667), Vec2(0, 0), Size(750, 1334)},
      {"cropped top and bottom", {750, 1200}, Vec2(375, 667), Vec2(0, 0), Size(750, 1334)},
      {"cropped sides", {600, 1334}, Vec2(375, 667), Vec2(0, 0), Size(750, 1334)},
      {"halves truncated", {801, 1401, 801, 1401}, Vec2(400.5f, 700.5f), Vec2(25, 33), Size(801, 1401)},
      {"negative halves truncated towards zero", {701, 1301, 701, 1301}, Vec2(350.5f, 650.5f), Vec2(-24, -16),
       Size(701, 1301)},
  };
  for (const Case& c : cases) {
    resetEngine();
    useDisplay(c.display);
    EXPECT_EQ(Util::getDisplayCenterPos(), c.center) << c.what;
    EXPECT_EQ(Util::getResolutionZeroPos(), c.zero) << c.what;
    EXPECT_EQ(Util::getDisplayVisibleSize(), c.frame) << c.what;
    EXPECT_EQ(Util::getDisplayBigCoverSize(), c.frame * 2) << c.what;
  }
}

TEST_F(BaseSceneTest, InitRunsTheScreensInitOnceAndFailsWithIt) {
  ProbeRecord ok;
  EXPECT_NE(SceneProbe::create(&ok), nullptr);
  EXPECT_EQ(ok.inits, 1);
  ProbeRecord failing;
  // The second argument makes the probe's own init fail. create() then has to return null, and the
  // count below shows that the init did run, once.
  EXPECT_EQ(SceneProbe::create(&failing, false), nullptr);
  EXPECT_EQ(failing.inits, 1);
}

TEST_F(BaseSceneTest, EachFrameTicksTheSoundBeforeTheScreensUpdate) {
  ProbeRecord record;
  runScene(SceneProbe::createScene(&record));
  // The counter belongs to the whole sound system and may already have moved, so the frames are
  // counted from here.
  const std::uint64_t before = engine::SoundSystem::getUpdateCount();
  step(3, 0.025f);
  ASSERT_EQ(record.updates, (std::vector<float>{0.025f, 0.025f, 0.025f}));
  // The probe notes the counter during its update. The first frame must already see before + 1;
  // with the sound ticked after the update it would see just before.
  EXPECT_EQ(record.soundTicks, (std::vector<std::uint64_t>{before + 1, before + 2, before + 3}));
}

// The back key reaches the device-key manager; the manager's guard is opened before each press.
class BaseSceneBackKeyTest : public BaseSceneTest {
 protected:
  void SetUp() override {
    BaseSceneTest::SetUp();
    // The key manager is shared between tests. Old handlers are removed first so they cannot react
    // to the presses, and again in TearDown because the one added below points to this fixture.
    keys().removeEvent(DeviceKeyManager::BACK, true);
    keys().pushBackEvent([this](int) { ++pressed; });
  }
  void TearDown() override {
    keys().removeEvent(DeviceKeyManager::BACK, true);
    BaseSceneTest::TearDown();
  }
  static DeviceKeyManager& keys() { return DeviceKeyManager::getInstance(); }
  // The test clock moves only when told to, so the extra millisecond puts the next press later
  // than the moment the timer was stopped.
  void openGuard() {
    keys().stopDispatchTimer(DeviceKeyManager::BACK, 0);
    clock.advanceMs(1);
  }

  ManualClock clock{1700000000};
  int pressed = 0;
};

TEST_F(BaseSceneBackKeyTest, OnlyAReleasedBackKeyIsAPress) {
  runScene(SceneProbe::createScene());
  struct Case {
    const char* what;
    void (*send)(EventKeyboard::KeyCode);
    EventKeyboard::KeyCode key;
    int presses;
  };
  const Case cases[] = {
      {"back released", engine::TestDriver::keyReleased, EventKeyboard::KeyCode::KEY_BACK, 1},
      {"back pressed only", engine::TestDriver::keyPressed, EventKeyboard::KeyCode::KEY_BACK, 0},
      {"menu released", engine::TestDriver::keyReleased, EventKeyboard::KeyCode::KEY_MENU, 0},
      {"enter released", engine::TestDriver::keyReleased, EventKeyboard::KeyCode::KEY_ENTER, 0},
  };
  for (const Case& c : cases) {
    openGuard();
    // The count is per case, as the handler stays registered throughout the loop.
    pressed = 0;
    c.send(c.key);
    EXPECT_EQ(pressed, c.presses) << c.what;
  }
}

TEST_F(BaseSceneBackKeyTest, AScreenThatIsNotRunningHearsNothing) {
  SceneProbe* layer = SceneProbe::create();
  // The layer is not added to the scene that runs below, so no parent keeps it alive. The
  // reference taken here does, until the release at the end.
  layer->retain();
  runScene();
  // With the guard open, a count of zero means that the layer did not listen, not that the manager
  // held the key back.
  openGuard();
  keyReleased(EventKeyboard::KeyCode::KEY_BACK);
  EXPECT_EQ(pressed, 0);
  layer->release();
}

}  // namespace
