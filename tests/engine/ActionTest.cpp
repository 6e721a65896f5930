/*
 * Runs engine actions on nodes of a live scene and checks, frame by frame, what they do to the
 * node and when their callbacks fire. A test attaches an action with runAction, which changes
 * nothing yet, and then advances time with step; a default frame is 1/60 s, so step(60) plays one
 * second. The cases cover timing inside sequences and repeats, end values and easing curves, and
 * what happens when actions are stopped or their node is paused, removed or destroyed. The journal
 * records the destruction of nodes in the tests that remove them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/RefPtr.h"
#include "support/EngineTest.h"
#include "support/Journal.h"

namespace {

using namespace engine;
using testsupport::EngineTest;

class ActionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = runScene();
    node = Node::create();
    // The scene must be running and hold the node, or the node's actions would not advance.
    scene->addChild(node);
  }

  Scene* scene = nullptr;
  Node* node = nullptr;
  testsupport::Journal journal;
};

TEST_F(ActionTest, SequenceSplitsTimeExactly) {
  int calls = 0;
  node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; }), nullptr));
  // The first frame ends at 0.3 s, short of the 0.5 s delay, and the second at 0.6 s, past it.
  // Three more frames must not fire the call again.
  step(1, 0.3f);
  EXPECT_EQ(calls, 0);
  step(1, 0.3f);
  EXPECT_EQ(calls, 1);
  step(3, 0.3f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "finished actions are removed";
}

TEST_F(ActionTest, LeftoverTimeOfOneStepGoesToTheNext) {
  // 0.3 s frames over two 0.5 s moves: the frame that ends the first move already moves 0.1 s of the second.
  node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 100)), nullptr));
  // At 0.3 s the first move is 60% done. At 0.6 s it is complete and the second has used 0.1 of
  // its 0.5 s, giving 20; at 0.9 s that is 0.4 s, giving 80. The last frame reaches 1.2 s and
  // stops at 100.
  const std::vector<Vec2> expected = {{60, 0}, {100, 20}, {100, 80}, {100, 100}};
  for (const Vec2& position : expected) {
    step(1, 0.3f);
    EXPECT_NEAR(node->getPositionX(), position.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), position.y, 1e-3);
  }
}

TEST_F(ActionTest, ZeroLengthStepsRunInTheSameFrame) {
  std::vector<int> order;
  // None of these steps takes time, so a single frame must pass through all five in order instead
  // of spending a frame on each.
  node->runAction(Sequence::create({CallFunc::create([&] { order.push_back(1); }), DelayTime::create(0),
                                    CallFunc::create([&] { order.push_back(2); }), Show::create(),
                                    CallFunc::create([&] { order.push_back(3); })}));
  step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ActionTest, CallFuncRunsInTheNextFrameNeverInsideRunAction) {
  int calls = 0;
  node->runAction(CallFunc::create([&] { ++calls; }));
  EXPECT_EQ(calls, 0);
  step();
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, ActionRunDuringAFrameFirstStepsInTheNextFrame) {
  int calls = 0;
  // The update unschedules itself after starting one action; otherwise the second frame would
  // start another.
  node->schedule([&](float) { node->runAction(CallFunc::create([&] { ++calls; })); node->unschedule("once"); },
                 "once");
  step();
  EXPECT_EQ(calls, 0) << "run from an update: the frame's action step must not take it";
  step();
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, TagsFindCountAndStopActions) {
  auto* first = node->runAction(DelayTime::create(1));
  first->setTag(7);
  node->runAction(DelayTime::create(1))->setTag(7);
  node->runAction(DelayTime::create(1))->setTag(8);

  EXPECT_EQ(node->getActionByTag(7), first) << "seen at once, before any frame";
  EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 2u);
  // stopActionByTag ends a single match, so the two actions sharing tag 7 need two calls.
  node->stopActionByTag(7);
  EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 1u);
  node->stopActionByTag(7);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActionsByTag(8), 1u);
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, StopAllActionsByTagLeavesOthersRunning) {
  node->runAction(DelayTime::create(1))->setTag(3);
  node->runAction(DelayTime::create(1))->setTag(3);
  node->runAction(DelayTime::create(1))->setTag(4);
  node->stopAllActionsByTag(3);
  EXPECT_EQ(node->getNumberOfRunningActionsByTag(3), 0u);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, CallFuncThatRemovesItsOwnNodeIsSafe) {
  auto* doomed = testsupport::JournaledNode::create("doomed", &journal);
  scene->addChild(doomed);
  bool after = false;
  // The callback removes the node while the node's own sequence is being stepped, so both have to
  // stay valid until that step is over.
  doomed->runAction(Sequence::create(CallFunc::create([doomed] { doomed->removeFromParent(); }),
                                     CallFunc::create([&] { after = true; }), nullptr));
  // A second action on the same node means the removal also takes away an action whose turn may
  // still be to come in this frame.
  doomed->runAction(MoveBy::create(1, Vec2(10, 0)));
  step();
  EXPECT_FALSE(after) << "cleanup stopped the rest of the sequence";
  EXPECT_EQ(journal.back(), "doomed:destroyed");
  // Further frames would show up an action left behind with a destroyed target.
  step(3);
}

TEST_F(ActionTest, RemoveSelfDestroysTheNodeAfterItsStep) {
  auto* doomed = testsupport::JournaledNode::create("doomed", &journal);
  scene->addChild(doomed);
  doomed->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), nullptr));
  // Five frames are about 0.083 s, short of the 0.1 s delay, so both children are still there. The
  // delay ends around the sixth frame, and the seventh leaves room for float rounding.
  step(5);
  EXPECT_EQ(scene->getChildrenCount(), 2u);
  step(2);
  EXPECT_EQ(scene->getChildrenCount(), 1u) << "only the fixture's node is left";
  EXPECT_EQ(journal.back(), "doomed:destroyed");
}

TEST_F(ActionTest, ActionsOfANodeThatIsNotRunningWaitUntilItEnters) {
  auto* waiting = Node::create();
  // No parent holds this node while the frames pass, so the test has to keep it alive itself.
  RefPtr<Node> keep(waiting);
  waiting->runAction(MoveTo::create(0.5f, Vec2(50, 0)));
  // One second is twice the length of the move, so any time counted before the node enters the
  // scene would show. After addChild, 15 frames are half of the move and give 25.
  step(60);
  EXPECT_EQ(waiting->getPositionX(), 0);
  EXPECT_EQ(waiting->getNumberOfRunningActions(), 1u);
  scene->addChild(waiting);
  step(15);
  EXPECT_NEAR(waiting->getPositionX(), 25, 1e-3);
  step(15);
  EXPECT_FLOAT_EQ(waiting->getPositionX(), 50);
}

TEST_F(ActionTest, PausedNodeActionsStandStill) {
  node->runAction(MoveBy::create(1, Vec2(60, 0)));
  step(30);
  node->pause();
  step(30);
  // The node covers 60 points per second, so it stands at 30 when paused; the 30 paused frames
  // must neither move it nor count towards the duration.
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  node->resume();
  step(30);
  EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
}

TEST_F(ActionTest, EachPropertyActionEndsExactlyOnItsValue) {
  struct Case {
    const char* name;
    std::function<Action*()> make;
    std::function<void(Node*)> check;
  };
  // Positions, ScaleTo, fades and tints must land exactly on the requested value. ScaleBy and the
  // rotations are worked out from the starting value and are compared with float tolerance.
  const std::vector<Case> cases = {
      {"MoveTo", [] { return MoveTo::create(1, Vec2(10, 20)); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 20)); }},
      {"ScaleTo", [] { return ScaleTo::create(1, 2); }, [](Node* n) { EXPECT_EQ(n->getScale(), 2); }},
      {"ScaleTo xy", [] { return ScaleTo::create(1, 2, 0.5f); },
       [](Node* n) { EXPECT_EQ(n->getScaleX(), 2); EXPECT_EQ(n->getScaleY(), 0.5f); }},
      {"ScaleBy", [] { return ScaleBy::create(1, 3); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getScale(), 6); }},
      {"RotateBy", [] { return RotateBy::create(1, 90); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 120); }},
      {"RotateTo takes the short way", [] { return RotateTo::create(1, 350); },
       [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -10); }},
      {"FadeOut", [] { return FadeOut::create(1); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
      {"FadeTo", [] { return FadeTo::create(1, 77); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
      {"FadeIn", [] { return FadeIn::create(1); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
      {"TintTo", [] { return TintTo::create(1, 10, 20, 30); },
       [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(10, 20, 30)); }},
      {"Hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
      {"Place", [] { return Place::create(Vec2(3, 4)); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(3, 4)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* target = Node::create();
    scene->addChild(target);
    // The starting values are not the defaults, so the results depend on them: ScaleBy 3 gives 2 *
    // 3 = 6 and RotateBy 90 gives 30 + 90 = 120. RotateTo 350 goes back 40 degrees to -10 rather
    // than forward 320. Opacity 128 leaves both fades some way to go.
    target->setScale(2);
    target->setRotation(30);
    target->setOpacity(128);
    target->runAction(c.make());
    step(60);
    c.check(target);
    EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(ActionTest, FadeGoesThroughTheMiddle) {
  node->setOpacity(0);
  node->runAction(FadeIn::create(1));
  step(30);
  // Half of 255 is 127.5 and opacity is a whole number, so either neighbour is accepted.
  EXPECT_NEAR(node->getOpacity(), 128, 1);
}

TEST_F(ActionTest, MoveByStacksWithOtherMoves) {
  node->runAction(MoveBy::create(1, Vec2(100, 0)));
  // Both moves write the same position, so each must add its own progress. If each set the
  // position from its own starting point, one would wipe out the other's axis.
  node->runAction(MoveBy::create(1, Vec2(0, 50)));
  step(60);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
}

TEST_F(ActionTest, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
  int done = 0;
  node->runAction(Sequence::create(
      Spawn::create(MoveTo::create(0.5f, Vec2(10, 0)), ScaleTo::create(1, 3), nullptr), CallFunc::create([&] { ++done; }),
      nullptr));
  // After 0.5 s the move is complete, but the scale is only halfway from 1 to 3, so the spawn is
  // unfinished and the call after it must wait.
  step(30);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
  EXPECT_NEAR(node->getScale(), 2, 1e-3);
  EXPECT_EQ(done, 0);
  step(30);
  EXPECT_FLOAT_EQ(node->getScale(), 3);
  EXPECT_EQ(done, 1);
}

TEST_F(ActionTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
  struct Case {
    float delay;
    unsigned times;
    int frames;
    int expected;
  };
  // Three rounds of 0.25 s fit into 60 frames, and four rounds without length all run in one
  // frame. With 0.5 s rounds, frame 29 is just too early and frame 30 completes exactly the first.
  for (const Case& c : std::vector<Case>{{0.25f, 3, 60, 3}, {0.0f, 4, 1, 4}, {0.5f, 2, 29, 0}, {0.5f, 2, 30, 1}}) {
    SCOPED_TRACE(testing::Message() << c.delay << " x" << c.times << " over " << c.frames);
    int calls = 0;
    auto* target = Node::create();
    scene->addChild(target);
    target->runAction(
        Repeat::create(Sequence::create(DelayTime::create(c.delay), CallFunc::create([&] { ++calls; }), nullptr), c.times));
    step(c.frames);
    EXPECT_EQ(calls, c.expected);
    // A repeat may still be unfinished here, and its callback refers to this round's calls.
    // Removing the node stops it before the next round steps the scene.
    target->removeFromParent();
  }
}

TEST_F(ActionTest, RepeatForeverKeepsTheRhythmAcrossRounds) {
  int calls = 0;
  node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; }), nullptr)));
  // Time left over from one round has to count for the next. If each round began afresh on a
  // frame, it would take two frames, or 0.6 s, and only 5 calls would fit.
  step(10, 0.3f);  // 3 s: calls at 0.5, 1.0, ... 3.0
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatForeverOfAnInstantRunsOncePerFrame) {
  int calls = 0;
  node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }), nullptr)));
  // A round without length uses up no time, so repeating it within a frame would never end; one
  // round per frame is the limit.
  step(5);
  EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, BlinkTogglesAndRestoresVisibility) {
  node->runAction(Blink::create(1, 2));
  std::vector<bool> seen;
  // The samples fall at 0.2, 0.4, 0.6 and 0.8 s, which lie inside the half-blinks and not on their
  // borders at 0.25, 0.5 and 0.75 s.
  for (int i = 0; i < 4; ++i) {
    step(1, 0.2f);
    seen.push_back(node->isVisible());
  }
  // Each blink is 0.5 s: hidden for its first half, shown for the second.
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
  step(1, 0.2f);
  EXPECT_TRUE(node->isVisible());

  // Starting hidden tells restoring apart from simply showing: a blink that always ended visible
  // would pass the first half of this test but not this one.
  node->setVisible(false);
  node->runAction(Blink::create(1, 3))->setTag(1);
  step(20);
  node->stopActionByTag(1);
  EXPECT_FALSE(node->isVisible()) << "a stopped blink restores the visibility it found";
}

TEST_F(ActionTest, EaseCurvesStartAndEndOnTheInnerActionsValues) {
  struct Case {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    bool faster;  // ahead of linear at the middle of the first half
  };
  // The in-out curves are marked as not faster, because a quarter of the time lies in their first
  // half, where they start slowly. QuadIn stands at 0.25 * 0.25, or 6.25 points, by then, and
  // QuadOut at 1 - 0.75 * 0.75, or 43.75.
  const std::vector<Case> cases = {
      {"SineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, false},
      {"SineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, true},
      {"QuadIn", [](ActionInterval* a) { return EaseQuadIn::create(a); }, false},
      {"QuadOut", [](ActionInterval* a) { return EaseQuadOut::create(a); }, true},
      {"CubicIn", [](ActionInterval* a) { return EaseCubicIn::create(a); }, false},
      {"CubicOut", [](ActionInterval* a) { return EaseCubicActionOut::create(a); }, true},
      {"QuartIn", [](ActionInterval* a) { return EaseQuartIn::create(a); }, false},
      {"QuartOut", [](ActionInterval* a) { return EaseQuartOut::create(a); }, true},
      {"QuintIn", [](ActionInterval* a) { return EaseQuintIn::create(a); }, false},
      {"QuintOut", [](ActionInterval* a) { return EaseQuintOut::create(a); }, true},
      {"ExpoIn", [](ActionInterval* a) { return EaseExpoIn::create(a); }, false},
      {"ExpoOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, true},
      {"CircIn", [](ActionInterval* a) { return EaseCircIn::create(a); }, false},
      {"CircOut", [](ActionInterval* a) { return EaseCircOut::create(a); }, true},
      {"BackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, false},
      {"BackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, true},
      {"BounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, false},
      {"BounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, true},
      {"ElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, false},
      {"ElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.3f); }, true},
      {"PowerIn", [](ActionInterval* a) { return EaseIn::create(a, 2); }, false},
      {"PowerOut", [](ActionInterval* a) { return EaseOut::create(a, 2); }, true},
      {"SineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, false},
      {"QuadInOut", [](ActionInterval* a) { return EaseQuadInOut::create(a); }, false},
      {"CubicInOut", [](ActionInterval* a) { return EaseCubicInOut::create(a); }, false},
      {"QuartInOut", [](ActionInterval* a) { return EaseQuartInOut::create(a); }, false},
      {"QuintInOut", [](ActionInterval* a) { return EaseQuintInOut::create(a); }, false},
      {"ExpoInOut", [](ActionInterval* a) { return EaseExpoInOut::create(a); }, false},
      {"CircInOut", [](ActionInterval* a) { return EaseCircInOut::create(a); }, false},
      {"BackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, false},
      {"BounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, false},
      {"ElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, false},
      {"PowerInOut", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* target = Node::create();
    scene->addChild(target);
    target->runAction(c.wrap(MoveTo::create(1, Vec2(100, 0))));
    step(15);  // a quarter of the way in time
    const float quarter = target->getPositionX();
    if (c.faster) {
      EXPECT_GT(quarter, 25.0f);
    } else {
      EXPECT_LT(quarter, 25.0f);
    }
    // Completes the 60 frames. Back and elastic curves leave the range of 0 to 100 on the way but
    // must still settle on the move's own end value.
    step(45);
    EXPECT_FLOAT_EQ(target->getPositionX(), 100);
    EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
    target->removeFromParent();
  }
}

TEST_F(ActionTest, InOutCurvesAreSymmetricAboutTheMiddle) {
  using Curve = float (*)(float);
  for (Curve curve : {tween::sineInOut, tween::quadInOut, tween::cubicInOut, tween::quartInOut, tween::quintInOut,
                      tween::expoInOut, tween::circInOut, tween::backInOut, tween::bounceInOut}) {
    EXPECT_NEAR(curve(0.5f), 0.5f, 1e-4);
    // Symmetry means that the values at t and 1 - t add up to 1; for quadInOut these are 0.08 and
    // 0.92.
    EXPECT_NEAR(curve(0.2f) + curve(0.8f), 1.0f, 1e-4);
  }
  // Takes a second argument, so it does not fit the Curve pointer above and is checked at the
  // middle only.
  EXPECT_NEAR(tween::elasticInOut(0.5f, 0.45f), 0.5f, 1e-4);
}

TEST_F(ActionTest, EasedSequenceStillRunsItsCalls) {
  int calls = 0;
  // The easing changes the pace at which the sequence is driven, and the sequence must still
  // notice passing its callback, exactly once, between the move and the delay.
  node->runAction(EaseSineInOut::create(
      Sequence::create(MoveTo::create(0.5f, Vec2(10, 0)), CallFunc::create([&] { ++calls; }), DelayTime::create(0.5f), nullptr)));
  step(60);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionTest, AnActionRunsOnOneTargetAtATime) {
  auto* other = Node::create();
  scene->addChild(other);
  auto* move = MoveBy::create(1, Vec2(10, 0));
  node->runAction(move);
  // The action already belongs to node, so this second run has no effect: other gets no action and
  // the target stays as it was.
  other->runAction(move);
  EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(move->getTarget(), node);
}

TEST_F(ActionTest, StoppingFromInsideASequenceStopsTheRest) {
  int after = 0;
  node->runAction(Sequence::create(CallFunc::create([this] { node->stopAllActions(); }),
                                   CallFunc::create([&] { ++after; }), nullptr));
  // This separate action would be due after 0.1 s, well within the 30 frames, so after staying 0
  // shows that stopAllActions reached it as well as the rest of the first sequence.
  node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++after; }), nullptr));
  step(30);
  EXPECT_EQ(after, 0);
}

TEST_F(ActionTest, DestroyingANodeDropsItsActionsWithoutRunningThem) {
  int calls = 0;
  {
    auto* target = Node::create();
    scene->addChild(target);
    target->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; }), nullptr));
    target->removeFromParentAndCleanup(false);  // no cleanup: only the destruction drops the action
  }
  step(60);
  EXPECT_EQ(calls, 0);
  // Counts over the whole manager rather than one node, since the target is gone and could no
  // longer be asked.
  EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

}  // namespace
