/*
 * Checks a clock shared by the whole process that can be frozen. Constructing a ManualClock puts
 * the static GameClock into manual time, and the end of its scope gives real time back. Wall and
 * steady readings are checked apart, since advancing moves both while setting the wall time moves
 * just one.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "support/ManualClock.h"
#include "util/GameClock.h"

namespace {

using std::chrono::milliseconds;

TEST(GameClock, ManualClockReadsTheSetInstantAndAdvancesBothClocks) {
  ManualClock clock(1700000000);
  EXPECT_TRUE(GameClock::isManual());
  EXPECT_EQ(GameClock::nowSeconds(), 1700000000);
  EXPECT_EQ(GameClock::systemNow().time_since_epoch(), milliseconds(1700000000000LL));

  GameClock::SteadyTime steadyBefore = GameClock::steadyNow();
  clock.advanceMs(1999);
  EXPECT_EQ(GameClock::nowSeconds(), 1700000001);  // whole seconds, rounded down
  EXPECT_EQ(GameClock::systemNow().time_since_epoch(), milliseconds(1700000001999LL));
  EXPECT_EQ(GameClock::steadyNow() - steadyBefore, milliseconds(1999));
}

TEST(GameClock, SettingTheWallClockLeavesTheSteadyClockAlone) {
  ManualClock clock(1700000000);
  GameClock::SteadyTime steady = GameClock::steadyNow();
  clock.setWall(1600000000);
  EXPECT_EQ(GameClock::nowSeconds(), 1600000000);
  EXPECT_EQ(GameClock::steadyNow(), steady);
}

TEST(GameClock, SecondsBeforeTheEpochRoundDown) {
  ManualClock clock(0);
  // One millisecond before the epoch: plain C++ integer division would give -1 / 1000 = 0, so the
  // expected -1 needs rounding towards minus infinity.
  GameClock::setManualMillis(-1);
  EXPECT_EQ(GameClock::nowSeconds(), -1);
}

TEST(GameClock, RealTimeAgainAfterTheTest) {
  { ManualClock clock(5); }
  EXPECT_FALSE(GameClock::isManual());
  EXPECT_GT(GameClock::nowSeconds(), 1600000000);  // the machine's clock, not the frozen 5
}

}  // namespace
