/*
 * Drives a title-only button through simulated touches and checks its size, the touch events it
 * reports and its click count. The fixture puts the button into a running scene with two
 * listeners, one appending to `events` and one raising `clicks`; the tests tap or drag at scene
 * points and then read both. googletest builds a new fixture for each test, so the records start
 * empty, but a loop inside a test has to reset them itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Layer.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using ui::Button;
using ui::Widget;

// Words instead of enum values keep a failed comparison of event lists readable. The return after
// the switch covers a value that matches no enumerator.
const char* name(Widget::TouchEventType type) {
  switch (type) {
    case Widget::TouchEventType::BEGAN: return "began";
    case Widget::TouchEventType::MOVED: return "moved";
    case Widget::TouchEventType::ENDED: return "ended";
    case Widget::TouchEventType::CANCELLED: return "cancelled";
  }
  return "?";
}

class ButtonTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = runScene();
    button = Button::create();
    button->setTitleFontSize(40);
    button->setTitleText("[一時停止]");  // 200 × 50: spans 275..475 × 642..692
    button->setPosition(375, 667);
    button->addTouchEventListener([this](Ref*, Widget::TouchEventType type) { events.push_back(name(type)); });
    button->addClickEventListener([this](Ref*) { ++clicks; });
    scene->addChild(button);
  }

  Scene* scene = nullptr;
  Button* button = nullptr;
  std::vector<std::string> events;
  int clicks = 0;
};

TEST_F(ButtonTest, TitleLabelGivesTheSize) {
  EXPECT_EQ(button->getContentSize(), Size(200, 50));
  EXPECT_EQ(button->getTitleText(), "[一時停止]");
  ASSERT_NE(button->getTitleLabel(), nullptr);
  EXPECT_EQ(button->getTitleLabel()->getPosition(), Vec2(100, 25));
  // A label changed directly still moves the hit area with it.
  button->getTitleLabel()->setString("[]");
  // With "[]" the button is 40 wide and covers x 355..395, so a tap at 425, inside the old
  // 200-wide span, must report nothing.
  tap(375 + 50, 667);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(button->getContentSize(), Size(40, 50));
  Label* own = Label::createWithSystemFont("[タイトルに戻る]", "", 40);
  button->setTitleLabel(own);
  EXPECT_EQ(button->getTitleLabel(), own);
  EXPECT_EQ(button->getContentSize(), Size(320, 50));
}

// Leaving the button is harmless if the finger returns: (600, 667) is past the right edge at 475,
// (300, 650) is inside again. The cancelled touch ends at the centre, so the cancellation and not
// the place withholds the click. y 700 is above the top edge at 692, and a touch that starts there
// stays ignored after moving in.
TEST_F(ButtonTest, GesturesReportEndedOnlyWhenReleasedInside) {
  struct Move {
    float x, y;
  };
  const struct {
    const char* name;
    Move begin;
    std::vector<Move> moves;
    Move end;
    bool cancel;
    std::vector<std::string> events;
    int clicks;
  } cases[] = {
      {"released inside", {375, 667}, {}, {470, 690}, false, {"began", "ended"}, 1},
      {"dragged outside and released", {375, 667}, {{375, 800}}, {375, 800}, false, {"began", "moved", "cancelled"}, 0},
      {"out and back in", {375, 667}, {{600, 667}, {300, 650}}, {300, 650}, false,
       {"began", "moved", "moved", "ended"}, 1},
      {"touch cancelled", {375, 667}, {}, {375, 667}, true, {"began", "cancelled"}, 0},
      {"began outside", {375, 700}, {{375, 667}}, {375, 667}, false, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    clicks = 0;
    touchBegan(c.begin.x, c.begin.y);
    for (const Move& m : c.moves) touchMoved(m.x, m.y);
    if (c.cancel) {
      touchCancelled(c.end.x, c.end.y);
    } else {
      touchEnded(c.end.x, c.end.y);
    }
    step();
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(button->isHighlighted());
  }
}

TEST_F(ButtonTest, SwallowsTouchesUnlessToldNotTo) {
  Layer* behind = Layer::create();
  // Z order -1 puts the layer behind the button, so the button gets the touch first and decides
  // whether this listener hears of it.
  scene->addChild(behind, -1);
  int behindBegan = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) {
    ++behindBegan;
    return true;
  };
  director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, behind);
  tap(375, 667);
  EXPECT_EQ(behindBegan, 0);
  EXPECT_EQ(clicks, 1);
  button->setSwallowTouches(false);
  tap(375, 667);
  EXPECT_EQ(behindBegan, 1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, NoHitWhenItOrAnAncestorIsHiddenOrItIsOff) {
  Node* parent = Node::create();
  scene->addChild(parent);
  // Holds a reference during the move, because between the two calls no parent owns the button.
  button->retain();
  button->removeFromParent();
  parent->addChild(button);
  button->release();
  const struct {
    const char* name;
    bool buttonVisible, parentVisible, enabled, touchEnabled;
    int clicks;
  } cases[] = {
      {"all on", true, true, true, true, 1},
      {"button hidden", false, true, true, true, 0},
      {"ancestor hidden", true, false, true, true, 0},
      {"disabled", true, true, false, true, 0},
      {"touch off", true, true, true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    button->setVisible(c.buttonVisible);
    parent->setVisible(c.parentVisible);
    button->setEnabled(c.enabled);
    button->setTouchEnabled(c.touchEnabled);
    tap(375, 667);
    EXPECT_EQ(clicks, c.clicks);
  }
}

// With its top right corner at (650, 1334) the button covers x 450..650, so only the tap at 640
// counts. Placed by its centre it would cover 550..750 and take both taps.
TEST_F(ButtonTest, AnchorPlacesTheHitArea) {
  // The mini game's pause button hangs from the top right corner of its position.
  button->setAnchorPoint(Vec2(1, 1));
  button->setPosition(650, 1334);
  tap(640, 1330);
  tap(660, 1330);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
