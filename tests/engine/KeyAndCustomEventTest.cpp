/*
 * Exercises the event dispatcher with keyboard listeners and named custom events, each test
 * writing what its callbacks receive into one shared log and comparing that with an expected list.
 * Listeners enter by scene node, by fixed priority or by event name. Input then comes from the
 * simulated key helpers or from dispatchCustomEvent, and the log is read straight afterwards, so
 * the callbacks must have run before those calls return. The order of entries therefore shows the
 * delivery order, and a missing entry shows that a listener was skipped or removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerKeyboard.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testsupport::EngineTest;
using Log = std::vector<std::string>;
using KeyCode = EventKeyboard::KeyCode;

class KeyAndCustomEventTest : public EngineTest {
 protected:
  EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
  Log log;
};

TEST_F(KeyAndCustomEventTest, BackKeyReachesKeyboardListenersFrontMostFirstAsCodeSix) {
  Scene* scene = runScene();
  // The name is captured by value because the callback outlives this helper call, while the log is
  // reached through the fixture. The node given here decides the listener's place in the delivery
  // order.
  auto listenOn = [&](const std::string& name, Node* node) {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [this, name](KeyCode key, Event*) {
      log.push_back(name + ":" + std::to_string(static_cast<int>(key)));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  };
  auto* back = Node::create();
  auto* front = Node::create();
  scene->addChild(back);
  scene->addChild(front);
  // Both nodes have the same z order, so the one added later lies in front. Registering the back
  // one first shows that the scene order decides, not the order of registration.
  listenOn("back", back);
  listenOn("front", front);
  keyReleased(KeyCode::KEY_BACK);
  EXPECT_EQ(log, (Log{"front:6", "back:6"}));
}

TEST_F(KeyAndCustomEventTest, PressAndReleaseGoToTheirOwnCallbacks) {
  auto* listener = EventListenerKeyboard::create();
  listener->onKeyPressed = [this](KeyCode, Event*) { log.push_back("pressed"); };
  listener->onKeyReleased = [this](KeyCode, Event*) { log.push_back("released"); };
  dispatcher()->addEventListenerWithFixedPriority(listener, 1);
  // One call delivers a press followed by a release, so both callbacks fire once and in that
  // order.
  TestDriver::backKey();
  EXPECT_EQ(log, (Log{"pressed", "released"}));
}

TEST_F(KeyAndCustomEventTest, CustomEventsGoByNameWithTheirUserData) {
  int payload = 42;
  dispatcher()->addCustomEventListener("Ad02OK", [this](EventCustom* e) {
    // The user data arrives as an untyped pointer, so the handler must cast it to the type the
    // sender passed, here int. The payload is a local variable, which works because the handler
    // runs before the dispatch returns.
    log.push_back(e->getEventName() + ":" + std::to_string(*static_cast<int*>(e->getUserData())));
  });
  dispatcher()->addCustomEventListener("Ad02NoOK", [this](EventCustom*) { log.push_back("other"); });
  dispatcher()->dispatchCustomEvent("Ad02OK", &payload);
  // A name without listeners is simply ignored and adds nothing to the log.
  dispatcher()->dispatchCustomEvent("nobody");
  EXPECT_EQ(log, (Log{"Ad02OK:42"}));
}

TEST_F(KeyAndCustomEventTest, CustomListenersGoByListenerOrByName) {
  EventListenerCustom* a = dispatcher()->addCustomEventListener("e", [this](EventCustom*) { log.push_back("a"); });
  dispatcher()->addCustomEventListener("e", [this](EventCustom*) { log.push_back("b"); });
  dispatcher()->addCustomEventListener("f", [this](EventCustom*) { log.push_back("f"); });
  dispatcher()->dispatchCustomEvent("e");
  dispatcher()->removeEventListener(a);
  dispatcher()->dispatchCustomEvent("e");
  dispatcher()->removeCustomEventListeners("e");
  dispatcher()->dispatchCustomEvent("e");
  dispatcher()->dispatchCustomEvent("f");
  // The first dispatch gives a and b. The second gives b alone, since a was removed by its
  // pointer. The third gives nothing because the name was cleared, and f still answers to its own
  // name.
  EXPECT_EQ(log, (Log{"a", "b", "b", "f"}));
  EXPECT_FALSE(dispatcher()->hasEventListener(EventListener::Type::CUSTOM, "e"));
}

TEST_F(KeyAndCustomEventTest, AHandlerMayRemoveListenersOfItsOwnEvent) {
  EventListenerCustom* second = nullptr;
  dispatcher()->addCustomEventListener("e", [&](EventCustom*) {
    log.push_back("first");
    // The handler removes itself and the second listener in the middle of the dispatch, then still
    // uses its captures, so its closure has to survive until it returns. The second listener must
    // be skipped although the dispatch had already begun, and the one added next must wait for the
    // following dispatch.
    dispatcher()->removeCustomEventListeners("e");
    dispatcher()->addCustomEventListener("e", [this](EventCustom*) { log.push_back("new"); });
  });
  second = dispatcher()->addCustomEventListener("e", [this](EventCustom*) { log.push_back("second"); });
  ASSERT_NE(second, nullptr);
  dispatcher()->dispatchCustomEvent("e");
  dispatcher()->dispatchCustomEvent("e");
  EXPECT_EQ(log, (Log{"first", "new"}));
}

TEST_F(KeyAndCustomEventTest, CustomEventsStillArriveDuringATransitionButKeysDoNot) {
  runScene();
  dispatcher()->addCustomEventListener("e", [this](EventCustom*) { log.push_back("custom"); });
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [this](KeyCode, Event*) { log.push_back("key"); };
  dispatcher()->addEventListenerWithFixedPriority(keys, 1);
  // No transition runs here; the test switches input off directly. The switch holds back keys but
  // must let custom events through.
  dispatcher()->setInputEnabled(false);
  keyReleased(KeyCode::KEY_BACK);
  dispatcher()->dispatchCustomEvent("e");
  EXPECT_EQ(log, (Log{"custom"}));
}

TEST_F(KeyAndCustomEventTest, ListenersNeedACallbackAndRegisterOnce) {
  auto* empty = EventListenerKeyboard::create();
  // A listener with no callback set is refused at registration rather than stored and called
  // later.
  dispatcher()->addEventListenerWithFixedPriority(empty, 1);
  EXPECT_FALSE(empty->isRegistered());
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [this](KeyCode, Event*) { log.push_back("key"); };
  dispatcher()->addEventListenerWithFixedPriority(keys, 0);
  EXPECT_FALSE(keys->isRegistered()) << "priority 0 belongs to the scene graph";
  dispatcher()->addEventListenerWithFixedPriority(keys, 2);
  // The listener already has priority 2, so this second registration is ignored. Otherwise the
  // single key release would be logged twice.
  dispatcher()->addEventListenerWithFixedPriority(keys, 3);
  keyReleased(KeyCode::KEY_MENU);
  EXPECT_EQ(log, (Log{"key"}));
}

}  // namespace
