/*
 * Drives touch nodes with simulated fingers and frame steps and checks which handlers run, in
 * which order. Probe layers write their handlers, hooks and destruction as "name:what" into one
 * journal, so a gesture is compared as a list. A plain tap gives began, _push, ended and click; a
 * move out of the cancel box gives _cancel and moved instead of the click. A shared record lets
 * one touch at a time be held, and many tests check that it is free again. With press feedback on,
 * the click waits behind a mask, so tests step frames before expecting it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "ui/Mask.h"
#include "ui/NodeUtil.h"
#include "ui/TouchDataManager.h"
#include "ui/TouchLayer.h"
#include "ui/UiTest.h"

namespace {

using engine::Node;
using engine::Scene;
using engine::Size;
using engine::Vec2;

// A touch layer that writes its handlers, hooks and destruction into a journal.
class ProbeLayer : public TouchLayer {
 public:
  // The journal must outlive the node, whose destructor still writes to it. The name and the
  // journal are set before init, so even a node whose init fails leaves a destroyed entry.
  static ProbeLayer* create(const std::string& name, std::vector<std::string>* journal, const Size& size = {100, 100},
                            bool swallow = true) {
    auto* node = new ProbeLayer();
    node->name_ = name;
    node->journal_ = journal;
    if (!node->init(size, Vec2::ANCHOR_MIDDLE, swallow)) {
      delete node;
      return nullptr;
    }
    // From here the node lives on only if a parent or a retain takes it over.
    node->autorelease();
    // Returning true accepts the touch. The handlers hold the node by plain pointer, so they do
    // not keep it alive, which the tests on destruction rely on.
    node->setBeganEvent([node](engine::Touch*, engine::Event*) {
      node->note("began");
      return true;
    });
    node->setMoveEvent([node](engine::Touch*, engine::Event*) { node->note("moved"); });
    node->setEndedEvent([node](engine::Touch*, engine::Event*) { node->note("ended"); });
    node->setClickEvent([node] { node->note("click"); });
    return node;
  }

  void note(const std::string& what) {
    if (journal_) journal_->push_back(name_ + ":" + what);
  }

 protected:
  ~ProbeLayer() override { note("destroyed"); }
  void _push() override { note("_push"); }
  void _cancel() override { note("_cancel"); }

 private:
  std::string name_;
  std::vector<std::string>* journal_ = nullptr;
};

using Journal = std::vector<std::string>;

class TouchNodeTest : public uitest::UiTest {
 protected:
  // A scene with one probe at (200, 300) and the journal cleared.
  ProbeLayer* place(const std::string& name, const Vec2& at, Node* parent = nullptr) {
    // Later calls in one test join the running scene, so a node placed later lies above an earlier
    // one at the same point.
    if (!director()->getRunningScene()) runScene();
    ProbeLayer* node = ProbeLayer::create(name, &journal_);
    node->setPosition(at);
    (parent ? parent : director()->getRunningScene())->addChild(node);
    return node;
  }
  // The record is shared by the touch nodes, so a touch left in it would make other nodes refuse
  // theirs.
  static TouchDataManager& record() { return TouchDataManager::getInstance(); }

  Journal journal_;
};

TEST_F(TouchNodeTest, TheHitRectangleSitsOnTheAnchorAroundThePosition) {
  // The 100 x 60 area is laid out from the anchor: with (0.5, 0.5) it spans x 150 to 250 and y 270
  // to 330, with (1, 1) x 100 to 200 and y 240 to 300, with (0, 1) x 200 to 300 and the same y.
  // Every inside point lies 1 unit within a corner.
  struct Case {
    Vec2 anchor;
    Vec2 inside, outside;
  };
  // 100 x 60 at (200, 300).
  const std::vector<Case> cases = {
      {{0.5f, 0.5f}, {151, 271}, {149, 300}},
      {{0.5f, 0.5f}, {249, 329}, {200, 331}},
      {{0, 0}, {299, 359}, {199, 300}},
      {{1, 1}, {101, 241}, {201, 300}},
      {{0, 1}, {201, 241}, {200, 361}},
  };
  runScene();
  for (const Case& c : cases) {
    TouchLayer* layer = TouchLayer::create(Size(100, 60), c.anchor, true);
    layer->setPosition(200, 300);
    int clicks = 0;
    layer->setClickEvent([&clicks] { ++clicks; });
    director()->getRunningScene()->addChild(layer);
    tap(c.inside.x, c.inside.y);
    // With one tap inside and one outside, a count of 2 would mean that the area is too large, and
    // 0 that both taps missed it.
    tap(c.outside.x, c.outside.y);
    EXPECT_EQ(clicks, 1) << "anchor (" << c.anchor.x << ", " << c.anchor.y << ")";
    // Taking the layer off keeps it from catching the next case's taps.
    layer->removeFromParent();
  }
}

TEST_F(TouchNodeTest, ALayerScaledWithItsParentHitsInItsOwnSpace) {
  runScene();
  Node* parent = Node::create();
  parent->setScale(2);
  parent->setPosition(100, 100);
  director()->getRunningScene()->addChild(parent);
  ProbeLayer* layer = place("a", Vec2(50, 50), parent);  // on screen at (200, 200), 200 x 200
  layer->changeSize(Size(40, 40));                        // 80 x 80 on screen
  EXPECT_EQ(layer->getLayerSize(), Size(40, 40));
  // The area now spans 160 to 240 on screen in both directions, so (161, 239) is just inside a
  // corner and x 158 is 2 units left of the edge.
  tap(161, 239);
  tap(158, 200);
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push", "a:ended", "a:click"}));
}

TEST_F(TouchNodeTest, GestureAcrossTheCancelBox) {
  struct Case {
    Vec2 move;
    Journal expected;
  };
  const Journal tap = {"a:began", "a:_push", "a:ended", "a:click"};
  const Journal cancelled = {"a:began", "a:_push", "a:_cancel", "a:moved", "a:ended"};
  // The box is measured per axis: (24.9, -24.9) is about 35 units away in a straight line and
  // still a tap, while 25 on one axis already cancels.
  const std::vector<Case> cases = {
      {{24.9f, 0}, tap},        {{-24.9f, 0}, tap},       {{0, 24.9f}, tap},       {{24.9f, -24.9f}, tap},
      {{25, 0}, cancelled},     {{-25, 0}, cancelled},    {{0, 25}, cancelled},    {{0, -30}, cancelled},
  };
  for (const Case& c : cases) {
    resetEngine();
    // Cleared after the reset, because a node that goes with the old scene writes its destruction
    // into the journal.
    journal_.clear();
    place("a", Vec2(200, 300));
    touchBegan(200, 300);
    touchMoved(200 + c.move.x, 300 + c.move.y);
    touchEnded(200 + c.move.x, 300 + c.move.y);
    EXPECT_EQ(journal_, c.expected) << "move (" << c.move.x << ", " << c.move.y << ")";
    EXPECT_FALSE(record().isTouching());
  }
}

TEST_F(TouchNodeTest, AfterLeavingTheBoxEveryMoveReachesTheHandlerEvenBackInside) {
  place("a", Vec2(200, 300));
  touchBegan(200, 300);
  touchMoved(210, 300);  // inside: nothing yet
  touchMoved(230, 300);  // out: cancelled
  // Only 5 units from the start, yet the touch stays cancelled: the handler gets the move, and the
  // lift brings no click.
  touchMoved(205, 300);  // back inside
  touchEnded(205, 300);
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push", "a:_cancel", "a:moved", "a:moved", "a:ended"}));
  EXPECT_FALSE(record().isTouching()) << "the record went at the move out";
}

TEST_F(TouchNodeTest, ASecondFingerIsRefusedUntilTheFirstLifts) {
  place("a", Vec2(200, 300));
  place("b", Vec2(500, 300));
  touchBegan(200, 300, 0);
  EXPECT_TRUE(record().isTouching());
  // Finger 1 goes down while finger 0 is held, so b hears of neither its start nor its end.
  touchBegan(500, 300, 1);
  touchEnded(500, 300, 1);
  touchEnded(200, 300, 0);
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push", "a:ended", "a:click"}));
  journal_.clear();
  tap(500, 300, 2);
  EXPECT_EQ(journal_, (Journal{"b:began", "b:_push", "b:ended", "b:click"}));
}

TEST_F(TouchNodeTest, ABeganHandlerCanRefuseAndTheTouchPassesOn) {
  ProbeLayer* below = place("below", Vec2(200, 300));
  ProbeLayer* above = place("above", Vec2(200, 300));
  (void)below;
  // The new handler replaces the one that takes notes, so "above" leaves no entry. It lies on top
  // and is asked first; false leaves the touch to "below".
  above->setBeganEvent([](engine::Touch*, engine::Event*) { return false; });
  tap(200, 300);
  EXPECT_EQ(journal_, (Journal{"below:began", "below:_push", "below:ended", "below:click"}));
}

TEST_F(TouchNodeTest, ADisabledNodeSwallowsTheTouchButReactsToNothing) {
  place("below", Vec2(200, 300));
  ProbeLayer* above = place("above", Vec2(200, 300));
  above->setEnable(false);
  touchBegan(200, 300);
  // A move of 60 units would give _cancel and moved on an enabled node.
  touchMoved(260, 300);
  touchEnded(260, 300);
  // The message is built only when the check fails, so front() is read only from a journal that
  // has an entry.
  EXPECT_TRUE(journal_.empty()) << journal_.front();
  EXPECT_FALSE(record().isTouching());
  above->setEnable(true);
  tap(200, 300);
  EXPECT_EQ(journal_, (Journal{"above:began", "above:_push", "above:ended", "above:click"}));
}

TEST_F(TouchNodeTest, ATouchPassedOnByANonSwallowingNodeReachesTheNodeBelowToo) {
  runScene();
  ProbeLayer* below = place("below", Vec2(200, 300));
  (void)below;
  // Built by hand, since place() makes only swallowing probes.
  ProbeLayer* above = ProbeLayer::create("above", &journal_, Size(100, 100), false);
  above->setPosition(200, 300);
  director()->getRunningScene()->addChild(above);
  tap(200, 300);
  // The held touch itself is never refused, so both follow it; the record is free again afterwards.
  EXPECT_EQ(journal_, (Journal{"above:began", "above:_push", "below:began", "below:_push", "above:ended",
                               "above:click", "below:ended", "below:click"}));
  EXPECT_FALSE(record().isTouching());
}

TEST_F(TouchNodeTest, NothingInsideAnInvisibleBranchTakesTouches) {
  runScene();
  Node* branch = Node::create();
  director()->getRunningScene()->addChild(branch);
  Node* middle = Node::create();
  branch->addChild(middle);
  ProbeLayer* node = place("a", Vec2(200, 300), middle);
  // One node is hidden at a time, from the probe itself up to its grandparent, and shown again
  // after the check, so each round proves that this one alone is enough. The cast gives the list a
  // single element type.
  for (Node* hidden : {static_cast<Node*>(node), middle, branch}) {
    hidden->setVisible(false);
    EXPECT_FALSE(NodeUtil::isVisibleOnDisplay(node));
    tap(200, 300);
    EXPECT_TRUE(journal_.empty());
    hidden->setVisible(true);
  }
  EXPECT_TRUE(NodeUtil::isVisibleOnDisplay(node));
  tap(200, 300);
  // Four entries are one full tap: began, _push, ended and click.
  EXPECT_EQ(journal_.size(), 4u);
}

TEST_F(TouchNodeTest, TheAdditionalTestDecidesLast) {
  ProbeLayer* node = place("a", Vec2(200, 300));
  bool allow = false;
  // The flag is captured by reference, so the same test answers differently for the second tap.
  node->setAdditionalTouchTest([&allow](engine::Touch*) { return allow; });
  tap(200, 300);
  EXPECT_TRUE(journal_.empty());
  allow = true;
  tap(200, 300);
  EXPECT_EQ(journal_.size(), 4u);
  // The flag is true by now, so the refusal comes from the null touch.
  EXPECT_FALSE(node->testTouch(nullptr, false)) << "no touch is never on the node";
}

TEST_F(TouchNodeTest, TestTouchChecksTheDisabledFlagOnlyWhenAsked) {
  ProbeLayer* node = place("a", Vec2(200, 300));
  engine::Touch* touch = touchBegan(200, 300);
  // The touch is still down and on the node in both checks below, so only the second argument
  // decides whether the disabled flag counts.
  node->setEnable(false);
  EXPECT_TRUE(node->testTouch(touch, false));
  EXPECT_FALSE(node->testTouch(touch, true));
  touchEnded(200, 300);
}

// --- Press feedback, mask, delay and sound --------------------------------------------------------------

TEST_F(TouchNodeTest, PressShrinksByAFixedStepAndTheClickBouncesBack) {
  struct Case {
    float scale;
  };
  // The step is 0.15 whatever the scale, not a factor: 0.5 goes down to 0.35, up to 0.65 and back
  // to 0.5, while 2 goes to 1.85, 2.15 and 2.
  for (const Case& c : {Case{0.5f}, Case{1.0f}, Case{2.0f}}) {
    resetEngine();
    ProbeLayer* node = place("a", Vec2(200, 300));
    node->setPushAction(true);
    node->setScale(c.scale);
    touchBegan(200, 300);
    step(4);  // the 0.05 s press
    // The base scale keeps the resting value during the press, and the bounce must end on it.
    EXPECT_FLOAT_EQ(node->getBaseScale(), c.scale);
    EXPECT_NEAR(node->getScale(), c.scale - 0.15f, 1e-5) << c.scale;
    touchEnded(200, 300);
    float peak = 0;
    for (int frame = 0; frame < 12; ++frame) {  // 0.1 s up, 0.05 s back
      step();
      // The top is passed in the middle of the bounce, so it has to be looked for after each
      // frame; the final scale would not show it.
      peak = std::max(peak, node->getScale());
    }
    EXPECT_NEAR(peak, c.scale + 0.15f, 1e-5) << c.scale;
    EXPECT_NEAR(node->getScale(), c.scale, 1e-5) << c.scale;
  }
}

TEST_F(TouchNodeTest, AClickWithFeedbackWaitsBehindAMaskThatSwallowsEverything) {
  Scene* scene = runScene();
  ProbeLayer* node = place("a", Vec2(200, 300));
  ProbeLayer* other = place("b", Vec2(500, 300));
  (void)other;
  node->setPushAction(true);
  tap(200, 300);
  ASSERT_NE(node->getClickMask(), nullptr);
  Mask* mask = node->getClickMask();
  // The mask hangs on the scene, not on the node, and its high z order puts it above both probes,
  // so it takes the taps meant for either.
  EXPECT_EQ(mask->getParent(), scene);
  EXPECT_EQ(mask->getLocalZOrder(), 7000);
  EXPECT_EQ(sePlays(AudioManager::SE_BTN), 1u) << "the sound comes with the click, not after the delay";
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push", "a:ended"}));

  tap(500, 300);  // swallowed by the mask
  tap(200, 300);  // no second click can start
  // Eight frames are still within the delay and two more reach its end, so the click must fall
  // between the two checks.
  step(8);
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push", "a:ended"})) << "the click waits 0.15 s";
  step(2);
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push", "a:ended", "a:click"}));
  EXPECT_EQ(node->getClickMask(), nullptr);
  for (Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<Mask*>(child), nullptr) << "the mask went";
  journal_.clear();
  tap(500, 300);
  EXPECT_EQ(journal_, (Journal{"b:began", "b:_push", "b:ended", "b:click"}));
}

TEST_F(TouchNodeTest, WithoutFeedbackTheClickRunsAtOnceWithItsSound) {
  ProbeLayer* node = place("a", Vec2(200, 300));
  tap(200, 300);
  // No frame step is needed: without feedback the click has run by the time tap() returns.
  EXPECT_EQ(journal_.back(), "a:click");
  EXPECT_EQ(node->getClickMask(), nullptr);
  EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
  EXPECT_EQ(sePlays(AudioManager::SE_BTN), 1u);
  node->setClickSe(false);
  tap(200, 300);
  // The count adds up over the test, so staying at 1 means that the second tap was silent.
  EXPECT_EQ(sePlays(AudioManager::SE_BTN), 1u) << "sound switched off";
}

TEST_F(TouchNodeTest, NoClickHandlerMeansNoFeedbackAndNoSound) {
  ProbeLayer* node = place("a", Vec2(200, 300));
  node->setPushAction(true);
  // Takes away the click handler that create() set. Feedback belongs to the click, so the press
  // neither shrinks the node nor raises a mask, although the push action is on.
  node->setClickEvent(nullptr);
  touchBegan(200, 300);
  step(5);
  EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
  touchEnded(200, 300);
  step(20);
  EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
  EXPECT_EQ(node->getClickMask(), nullptr);
  EXPECT_EQ(allSePlays(), 0u);
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push", "a:ended"}));
}

TEST_F(TouchNodeTest, AMoveOutUndoesThePressAtOnce) {
  ProbeLayer* node = place("a", Vec2(200, 300));
  node->setPushAction(true);
  // A resting scale other than 1 shows that the node returns to its own scale and not to a fixed
  // one.
  node->setScale(0.8f);
  touchBegan(200, 300);
  step(2);
  EXPECT_LT(node->getScale(), 0.8f);
  // 40 units is beyond the 25 of the cancel box. The scale is back within this call, with no frame
  // step between.
  touchMoved(200, 340);
  EXPECT_FLOAT_EQ(node->getScale(), 0.8f);
  step(5);
  EXPECT_FLOAT_EQ(node->getScale(), 0.8f) << "the shrink was stopped";
  touchEnded(200, 340);
  step(20);
  EXPECT_FLOAT_EQ(node->getScale(), 0.8f);
  EXPECT_EQ(allSePlays(), 0u);
}

// --- The record is never left taken -----------------------------------------------------------------------

TEST_F(TouchNodeTest, ANodeThatLeavesMidGestureGivesTheTouchBack) {
  struct Case {
    const char* what;
    bool keepAlive;
  };
  for (const Case& c : {Case{"removed", true}, Case{"destroyed", false}}) {
    resetEngine();
    journal_.clear();
    ProbeLayer* node = place("a", Vec2(200, 300));
    place("b", Vec2(500, 300));
    node->setPushAction(true);
    // The extra reference keeps the removed node for the checks below. Without it the scene holds
    // the last one, so the removal destroys the node and the pointer must not be used again.
    if (c.keepAlive) node->retain();
    touchBegan(200, 300, 0);
    step(2);
    ASSERT_TRUE(record().isTouching());
    node->removeFromParent();
    EXPECT_FALSE(record().isTouching()) << c.what;
    if (c.keepAlive) {
      EXPECT_FALSE(node->isTouching());
      EXPECT_FLOAT_EQ(node->getScale(), 1.0f) << "the press is undone for a later return";
      node->release();
    }
    // Finger 0 is still down, so b can click only if the record was given back; the late lift of
    // finger 0 then adds nothing to the journal.
    tap(500, 300, 1);
    touchEnded(200, 300, 0);
    EXPECT_EQ(journal_.back(), "b:click") << c.what;
  }
}

TEST_F(TouchNodeTest, ANodeDisabledMidGestureReleasesTheTouchWithoutAClick) {
  ProbeLayer* node = place("a", Vec2(200, 300));
  node->setPushAction(true);
  place("b", Vec2(500, 300));
  touchBegan(200, 300);
  step(4);
  // From here no _cancel, moved, ended or click follows, yet after the lift the record is free and
  // the scale restored.
  node->setEnable(false);
  touchMoved(260, 300);  // ignored while disabled
  touchEnded(260, 300);
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push"}));
  EXPECT_FALSE(record().isTouching());
  EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
  tap(500, 300);
  EXPECT_EQ(journal_.back(), "b:click");
}

TEST_F(TouchNodeTest, ACancelledTouchEndsLikeALift) {
  place("a", Vec2(200, 300));
  touchBegan(200, 300);
  // The finger has not left the box, so even a cancel brings the click.
  touchCancelled(200, 300);
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push", "a:ended", "a:click"}));
  EXPECT_FALSE(record().isTouching());
}

TEST_F(TouchNodeTest, TheDelayedClickKeepsItsNodeAlive) {
  ProbeLayer* node = place("a", Vec2(200, 300));
  node->setPushAction(true);
  tap(200, 300);
  // The mask stays on the scene, so the delay goes on. The waiting click holds the node until it
  // has run, and only then comes the destruction.
  node->removeFromParent();  // the scene held the last reference
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push", "a:ended"}));
  step(10);
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push", "a:ended", "a:click", "a:destroyed"}));
}

TEST_F(TouchNodeTest, AClickWhoseSceneIsReplacedDuringTheDelayIsDropped) {
  ProbeLayer* node = place("a", Vec2(200, 300));
  node->setPushAction(true);
  tap(200, 300);
  // The mask goes with the old scene and takes the waiting click along. The click's hold on the
  // node ends too, or the destruction would be missing from the journal.
  director()->replaceScene(Scene::create());
  step(20);
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push", "a:ended", "a:destroyed"}));
}

TEST_F(TouchNodeTest, AMaskTakenOffDuringTheDelayDropsTheClick) {
  ProbeLayer* node = place("a", Vec2(200, 300));
  node->setPushAction(true);
  tap(200, 300);
  // The waiting click depends on the mask: once it is gone the steps below bring no click, and the
  // node no longer points to it.
  node->getClickMask()->removeFromParent();
  step(10);
  EXPECT_EQ(journal_, (Journal{"a:began", "a:_push", "a:ended"}));
  EXPECT_EQ(node->getClickMask(), nullptr);
}

TEST(TouchDataManagerRecord, RefusesOtherTouchesOnlyWhileOneIsHeld) {
  TouchDataManager& record = TouchDataManager::getInstance();
  // The record is a singleton and may still be taken, so it is emptied first.
  record.release();
  engine::Touch* first = engine::Touch::create(0, Vec2(1, 1));
  engine::Touch* second = engine::Touch::create(1, Vec2(2, 2));
  // The test holds both touches itself, so the pointers stay valid until the matching release
  // calls at the end.
  first->retain();
  second->retain();
  EXPECT_TRUE(record.isExclusive());
  EXPECT_TRUE(record.isTouchEnable(first));
  // A free record accepts even null; a held one accepts just the held touch.
  EXPECT_TRUE(record.isTouchEnable(nullptr));
  record.hold(first);
  EXPECT_TRUE(record.isTouchEnable(first));
  EXPECT_FALSE(record.isTouchEnable(second));
  EXPECT_FALSE(record.isTouchEnable(nullptr));
  record.releaseIfHeld(second);
  EXPECT_TRUE(record.isTouching()) << "only the holder releases";
  record.releaseIfHeld(first);
  EXPECT_FALSE(record.isTouching());
  EXPECT_TRUE(record.isTouchEnable(second));
  first->release();
  second->release();
}

}  // namespace
