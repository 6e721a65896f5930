/*
 * Feeds hand-made touches and single update() calls to the scroll engine and checks its positions,
 * states and animations to the point. A finger going down puts the engine in the touched state,
 * and 25 points of travel make it a drag. Lifting it then leads to rest, a glide or a spring back
 * to the nearest bound. Moves shift the content at once, but the speed for a glide is picked up in
 * update(), so a test that wants a glide must update between moving and lifting. Nothing advances
 * by itself, which makes frame counts exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/event/Touch.h"
#include "support/EngineTest.h"
#include "ui/Scroll.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Size;
using engine::Touch;
using engine::Vec2;

// One finger on a scroll engine, moved by the test.
class Finger {
 public:
  // Creating a Finger already puts it down. Going out of scope does not lift it, so a test must
  // call lift() to end the touch. Fingers that are down together need different ids.
  Finger(Scroll* scroll, const Vec2& at, int id = 0) : scroll_(scroll), touch_(Touch::create(id, at)) {
    scroll_->touchBegan(touch_.get());
  }
  void moveBy(float dx, float dy) {
    // Moves are relative to the last location, and the touch is updated before the engine is told,
    // because the engine reads the new location from it.
    touch_->moveTo(touch_->getLocation() + Vec2(dx, dy));
    scroll_->touchMoved(touch_.get());
  }
  void lift() { scroll_->touchEnded(touch_.get()); }

 private:
  // Borrowed: a Finger must not be used once make() has replaced the Scroll it was created on.
  Scroll* scroll_;
  RefPtr<Touch> touch_;
};

// A vertical list: 500 x 1000 of content behind a 500 x 500 view, so y runs from -500 (top) to 0.
class ScrollTest : public testsupport::EngineTest {
 protected:
  void make(const Size& content, bool horizontal, bool vertical, const Size& view = Size(500, 500)) {
    node_ = Node::create();
    Scroll::Option option;
    option.horizontal = horizontal;
    option.vertical = vertical;
    scroll_ = std::make_unique<Scroll>(node_.get(), view, content, option);
  }
  void SetUp() override {
    EngineTest::SetUp();
    make(Size(500, 1000), false, true);
  }
  void TearDown() override {
    // The engine was given a bare pointer to the node, so it goes first, while the node still
    // exists.
    scroll_.reset();
    node_.reset();
    EngineTest::TearDown();
  }

  // A drag that starts: the finger goes down and crosses the threshold without scrolling.
  Finger drag(const Vec2& at = Vec2(250, 250)) {
    Finger finger(scroll_.get(), at);
    // 30 points are more than the 25 needed, and since the move that starts a drag does not
    // scroll, callers begin with the content where they put it.
    finger.moveBy(0, 30);
    EXPECT_EQ(scroll_->getState(), Scroll::STATE_DRAGGING);
    return finger;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) scroll_->update();
  }
  Vec2 at() const { return node_->getPosition(); }
  // Reads the engine's own record of the vertical position, while at() reads the node it moves.
  int y() const { return scroll_->getInfoY().pos; }
  // Steps until the engine rests (at most `limit` steps); the number of steps taken.
  int settle(int limit = 400) {
    int n = 0;
    // The limit keeps a motion that never rests from hanging the test. A result equal to the limit
    // may therefore mean that the engine is still moving.
    while (scroll_->getState() != Scroll::STATE_IDLE && n < limit) {
      scroll_->update();
      ++n;
    }
    return n;
  }

  RefPtr<Node> node_;
  std::unique_ptr<Scroll> scroll_;
};

TEST_F(ScrollTest, BoundsFollowViewContentScaleAndAnchor) {
  struct Case {
    Size view, content;
    float scale;
    Vec2 anchor;
    int minX, maxX, minY, maxY;
  };
  // All rows fit max = content * (scale - 1) * anchor and min = view - content * scale + max. In
  // the fifth row max is 500 * 1 * 1 = 500 and min is 500 - 1000 + 500 = 0. For the short list min
  // is 500 - 120 = 380, above its max of 0, so code using these bounds cannot take min <= max for
  // granted.
  const std::vector<Case> cases = {
      {{500, 500}, {500, 1000}, 1, {0, 0}, 0, 0, -500, 0},
      {{500, 500}, {1200, 500}, 1, {0, 0}, -700, 0, 0, 0},
      {{500, 500}, {500, 120}, 1, {0, 0}, 0, 0, 380, 0},  // a short list: rests with its top at the view's
      {{500, 500}, {500, 1000}, 2, {0, 0}, -500, 0, -1500, 0},
      {{500, 500}, {500, 500}, 2, {1, 1}, 0, 500, 0, 500},
      {{500.9f, 500}, {500, 1000.7f}, 1, {0, 0}, 0, 0, -500, 0},  // sizes truncated first
  };
  for (const Case& c : cases) {
    node_ = Node::create();
    node_->setScale(c.scale);
    node_->setAnchorPoint(c.anchor);
    Scroll scroll(node_.get(), c.view, c.content, Scroll::Option{});
    const std::string what = std::to_string(c.content.width) + " x " + std::to_string(c.content.height) +
                             " at scale " + std::to_string(c.scale);
    EXPECT_EQ(scroll.getMin(scroll.getInfoX()), c.minX) << what;
    EXPECT_EQ(scroll.getMax(scroll.getInfoX()), c.maxX) << what;
    EXPECT_EQ(scroll.getMin(scroll.getInfoY()), c.minY) << what;
    EXPECT_EQ(scroll.getMax(scroll.getInfoY()), c.maxY) << what;
  }
}

TEST_F(ScrollTest, ADragStartsOnceTheFingerIs25PointsFromWhereItWentDown) {
  struct Case {
    Vec2 move;
    bool drags;
  };
  // The straight distance counts, not a single axis: (17.6, 17.6) is about 24.9 away and stays a
  // touch, while (15, 20) is exactly 25 and starts a drag. The direction is free, so even a
  // sideways move starts one on a vertical list.
  const std::vector<Case> cases = {
      {{0, 24}, false}, {{24.9f, 0}, false}, {{17.6f, 17.6f}, false},
      {{0, 25}, true},  {{-25, 0}, true},    {{15, 20}, true},
  };
  for (const Case& c : cases) {
    make(Size(500, 1000), false, true);
    // Half way between the bounds of -500 and 0, so neither end can affect the result.
    scroll_->moveView(Vec2(0, -250));
    Finger finger(scroll_.get(), Vec2(250, 250));
    finger.moveBy(c.move.x, c.move.y);
    EXPECT_EQ(scroll_->getState(), c.drags ? Scroll::STATE_DRAGGING : Scroll::STATE_TOUCHED)
        << c.move.x << ", " << c.move.y;
    EXPECT_EQ(at(), Vec2(0, -250)) << "the move that starts a drag does not scroll";
    if (c.drags) {
      finger.moveBy(0, 10);
      EXPECT_EQ(y(), -240) << "the next move scrolls";
    }
    finger.lift();
    if (!c.drags) {
      EXPECT_EQ(scroll_->getState(), Scroll::STATE_IDLE) << "a tap rests at once";
    }
    // No update() ran between the last move and the lift, so there is no speed to glide with and
    // the content must stay at -240.
    steps(60);
    EXPECT_EQ(y(), c.drags ? -240 : -250);
  }
}

TEST_F(ScrollTest, TheFingerIsFollowedInsideAndAtAQuarterPastTheEnds) {
  struct Case {
    int from;
    int delta;
    int moved;
  };
  // The unreduced target decides. From -20 a move of 40 aims at 20, outside, so the whole move is
  // quartered to 10 and not split at the bound. Quarters lose their fraction: 125 gives 31. A
  // target more than 125 past the end is refused, as with 126 from 0, or 40 from 100. From -520 a
  // move of 10 still aims outside, so even the way back is quartered, to 2.
  const std::vector<Case> cases = {
      {-250, 40, 40},   {-250, -40, -40}, {0, 40, 10},     {0, 125, 31}, {0, 126, 0},
      {-500, -40, -10}, {-500, -125, -31}, {-500, -126, 0}, {-20, 40, 10}, {-520, 10, 2},
      {10, 40, 10},     {100, 40, 0},
  };
  for (const Case& c : cases) {
    make(Size(500, 1000), false, true);
    // moveView() shifts the content without holding it to the bounds, which is how the cases
    // beginning at -520, 10 and 100 are set up.
    scroll_->moveView(Vec2(0, static_cast<float>(c.from)));
    Finger finger = drag();
    finger.moveBy(7, static_cast<float>(c.delta));  // the width fits the view: x never moves
    EXPECT_EQ(at(), Vec2(0, static_cast<float>(c.from + c.moved))) << "from " << c.from << " by " << c.delta;
    finger.lift();
  }
}

TEST_F(ScrollTest, AnOverscrollSpringsBackToTheBoundInItsFramesAndStaysThere) {
  Finger finger = drag();
  finger.moveBy(0, 40);
  EXPECT_EQ(y(), 10);
  steps(3);
  finger.lift();
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_ANIMATING);
  // Released outside the bounds, the content springs back and does not glide.
  EXPECT_EQ(scroll_->getInfoY().animation, Scroll::ANIMATION_SPRING);
  std::vector<int> path;
  for (int i = 0; i < 46; ++i) {
    scroll_->update();
    path.push_back(y());
  }
  // Equal neighbours are allowed because 10 whole points are spread over 46 steps, so many steps
  // show no change.
  for (size_t i = 1; i < path.size(); ++i) EXPECT_LE(path[i], path[i - 1]) << "never back out, step " << i;
  EXPECT_EQ(path.back(), 0);
  EXPECT_EQ(at(), Vec2(0, 0));
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_IDLE);
  steps(300);
  EXPECT_EQ(at(), Vec2(0, 0)) << "no later movement";
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_IDLE);
}

TEST_F(ScrollTest, AReleaseDuringAMoveGlidesAndComesToRestForGood) {
  scroll_->moveView(Vec2(0, -400));
  Finger finger = drag();
  for (int i = 0; i < 5; ++i) {
    // An update after each move lets the engine see a steady 6 points per frame, which becomes the
    // glide's starting step. Five moves take -400 to -370.
    finger.moveBy(0, 6);
    scroll_->update();
  }
  EXPECT_EQ(y(), -370);
  EXPECT_FLOAT_EQ(scroll_->getInfoY().inertiaStep, 6);
  finger.lift();
  EXPECT_EQ(scroll_->getInfoY().animation, Scroll::ANIMATION_INERTIA);
  const int frames = settle();
  EXPECT_EQ(frames, 46);
  const int rest = y();
  // Steps of 6 easing out to 0 over 45 frames, each truncated to whole points.
  EXPECT_EQ(rest, -370 + 55) << "it glides on in the drag's direction";
  steps(600);
  EXPECT_EQ(y(), rest) << "a finished glide never starts again";
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_IDLE);
}

TEST_F(ScrollTest, AGlidePastTheEndHaltsThereAndSpringsBack) {
  // Released inside with speed: it glides out, halts, and springs back to the end.
  scroll_->moveView(Vec2(0, -40));
  Finger fast = drag();
  // Both moves end inside, at -20 and then at -5, so they count in full. The last one leaves a
  // speed of 15 for the release.
  fast.moveBy(0, 20);
  scroll_->update();
  fast.moveBy(0, 15);
  scroll_->update();
  ASSERT_EQ(y(), -5);
  fast.lift();
  ASSERT_EQ(scroll_->getInfoY().animation, Scroll::ANIMATION_INERTIA);
  scroll_->update();
  EXPECT_EQ(y(), 10) << "one step of 15 takes it past the end";
  // The glide's frames go on counting while the content stands still outside. With the first
  // update and the 13 below, that makes 24, just past half of 45.
  steps(10);
  EXPECT_EQ(y(), 10) << "outside, the glide moves it no further";
  EXPECT_EQ(scroll_->getInfoY().animation, Scroll::ANIMATION_INERTIA);
  steps(13);  // to half the glide's frames
  EXPECT_EQ(scroll_->getInfoY().animation, Scroll::ANIMATION_SPRING);
  settle();
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_IDLE);
  steps(300);
  EXPECT_EQ(y(), 0);
}

TEST_F(ScrollTest, AFingerHeldStillForASecondReleasesWithoutGliding) {
  struct Case {
    int stillSteps;
    bool glides;
  };
  // The stillness is counted in updates, sixty to the second. The pairs 59 and 61 hold the limit
  // from both sides, leaving a step of slack around the exact value.
  for (const Case& c : {Case{10, true}, Case{59, true}, Case{61, false}, Case{200, false}}) {
    make(Size(500, 1000), false, true);
    scroll_->moveView(Vec2(0, -250));
    Finger finger = drag();
    finger.moveBy(0, 8);
    // This update picks up the speed of the move, so the shorter waits have something to glide
    // with.
    scroll_->update();
    steps(c.stillSteps);
    finger.lift();
    EXPECT_EQ(scroll_->getState(), c.glides ? Scroll::STATE_ANIMATING : Scroll::STATE_IDLE) << c.stillSteps;
    settle();
    // The drag leaves the content at -242. Comparing with the flag catches a missing glide as well
    // as an unwanted one.
    EXPECT_EQ(y() > -242, c.glides) << c.stillSteps;
  }
}

TEST_F(ScrollTest, ATouchDuringTheGlideStopsItWhereItIs) {
  scroll_->moveView(Vec2(0, -400));
  Finger finger = drag();
  finger.moveBy(0, 10);
  scroll_->update();
  finger.lift();
  steps(5);
  const int where = y();
  // The new finger has only to go down to end the glide; it does not have to move.
  Finger stop(scroll_.get(), Vec2(100, 100), 1);
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_TOUCHED);
  steps(50);
  EXPECT_EQ(y(), where);
  stop.lift();
  steps(50);
  EXPECT_EQ(y(), where) << "the stopping tap adds no movement";
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_IDLE);
}

TEST_F(ScrollTest, AShortListOnlyStretchesAndSpringsBackToItsTop) {
  // The bounds are now 380 and 0, with min above max. A plain clamp between them would have no
  // meaning, so the list has to rest at 380 alone.
  make(Size(500, 120), false, true);
  scroll_->moveView(Vec2(0, 380));  // its top at the view's top
  Finger finger = drag();
  finger.moveBy(0, 40);
  EXPECT_EQ(y(), 380) << "no way up";
  // Aims at 300, which lies between the two numbers but still counts as outside, so the list moves
  // only 80 / 4 = 20, from 380 to 360.
  finger.moveBy(0, -80);
  EXPECT_EQ(y(), 360) << "stretched down at a quarter";
  finger.lift();
  // The count is that of a single spring. Going to the other bound first would take longer.
  EXPECT_EQ(settle(), 46) << "one spring, not a bounce between the two ends";
  EXPECT_EQ(y(), 380);
  steps(200);
  EXPECT_EQ(y(), 380);

  // Released where it rests, it stays.
  Finger again = drag();
  again.moveBy(0, 30);
  again.lift();
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_IDLE);
  EXPECT_EQ(y(), 380);
}

TEST_F(ScrollTest, OnlyEnabledAxesStretchButInBoundsBothFollow) {
  // Horizontal only, as tall as the view: the vertical position never changes.
  make(Size(1500, 500), true, false);
  Finger finger = drag();
  // The content is as tall as the view, so its vertical range is zero. Moving 40 up would leave
  // it, and an axis that is not enabled has no stretch, so y stays at 0.
  finger.moveBy(-60, 40);
  scroll_->update();
  EXPECT_EQ(at(), Vec2(-60, 0));
  // From -60 this aims at 20, past the start, so the content moves by 20 instead of 80.
  finger.moveBy(80, 0);  // past the start: a quarter
  EXPECT_EQ(at(), Vec2(-40, 0));
  scroll_->update();
  finger.lift();  // glides right, out past the start, and springs back
  for (int i = 0; i < 200; ++i) {
    scroll_->update();
    // Checked after each step, because a brief vertical shift during the glide or the spring would
    // be gone again by the end.
    ASSERT_EQ(y(), 0) << "step " << i;
  }
  EXPECT_EQ(at(), Vec2(0, 0));
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_IDLE);

  // Horizontal only but taller than the view: inside its bounds the vertical axis follows too, yet never
  // past them, not even when gliding.
  make(Size(1500, 1000), true, false);
  scroll_->moveView(Vec2(-500, -20));
  Finger both = drag();
  both.moveBy(-10, 10);
  scroll_->update();
  EXPECT_EQ(at(), Vec2(-510, -10));
  // Aims at 5, past the end at 0. The vertical part is refused outright and not cut to fit, so y
  // stays at -10 while x goes on.
  both.moveBy(-10, 15);
  EXPECT_EQ(at(), Vec2(-520, -10)) << "the vertical axis does not stretch";
  both.moveBy(-10, 8);
  scroll_->update();
  EXPECT_EQ(at(), Vec2(-530, -2));
  // Only 2 points are left to the upper bound. The vertical glide has to stop there, while the
  // horizontal one runs on in its wide range.
  both.lift();
  for (int i = 0; i < 200; ++i) {
    scroll_->update();
    ASSERT_GE(y(), -2) << "step " << i;
    ASSERT_LE(y(), 0) << "the glide is clamped into bounds, step " << i;
  }
  EXPECT_EQ(y(), 0);
  EXPECT_LT(at().x, -530);
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_IDLE);
}

TEST_F(ScrollTest, ASecondFingerPausesTheDragWhichGoesOnWithoutAJump) {
  scroll_->moveView(Vec2(0, -250));
  Finger first = drag();
  first.moveBy(0, 10);
  EXPECT_EQ(y(), -240);
  Finger second(scroll_.get(), Vec2(400, 400), 1);
  // Both fingers travel 50 points while the drag is paused. This distance must not be made up for
  // later.
  first.moveBy(0, 50);
  second.moveBy(0, 50);
  EXPECT_EQ(y(), -240) << "two fingers do not scroll";
  second.lift();
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_DRAGGING) << "lifting one of two ends nothing";
  // The first move after the pause only sets a new starting point, so its 5 points are lost. The
  // next 5 scroll from -240 to -235.
  first.moveBy(0, 5);
  EXPECT_EQ(y(), -240) << "restarted from where the finger is now";
  first.moveBy(0, 5);
  EXPECT_EQ(y(), -235);
  first.lift();
}

TEST_F(ScrollTest, CancelEndsTheDragAndForgetsTheTouches) {
  Finger finger = drag();
  finger.moveBy(0, 40);
  EXPECT_EQ(y(), 10);
  // The content is 10 past its end, so cancelling starts the spring just as lifting the finger
  // would.
  scroll_->cancel();
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_ANIMATING);
  settle();
  EXPECT_EQ(y(), 0);
  // The touch object still exists and reports a move, but the engine no longer tracks it.
  finger.moveBy(0, 40);
  EXPECT_EQ(y(), 0) << "the forgotten finger moves nothing";
  Finger next(scroll_.get(), Vec2(100, 100), 3);
  next.moveBy(0, 30);
  // The new finger's first 30 points start its drag and the 20 down scroll in full, from 0 to -20.
  next.moveBy(0, -20);
  EXPECT_EQ(y(), -20) << "a new finger works at once";
}

TEST_F(ScrollTest, TouchesInTheExcludedAreaDoNotScroll) {
  node_ = Node::create();
  Scroll::Option option;
  option.vertical = true;
  option.excluded = engine::Rect(0, 0, 100, 100);
  // Built directly because make() has no parameter for the excluded area.
  scroll_ = std::make_unique<Scroll>(node_.get(), Size(500, 500), Size(500, 1000), option);
  Finger inside(scroll_.get(), Vec2(50, 50));
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_IDLE);
  // Ends a touch that the engine never took up, so no state is left over for the next finger.
  inside.lift();
  // Only x is outside the area here, and that is enough for the touch to be accepted.
  Finger outside(scroll_.get(), Vec2(150, 50), 1);
  EXPECT_EQ(scroll_->getState(), Scroll::STATE_TOUCHED);
  outside.lift();
}

}  // namespace
