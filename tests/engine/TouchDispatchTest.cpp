/*
 * Sends touches through the engine's input path and checks which listeners hear them, in what
 * order and in which phases. The fixture builds square nodes whose listeners write "name:phase"
 * into a shared log, so most tests are a short layout, a touch and an expected log. A listener
 * claims a touch by returning true from onTouchBegan, and later phases go to those that claimed
 * it. Other tests pin down fixed priorities, the identity of Touch objects, and handlers that
 * change listeners or nodes during a dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Layer.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchInput.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testsupport::EngineTest;

// A 100 x 100 square node whose listener takes touches inside it and logs every phase it sees.
class TouchDispatchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = runScene();
  }

  // Adds a 100 x 100 node with a logging listener to the parent. The node is attached before the
  // listener is registered, and z is its order among the parent's children. Swallowing is on by
  // default, so tests that want several nodes to hear a touch must pass false.
  Node* square(const std::string& name, Node* parent, float x, float y, int z = 0, bool swallow = true) {
    auto* node = Node::create();
    node->setContentSize(Size(100, 100));
    node->setPosition(x, y);
    parent->addChild(node, z);
    listen(name, node, swallow);
    return node;
  }

  EventListenerTouchOneByOne* listen(const std::string& name, Node* node, bool swallow) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this, name, node](Touch* touch, Event*) {
      // The hit test runs in the node's own space, so the node's position and its parents'
      // transforms are taken into account.
      const Vec2 p = node->convertToNodeSpace(touch->getLocation());
      const bool inside = Rect(Vec2::ZERO, node->getContentSize()).containsPoint(p);
      // A refusal is logged too, which lets a test tell "asked and declined" from "not asked at
      // all".
      log.push_back(name + (inside ? ":began" : ":refused"));
      return inside;
    };
    // The later phases do not test the position, since a claimed touch may wander outside the
    // node.
    listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
    listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
    listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
  }

  Scene* scene = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(TouchDispatchTest, FrontMostOfTwoOverlappingSwallowingListenersTakesTheTouch) {
  square("back", scene, 0, 0);
  square("front", scene, 50, 50);
  // The point lies in both squares, 0 to 100 and 50 to 150. At equal z the one added later is in
  // front. The log has no "back:refused" because the swallowed touch was not offered to it.
  tap(75, 75);
  EXPECT_EQ(log, (Log{"front:began", "front:ended"}));
}

TEST_F(TouchDispatchTest, DrawingOrderDecidesAcrossTheWholeTree) {
  struct Case {
    const char* name;
    int parentZ, childZ, siblingZ;
    Log expected;
  };
  // parent (z parentZ) with a child (z childZ), and a sibling of the parent (z siblingZ); all overlap.
  const std::vector<Case> cases = {
      {"child above parent", 0, 0, -1, {"child:began", "parent:began", "sibling:began"}},
      {"negative-z child is behind its parent", 0, -1, -1, {"parent:began", "child:began", "sibling:began"}},
      {"a later sibling at the same z is in front", 0, 0, 0, {"sibling:began", "child:began", "parent:began"}},
      {"a negative-z child stays above what its parent covers", 1, -5, 0,
       {"parent:began", "child:began", "sibling:began"}},
  };
  // A z order ranks a node among its siblings, and a negative one puts a child behind its own
  // parent. In the last case the child's -5 is therefore not compared with the sibling's 0: the
  // parent's 1 lifts its whole subtree above the sibling.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    auto* root = Node::create();
    scene->addChild(root);
    Node* parent = square("parent", root, 0, 0, c.parentZ, false);
    square("child", parent, 0, 0, c.childZ, false);
    square("sibling", root, 0, 0, c.siblingZ, false);
    tap(50, 50);
    // None of the three swallows, so all log "began" before the first "ended"; the first three
    // entries give the order of the dispatch.
    Log began(log.begin(), log.begin() + 3);
    EXPECT_EQ(began, c.expected);
    // Takes the listeners of this case out of play, or they would answer the next tap as well.
    root->removeFromParent();
  }
}

TEST_F(TouchDispatchTest, ReorderingChangesWhoIsInFront) {
  Node* a = square("a", scene, 0, 0);
  square("b", scene, 0, 0);
  tap(10, 10);
  // No listener is added or removed here, so the dispatcher has to notice the new z order by
  // itself.
  a->setLocalZOrder(5);
  tap(10, 10);
  EXPECT_EQ(log, (Log{"b:began", "b:ended", "a:began", "a:ended"}));
}

TEST_F(TouchDispatchTest, PausedOrDetachedOrDisabledListenersGetNothing) {
  Node* paused = square("paused", scene, 0, 0, 3);
  paused->pause();
  Node* detached = square("detached", scene, 0, 0, 2);
  RefPtr<Node> keep(detached);
  detached->removeFromParent();
  // The disabled listener shares its node with the enabled "holder" listener, which shows that the
  // switch belongs to the listener and not to the node.
  auto* disabled = listen("disabled", square("holder", scene, 0, 0, 1), true);
  disabled->setEnabled(false);
  // Paused (z 3) and detached (z 2) would both be ahead of holder (z 1) and swallow the tap if
  // they were still active.
  tap(10, 10);
  EXPECT_EQ(log, (Log{"holder:began", "holder:ended"}));

  log.clear();
  paused->resume();
  // Resuming is enough to bring the listener back in front; it is not registered again.
  tap(10, 10);
  EXPECT_EQ(log, (Log{"paused:began", "paused:ended"}));
}

TEST_F(TouchDispatchTest, ATouchTakenAtBeganGetsMovedAndEndedOnlyThere) {
  square("back", scene, 0, 0, 0, false);
  square("front", scene, 0, 0, 1, false);
  square("elsewhere", scene, 500, 500, 2, false);
  touchBegan(10, 10);
  touchMoved(600, 600);  // moving over another node does not hand the touch over
  touchEnded(600, 600);
  // "elsewhere" has the highest z and is asked first, but (10, 10) is outside it. Having refused
  // at the start, it hears nothing when the finger later moves over it.
  EXPECT_EQ(log, (Log{"elsewhere:refused", "front:began", "back:began", "front:moved", "back:moved", "front:ended",
                      "back:ended"}));
}

TEST_F(TouchDispatchTest, SwallowingHidesTheTouchFromListenersBehind) {
  square("back", scene, 0, 0, 0, false);
  square("front", scene, 0, 0, 1, true);
  touchBegan(10, 10);
  // The cancel goes to the claimer alone, just as an end would.
  touchCancelled(10, 10);
  EXPECT_EQ(log, (Log{"front:began", "front:cancelled"}));
}

TEST_F(TouchDispatchTest, ARefusedTouchGoesOnToTheNextListener) {
  square("back", scene, 0, 0);
  square("front", scene, 200, 200);
  tap(10, 10);
  // The front listener is set to swallow, but that takes effect only for a touch it accepts.
  EXPECT_EQ(log, (Log{"front:refused", "back:began", "back:ended"}));
}

TEST_F(TouchDispatchTest, FixedPrioritiesSurroundTheSceneGraph) {
  square("graph", scene, 0, 0, 0, false);
  auto fixed = [this](const std::string& name, int priority) {
    auto* listener = EventListenerTouchOneByOne::create();
    // Returning false leaves the touch unclaimed, so the fixed listeners log one line each and the
    // touch travels on.
    listener->onTouchBegan = [this, name](Touch*, Event*) {
      log.push_back(name);
      return false;
    };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, priority);
  };
  fixed("late", 5);
  fixed("early", -5);
  fixed("earliest", -10);
  tap(10, 10);
  // Lower numbers come first, with negative priorities before the scene graph and positive ones
  // after it. The registration order, late, early, earliest, has no effect. Cutting at four leaves
  // out the "graph:ended" that follows.
  EXPECT_EQ(Log(log.begin(), log.begin() + 4), (Log{"earliest", "early", "graph:began", "late"}));
}

TEST_F(TouchDispatchTest, OneTouchObjectPerIdCarriesItsLocations) {
  std::vector<Touch*> seen;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch* t, Event*) { seen.push_back(t); return true; };
  listener->onTouchMoved = [&](Touch* t, Event*) { seen.push_back(t); };
  listener->onTouchEnded = [&](Touch* t, Event*) { seen.push_back(t); };
  director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

  touchBegan(10, 10, 3);
  touchBegan(40, 40, 4);  // a second finger while the first is down
  touchMoved(20, 30, 3);
  ASSERT_EQ(seen.size(), 3u);
  Touch* first = seen[0];
  Touch* second = seen[1];
  EXPECT_NE(first, second);
  // The move with id 3 must bring back the very object that began with id 3, so handlers can
  // recognise a finger by its pointer.
  EXPECT_EQ(seen[2], first);
  EXPECT_EQ(first->getID(), 3);
  EXPECT_EQ(second->getID(), 4);
  EXPECT_EQ(first->getStartLocation(), Vec2(10, 10));
  // A move shifts the current location into the previous one: from (10, 10) to (20, 30) the delta
  // is (10, 20). The start location stays put, and the second finger is not affected.
  EXPECT_EQ(first->getPreviousLocation(), Vec2(10, 10));
  EXPECT_EQ(first->getLocation(), Vec2(20, 30));
  EXPECT_EQ(first->getDelta(), Vec2(10, 20));
  EXPECT_EQ(second->getLocation(), Vec2(40, 40));
  touchEnded(25, 35, 3);
  EXPECT_EQ(first->getPreviousLocation(), Vec2(20, 30));
  touchEnded(40, 40, 4);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[3], first);
  EXPECT_EQ(seen[4], second);
  // Both ids have ended, so the input must not hold on to either touch.
  EXPECT_EQ(director()->getTouchInput()->getActiveCount(), 0u);
}

TEST_F(TouchDispatchTest, TheSameTouchReachesEveryListenerInEveryPhase) {
  std::vector<Touch*> seen;
  for (int i = 0; i < 2; ++i) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) { seen.push_back(t); return true; };
    listener->onTouchMoved = [&](Touch* t, Event*) { seen.push_back(t); };
    listener->onTouchEnded = [&](Touch* t, Event*) { seen.push_back(t); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, i + 1);
  }
  touchBegan(1, 1, 9);
  touchMoved(2, 2, 9);
  touchEnded(3, 3, 9);
  // Two listeners times three phases. Neither was told to swallow, so both claim the touch.
  ASSERT_EQ(seen.size(), 6u);
  for (Touch* t : seen) EXPECT_EQ(t, seen.front());
  // The id was freed by the end, so using it again starts a new touch and both listeners get a
  // fresh "began".
  touchBegan(1, 1, 9);
  EXPECT_EQ(seen.size(), 8u);
}

TEST_F(TouchDispatchTest, StopPropagationEndsTheDispatch) {
  auto* first = EventListenerTouchOneByOne::create();
  first->onTouchBegan = [this](Touch*, Event* event) {
    log.push_back("first");
    // Stopping is separate from claiming: the handler returns false, and still the scene graph is
    // not asked, not even for a "refused". With no claimer, the end of the tap logs nothing
    // either.
    event->stopPropagation();
    return false;
  };
  director()->getEventDispatcher()->addEventListenerWithFixedPriority(first, -1);
  square("graph", scene, 0, 0);
  tap(10, 10);
  EXPECT_EQ(log, (Log{"first"}));
}

TEST_F(TouchDispatchTest, ListenersAddedOrRemovedDuringADispatchTakeEffectSafely) {
  EventDispatcher* dispatcher = director()->getEventDispatcher();
  Node* victim = square("victim", scene, 0, 0, 0, false);
  auto* remover = EventListenerTouchOneByOne::create();
  remover->onTouchBegan = [&](Touch*, Event*) {
    log.push_back("remover");
    // The victim is later in the same dispatch, which therefore has to cope with a listener that
    // disappears before its turn.
    dispatcher->removeEventListenersForTarget(victim);
    victim->removeFromParent();  // destroys it in the middle of the dispatch
    // At z 9 this node would be the front-most in the scene graph, yet it must not hear the touch
    // that is already being dispatched.
    Node* late = square("late", scene, 0, 0, 9, false);
    (void)late;
    return false;
  };
  dispatcher->addEventListenerWithFixedPriority(remover, -1);
  touchBegan(10, 10);
  EXPECT_EQ(log, (Log{"remover"})) << "removed listeners get nothing, new ones wait for the next dispatch";
  // "late" did not see the start of this touch, so it does not hear the end.
  touchEnded(10, 10);
  // Has to go before the next tap, because its handler would use the victim again.
  dispatcher->removeEventListener(remover);
  log.clear();
  tap(10, 10);
  EXPECT_EQ(log, (Log{"late:began", "late:ended"}));
}

TEST_F(TouchDispatchTest, AListenerMayRemoveItselfWhileHandlingATouch) {
  auto* self = EventListenerTouchOneByOne::create();
  self->onTouchBegan = [&](Touch*, Event*) {
    // The handler removes the listener it belongs to and then still claims the touch. Neither the
    // rest of that tap nor the next one may reach it.
    director()->getEventDispatcher()->removeEventListener(self);
    log.push_back("once");
    return true;
  };
  director()->getEventDispatcher()->addEventListenerWithFixedPriority(self, 1);
  tap(1, 1);
  tap(1, 1);
  EXPECT_EQ(log, (Log{"once"}));
}

TEST_F(TouchDispatchTest, AHandlerMayDestroyItsOwnNode) {
  auto* node = Node::create();
  scene->addChild(node);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [node](Touch*, Event*) {
    // The node is destroyed while its own handler is running.
    node->removeFromParent();
    return true;
  };
  listener->onTouchEnded = [this](Touch*, Event*) { log.push_back("ended"); };
  director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  step();  // the pool lets go of the node: the scene holds the only reference
  tap(1, 1);
  // The touch was claimed, but the claimer went with its node, so the end has nowhere to go.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), 0u) << "listeners go with their node";
}

TEST_F(TouchDispatchTest, ACleanedUpNodeAddedAgainSwallowsTouchesAgain) {
  Node* front = square("front", scene, 0, 0, 1);
  square("back", scene, 0, 0, 0);
  // Keeps the node alive while it is out of the scene.
  RefPtr<Node> keep(front);
  front->removeFromParent();  // with cleanup
  tap(10, 10);
  // The listener is not registered again. It has to work as before, including swallowing, which
  // keeps "back" out of the second tap.
  scene->addChild(front, 1);
  tap(10, 10);
  EXPECT_EQ(log, (Log{"back:began", "back:ended", "front:began", "front:ended"}));
}

TEST_F(TouchDispatchTest, ScaledLayerHitTestsInItsOwnSpace) {
  auto* layer = Layer::create();
  layer->setScale(0.5f);  // a plain layer scales about its centre (375, 667)
  scene->addChild(layer);
  square("inner", layer, 0, 0);
  // In the layer's space the first tap is (2.5 / 0.5, 1.5 / 0.5) = (5, 3), inside the square. The
  // second is (52.5 / 0.5, 56.5 / 0.5) = (105, 113), outside it. Without the layer's transform
  // both taps would miss.
  tap(190, 335);  // layer (0,0) is at (187.5, 333.5) on screen; (100,100) at (237.5, 383.5)
  tap(240, 390);
  EXPECT_EQ(log, (Log{"inner:began", "inner:ended", "inner:refused"}));
}

}  // namespace
