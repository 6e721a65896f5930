/*
 * Tests the event bus, which keeps a table of handlers for each event class, with one handler per
 * listener in it. A test registers lambdas under listeners, raises an event through the bus or its
 * static safe forms, and checks which handlers ran and whether the raise reports that one did. The
 * bus is a singleton, reset around each test and made again by the first call of bus(). The later
 * tests change the registrations while an event is being delivered. The order of handlers is not
 * fixed, so the expectations hold for any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "util/EventManager.h"

namespace {

// Carries data that handlers may write, so a test can see whether they all got the same object.
struct EventPing : EventBase {
  int value = 0;
  std::vector<std::string> seenBy;
};
struct EventPong : EventBase {};
struct EventOther : EventBase {};

// A listener that leaves the bus when it goes, as every listener class does.
struct Listener : IEventListener {
  explicit Listener(std::string n) : name(std::move(n)) {}
  // Without this the bus would keep a handler for a listener that is gone. The safe form is used
  // because a listener may also go when no bus exists.
  ~Listener() { EventManager::safeAllRemove(this); }
  std::string name;
};

class EventManagerTest : public ::testing::Test {
 protected:
  // After the reset there is no bus until bus() is called, which the test of the safe forms relies
  // on.
  void SetUp() override { Singleton<EventManager>::reset(); }
  void TearDown() override { Singleton<EventManager>::reset(); }

  static EventManager* bus() { return Singleton<EventManager>::getInstance(); }
};

TEST_F(EventManagerTest, RaisingAClassNobodyRegisteredCallsNothingAndMakesNoTable) {
  Listener a("a");
  int calls = 0;
  bus()->add<EventPong>(&a, [&](std::shared_ptr<EventPong>) { ++calls; });

  EXPECT_FALSE(bus()->trigger(std::make_shared<EventPing>()));
  EXPECT_FALSE(EventManager::safeTrigger(std::make_shared<EventPing>()));
  EXPECT_FALSE(bus()->hasComponent<EventPing>());
  // The one table is that of EventPong; raising EventPing looked for a table without making one.
  EXPECT_EQ(bus()->componentCount(), 1u);
  EXPECT_EQ(calls, 0);
}

TEST_F(EventManagerTest, ASecondAddByOneListenerReplacesTheFirst) {
  Listener a("a");
  std::vector<std::string> calls;
  bus()->add<EventPing>(&a, [&](std::shared_ptr<EventPing>) { calls.push_back("first"); });
  // The static form reaches the same bus, which bus() has already created above, so it replaces
  // the handler instead of being ignored.
  EventManager::safeAdd<EventPing>(&a, [&](std::shared_ptr<EventPing>) { calls.push_back("second"); });

  EXPECT_TRUE(EventManager::safeTrigger(std::make_shared<EventPing>()));
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(EventManagerTest, AllRemoveDropsEveryClassOfTheListenerAndKeepsTheTables) {
  Listener a("a");
  Listener b("b");
  std::vector<std::string> calls;
  bus()->add<EventPing>(&a, [&](std::shared_ptr<EventPing>) { calls.push_back("a ping"); });
  bus()->add<EventPong>(&a, [&](std::shared_ptr<EventPong>) { calls.push_back("a pong"); });
  bus()->add<EventPong>(&b, [&](std::shared_ptr<EventPong>) { calls.push_back("b pong"); });

  EventManager::safeAllRemove(&a);

  // The raise reports whether a handler ran, not whether the class has a table.
  EXPECT_FALSE(bus()->trigger(std::make_shared<EventPing>())) << "its only handler belonged to a";
  EXPECT_TRUE(bus()->hasComponent<EventPing>()) << "an emptied table stays";
  EXPECT_TRUE(bus()->trigger(std::make_shared<EventPong>()));
  EXPECT_EQ(calls, std::vector<std::string>{"b pong"});
}

TEST_F(EventManagerTest, EveryHandlerOfOneRaiseSharesTheSendersInstance) {
  Listener a("a");
  Listener b("b");
  Listener c("c");
  for (Listener* l : {&a, &b, &c}) {
    // The listener pointer is captured by value, because the loop variable is gone by the time the
    // handlers run.
    bus()->add<EventPing>(l, [l](std::shared_ptr<EventPing> e) {
      e->value += 1;
      e->seenBy.push_back(l->name + "@" + std::to_string(e->value));
    });
  }
  auto event = std::make_shared<EventPing>();
  EXPECT_TRUE(bus()->trigger(event));

  // Each handler saw what the ones before it had written, whatever the order was.
  ASSERT_EQ(event->value, 3);
  ASSERT_EQ(event->seenBy.size(), 3u);
  // Checks by position, not by name: the first entry must end in '1', the second in '2' and the
  // third in '3', whichever listener wrote them.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(event->seenBy[i].back(), static_cast<char>('1' + i));
  EXPECT_EQ(event.use_count(), 1) << "the bus keeps no reference after the raise";
}

TEST_F(EventManagerTest, TheSafeFormsDoNothingBeforeTheBusExists) {
  Listener a("a");
  int calls = 0;
  // Nothing before this line may call bus(), as that would create the bus and the safe forms would
  // then work.
  EventManager::safeAdd<EventPing>(&a, [&](std::shared_ptr<EventPing>) { ++calls; });
  EXPECT_FALSE(EventManager::safeTrigger(std::make_shared<EventPing>()));
  EventManager::safeAllRemove(&a);
  EXPECT_FALSE(Singleton<EventManager>::exists());

  // Nothing was remembered for the bus made later.
  EXPECT_FALSE(bus()->trigger(std::make_shared<EventPing>()));
  EXPECT_EQ(bus()->componentCount(), 0u);
  EXPECT_EQ(calls, 0);
}

// Handlers that change the listeners of the class being delivered: the snapshot delivery.
using EventManagerDelivery = EventManagerTest;

TEST_F(EventManagerDelivery, AHandlerThatDestroysAnotherListenerSkipsIt) {
  // Each handler closes the other one; whichever runs first, the other must not run.
  auto* a = new Listener("a");
  auto* b = new Listener("b");
  // other[i] is the listener that handler i destroys: handler 0 belongs to a and deletes b.
  Listener* other[2] = {b, a};
  std::vector<std::string> ran;
  for (int i = 0; i < 2; ++i) {
    Listener* self = i == 0 ? a : b;
    bus()->add<EventPing>(self, [&, i, self](std::shared_ptr<EventPing>) {
      ran.push_back(self->name);
      delete other[i];
      // Clears the entry that names the running listener itself: after a has deleted b, other[1],
      // which pointed to a, is null.
      other[1 - i] = nullptr;
    });
  }

  EXPECT_TRUE(bus()->trigger(std::make_shared<EventPing>()));
  ASSERT_EQ(ran.size(), 1u);
  // The listener whose handler ran is the one still alive, so it is the one to free here.
  delete (ran[0] == "a" ? a : b);
}

TEST_F(EventManagerDelivery, AHandlerMayDestroyItsOwnListener) {
  auto* dialog = new Listener("dialog");
  std::string afterClose;
  const std::string captured(64, 'x');  // lives in the handler; must survive the handler's removal
  bus()->add<EventPing>(dialog, [&afterClose, dialog, captured](std::shared_ptr<EventPing>) {
    // The listener's destructor removes this very handler from the bus while it is running. The
    // bus must keep the function alive until it returns, or the captured text read next would
    // already be destroyed.
    delete dialog;
    afterClose = captured;
  });

  EXPECT_TRUE(bus()->trigger(std::make_shared<EventPing>()));
  EXPECT_EQ(afterClose, captured);
  EXPECT_FALSE(bus()->trigger(std::make_shared<EventPing>()));
}

TEST_F(EventManagerDelivery, HandlersAddedOrReplacedDuringADeliveryWaitForTheNextRaise) {
  Listener opener("opener");
  Listener target("target");
  Listener late("late");
  std::vector<std::string> ran;
  bus()->add<EventPing>(&target, [&](std::shared_ptr<EventPing>) { ran.push_back("target old"); });
  bus()->add<EventPing>(&opener, [&](std::shared_ptr<EventPing>) {
    ran.push_back("opener");
    // Both additions go to the class being delivered. Delivery works from a snapshot, so "late"
    // must not run in this raise, and the target's old handler must not run once it has been
    // replaced.
    bus()->add<EventPing>(&late, [&](std::shared_ptr<EventPing>) { ran.push_back("late"); });
    bus()->add<EventPing>(&target, [&](std::shared_ptr<EventPing>) { ran.push_back("target new"); });
    // New tables during the delivery too (the map of tables may grow and rehash).
    bus()->add<EventPong>(&late, [](std::shared_ptr<EventPong>) {});
    bus()->add<EventOther>(&late, [](std::shared_ptr<EventOther>) {});
  });

  EXPECT_TRUE(bus()->trigger(std::make_shared<EventPing>()));
  // The old target handler may run only before the opener replaced it; nothing the opener added runs.
  if (ran.size() == 2) EXPECT_EQ(ran, (std::vector<std::string>{"target old", "opener"}));
  else EXPECT_EQ(ran, std::vector<std::string>{"opener"});

  ran.clear();
  // Replaces the opener's handler by one that only records, so the second raise runs what the
  // first one registered without registering it again.
  bus()->add<EventPing>(&opener, [&](std::shared_ptr<EventPing>) { ran.push_back("opener"); });
  EXPECT_TRUE(bus()->trigger(std::make_shared<EventPing>()));
  // Sorted because the handlers may run in any order; the test asks only that each ran once.
  std::sort(ran.begin(), ran.end());
  EXPECT_EQ(ran, (std::vector<std::string>{"late", "opener", "target new"}));
  // One table each for EventPing, EventPong and EventOther, the last two made in the middle of the
  // delivery.
  EXPECT_EQ(bus()->componentCount(), 3u);
}

TEST_F(EventManagerDelivery, HandlersRemovedByAnEarlierHandlerOfTheRaiseDoNotRun) {
  Listener a("a");
  Listener b("b");
  int calls = 0;
  // Whichever runs first removes both, so exactly one runs.
  for (Listener* l : {&a, &b}) {
    bus()->add<EventPing>(l, [&](std::shared_ptr<EventPing>) {
      ++calls;
      // The handler removes its own listener as well as the other one, so the table is empty
      // afterwards and the second raise finds nobody.
      bus()->allRemove(&a);
      bus()->allRemove(&b);
    });
  }
  EXPECT_TRUE(bus()->trigger(std::make_shared<EventPing>()));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(bus()->trigger(std::make_shared<EventPing>()));
}

}  // namespace
