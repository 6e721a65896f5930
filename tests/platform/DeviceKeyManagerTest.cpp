/*
 * Drives the back-key dispatcher on a manual clock, so gaps between presses are exact numbers of
 * milliseconds. The tests push handlers that log themselves, advance the clock, press the key,
 * then compare the log or the manager's state. The guard also runs from construction, so a test
 * has to let more than 850 ms pass before its first press can have an effect. Handlers form a
 * stack whose top one runs, with a root handler behind it for when the stack is empty.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/DeviceKeyManager.h"
#include "support/ManualClock.h"

namespace {

using Key = DeviceKeyManager::eTYPE;

// A manager made at a frozen instant, with a log of which handler ran.
class DeviceKeyManagerTest : public ::testing::Test {
 protected:
  // Declared before the manager because members are built in order: the manager must read the
  // frozen time when it is constructed.
  ManualClock clock{1700000000};
  DeviceKeyManager keys;
  std::vector<std::string> ran;

  // The name is copied into the closure but the log is reached through the fixture, so the handler
  // may only run while the fixture lives. Pushed first as "a", it logs "a#1".
  DeviceKeyManager::Handler handler(const std::string& name) {
    return [this, name](int id) { ran.push_back(name + "#" + std::to_string(id)); };
  }
  void press() { keys.dispatchKeyDown(DeviceKeyManager::BACK); }
  // Lets more than the normal guard pass.
  void wait() { clock.advanceMs(851); }
};

TEST(DeviceKeyManagerGuard, DropsPressesUntilStrictlyMoreThan850msHavePassed) {
  struct Case {
    long long gapMs;
    int dispatched;  // out of two presses
  };
  // 850 is the boundary case: the gap must exceed the guard, so equality still drops the press.
  const Case cases[] = {{500, 1}, {849, 1}, {850, 1}, {851, 2}, {900, 2}};
  for (const Case& c : cases) {
    // A new clock and manager for each case, clock first, so no case inherits the last dispatch
    // time of the one before.
    ManualClock local(1700000000);
    DeviceKeyManager fresh;
    int count = 0;
    fresh.pushBackEvent([&count](int) { ++count; });
    // Puts the first press well past the construction guard, so only the second depends on the
    // gap: 850 gives a count of 1, 851 gives 2.
    local.advanceMs(1000);
    fresh.dispatchKeyDown(DeviceKeyManager::BACK);
    local.advanceMs(c.gapMs);
    fresh.dispatchKeyDown(DeviceKeyManager::BACK);
    EXPECT_EQ(count, c.dispatched) << c.gapMs << " ms apart";
  }
}

TEST_F(DeviceKeyManagerTest, GuardStartsAtConstruction) {
  keys.pushBackEvent(handler("a"));
  clock.advanceMs(850);
  press();
  EXPECT_TRUE(ran.empty());
  clock.advanceMs(1);
  press();
  EXPECT_EQ(ran, (std::vector<std::string>{"a#1"}));
}

TEST_F(DeviceKeyManagerTest, DroppedPressesDoNotMoveTheGuard) {
  keys.pushBackEvent(handler("a"));
  wait();
  press();  // dispatched at t
  clock.advanceMs(800);
  press();  // dropped at t+800
  // A guard restarted by the dropped press would see only 51 ms here and leave one entry in the
  // log instead of two.
  clock.advanceMs(51);
  press();  // t+851: dispatched, measured from t
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(DeviceKeyManagerTest, EmptyStackWithoutRootDoesNotEvenUpdateTheGuard) {
  wait();
  press();  // nothing to run: the last dispatch time stays at construction
  keys.pushBackEvent(handler("a"));
  // The press that found nothing was 10 ms ago, yet this one runs, because 861 ms are counted from
  // construction.
  clock.advanceMs(10);
  press();
  EXPECT_EQ(ran, (std::vector<std::string>{"a#1"}));
}

TEST_F(DeviceKeyManagerTest, WallClockSetBackDoesNotBlockTheKey) {
  keys.pushBackEvent(handler("a"));
  wait();
  press();
  clock.setWall(1700000000 - 3600);  // the player moves the phone's time an hour back
  // Elapsed time grows by 851 ms while the wall time is still almost an hour behind the last
  // dispatch. A guard based on wall time would see a negative gap and drop the press.
  wait();
  press();
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(DeviceKeyManagerTest, TopHandlerRunsWithItsIdAndStaysOnTheStack) {
  int root = 0;
  // The root handler takes no id and is not on the stack, so pops never remove it. It runs once
  // below, after both handlers are gone.
  keys.setRootBackEvent([&root] { ++root; });
  EXPECT_EQ(keys.pushBackEvent(handler("a")), 1);
  EXPECT_EQ(keys.pushBackEvent(handler("b")), 2);
  wait();
  press();
  wait();
  press();
  EXPECT_EQ(ran, (std::vector<std::string>{"b#2", "b#2"}));
  keys.popEvent(DeviceKeyManager::BACK);
  wait();
  press();
  keys.popEvent(DeviceKeyManager::BACK);
  keys.popEvent(DeviceKeyManager::BACK);  // popping an empty stack is harmless
  wait();
  press();
  EXPECT_EQ(ran, (std::vector<std::string>{"b#2", "b#2", "a#1"}));
  EXPECT_EQ(root, 1);
}

TEST_F(DeviceKeyManagerTest, IdsAreNeverReused) {
  int first = keys.pushBackEvent(handler("a"));
  keys.popEvent(DeviceKeyManager::BACK);
  int second = keys.pushBackEvent(handler("b"));
  // Clearing with a reset restores the disable counter but not the numbering, so the next handler
  // gets 3. An old id therefore cannot delete a newer handler.
  keys.removeEvent(DeviceKeyManager::BACK, true);
  int third = keys.setEvent(DeviceKeyManager::BACK, handler("c"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(third, 3);
}

TEST_F(DeviceKeyManagerTest, DeleteKeepsTheOrderOfTheOthers) {
  keys.pushBackEvent(handler("a"));
  int middle = keys.pushBackEvent(handler("b"));
  keys.pushBackEvent(handler("c"));
  keys.deleteBackEvent(middle);
  keys.deleteBackEvent(99);  // unknown id: nothing changes
  const auto& stack = keys.getEventInfo(DeviceKeyManager::BACK).stack;
  ASSERT_EQ(stack.size(), 2u);
  EXPECT_EQ(stack[0].id, 1);
  EXPECT_EQ(stack[1].id, 3);
  wait();
  press();
  EXPECT_EQ(ran, (std::vector<std::string>{"c#3"}));
}

TEST_F(DeviceKeyManagerTest, SetEventReplacesTheStack) {
  keys.pushBackEvent(handler("a"));
  keys.pushBackEvent(handler("b"));
  int id = keys.setEvent(DeviceKeyManager::BACK, handler("c"));
  EXPECT_EQ(keys.getEventInfo(DeviceKeyManager::BACK).stack.size(), 1u);
  wait();
  press();
  EXPECT_EQ(ran, (std::vector<std::string>{"c#" + std::to_string(id)}));
}

TEST_F(DeviceKeyManagerTest, DisableCounterNeverGoesBelowZero) {
  keys.pushBackEvent(handler("a"));
  keys.setBackEnableDispatch(false);
  keys.setBackEnableDispatch(false);
  keys.setBackEnableDispatch(true);
  wait();
  press();
  EXPECT_TRUE(ran.empty()) << "disabled twice, enabled once";
  keys.setBackEnableDispatch(true);
  // If the counter fell to -1, the single disable below would only bring it back to 0 and the last
  // press would run.
  keys.setBackEnableDispatch(true);  // already 0: stays 0
  EXPECT_EQ(keys.getEventInfo(DeviceKeyManager::BACK).disableCount, 0);
  // No new wait is needed: the press dropped while disabled did not restart the guard, so the 851
  // ms waited before it still count.
  press();
  EXPECT_EQ(ran.size(), 1u);
  keys.setBackEnableDispatch(false);
  wait();
  press();
  EXPECT_EQ(ran.size(), 1u) << "one disable after extra enables still disables";
}

TEST_F(DeviceKeyManagerTest, RemoveEventWithResetReEnablesDispatch) {
  keys.setEnableDispatch(DeviceKeyManager::BACK, false);
  keys.setEnableDispatch(DeviceKeyManager::BACK, false);
  keys.pushBackEvent(handler("a"));
  // The flag decides about the counter: false leaves it at 2, true sets it to 0.
  keys.removeEvent(DeviceKeyManager::BACK, false);
  EXPECT_EQ(keys.getEventInfo(DeviceKeyManager::BACK).disableCount, 2);
  keys.removeEvent(DeviceKeyManager::BACK, true);
  EXPECT_EQ(keys.getEventInfo(DeviceKeyManager::BACK).disableCount, 0);
  EXPECT_TRUE(keys.getEventInfo(DeviceKeyManager::BACK).stack.empty());
  int root = 0;
  keys.setRootBackEvent([&root] { ++root; });
  wait();
  press();
  EXPECT_EQ(root, 1);
}

TEST_F(DeviceKeyManagerTest, StopDispatchTimerBlocksForItsTimeThenTheNormalGuardReturns) {
  keys.pushBackEvent(handler("a"));
  wait();
  // The block is measured from this call. At the first press 1500 ms have passed since it, though
  // 2351 since construction, and the press is dropped; at 2001 ms it runs and the guard is 850
  // again.
  keys.stopDispatchTimer(DeviceKeyManager::BACK, 2000);
  clock.advanceMs(1500);
  press();
  EXPECT_TRUE(ran.empty());
  clock.advanceMs(501);
  press();
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(keys.getEventInfo(DeviceKeyManager::BACK).guardMs, 850);
  clock.advanceMs(851);
  press();
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(DeviceKeyManagerTest, HandlerMayRemoveItselfWhileRunning) {
  int id = 0;
  int calls = 0;
  // The handler deletes its own stack entry and pushes another while it runs, so dispatch must not
  // rely on that entry staying in place during the call.
  id = keys.pushBackEvent([&](int own) {
    ++calls;
    keys.deleteBackEvent(own);
    keys.pushBackEvent(handler("next"));
  });
  wait();
  press();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(id, 1);
  wait();
  press();
  EXPECT_EQ(ran, (std::vector<std::string>{"next#2"}));
}

TEST_F(DeviceKeyManagerTest, OnlyTheBackKeyExists) {
  // A value other than BACK has no entry in the manager. Each call must throw rather than quietly
  // create one.
  Key other = static_cast<Key>(1);
  EXPECT_THROW(keys.pushEvent(other, handler("x")), std::out_of_range);
  EXPECT_THROW(keys.popEvent(other), std::out_of_range);
  EXPECT_THROW(keys.deleteEvent(other, 1), std::out_of_range);
  EXPECT_THROW(keys.removeEvent(other, true), std::out_of_range);
  EXPECT_THROW(keys.setEvent(other, handler("x")), std::out_of_range);
  EXPECT_THROW(keys.setRootEvent(other, [] {}), std::out_of_range);
  EXPECT_THROW(keys.setEnableDispatch(other, false), std::out_of_range);
  EXPECT_THROW(keys.stopDispatchTimer(other, 1), std::out_of_range);
  EXPECT_THROW(keys.dispatchKeyDown(other), std::out_of_range);
}

TEST(DeviceKeyManagerInstance, IsOneSharedManager) {
  EXPECT_EQ(&DeviceKeyManager::getInstance(), &DeviceKeyManager::getInstance());
}

}  // namespace
