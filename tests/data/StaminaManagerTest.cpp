// The hearts worked out from the stored full time and the clock; spending and forced recovery move the full
// time and store it as decimal text.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "data/StaminaManager.h"
#include "platform/UserDefaultManager.h"
#include "support/ManualClock.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"

namespace {

// Start value of the manual clock, in seconds. The tests write full times as offsets from it, so
// the expected minutes and seconds do not depend on when the tests run.
constexpr std::time_t kNow = 1700000000;

class StaminaManagerTest : public ::testing::Test {
 protected:
  // The manager is a singleton that outlives the fixture, and initialize() reads the setting once.
  // Without the reset, a full time read by an earlier test would stay in force.
  void SetUp() override { stamina().reset(); }
  void TearDown() override { stamina().reset(); }

  static StaminaManager& stamina() { return *StaminaManager::getInstance(); }
  static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }
  static std::string stored() { return settings().getString(UserDefaultManager::STAMINA_FULL_TIME); }

  // Stores a full time `ahead` seconds from now and reads it in.
  static void startFullIn(std::int64_t ahead) {
    settings().setString(UserDefaultManager::STAMINA_FULL_TIME, std::to_string(kNow + ahead));
    stamina().initialize();
  }

  static void expectInfo(int heart, int minute, int second) {
    StaminaManager::StaminaInfo info = stamina().getInfo();
    EXPECT_EQ(info.heart, heart);
    EXPECT_EQ(info.minute, minute);
    EXPECT_EQ(info.second, second);
  }

  // Members are built before SetUp and destroyed after TearDown, so both resets run with the
  // temporary stores and the manual clock in place.
  testsupport::TempDatabase folder_{false};
  testsupport::TempSettings settings_;
  ManualClock clock_{kNow};
};

struct HeartCase {
  std::int64_t ahead;  // full time minus now
  int heart;
  int minute;
  int second;
};

TEST_F(StaminaManagerTest, HeartsAndTimeToTheNextFollowTheFullTime) {
  // Hearts are five less the 240-second periods still to run, rounded up; minute and second are
  // what remains of the running one. With 479 seconds, two periods are unfinished: 3 hearts, and
  // 479 - 240 = 239 seconds, or 3:59. An exact multiple reads 4:00, not 0:00.
  const std::vector<HeartCase> cases = {
      {100, 4, 1, 40},
      {240, 4, 4, 0},   // exactly one heart short: 4:00 to the next
      {241, 3, 0, 1},
      {479, 3, 3, 59},
      {1200, 0, 4, 0},  // all five out
      {1201, 0, 0, 1},  // the clock was set back: never fewer than none
      {5000, 0, 3, 20},
  };
  for (const HeartCase& c : cases) {
    SCOPED_TRACE(c.ahead);
    stamina().reset();
    startFullIn(c.ahead);
    expectInfo(c.heart, c.minute, c.second);
    EXPECT_FALSE(stamina().isAllHeart());
  }
}

TEST_F(StaminaManagerTest, FullTimeNowOrPastOrAbsentMeansAllHearts) {
  for (const std::string& text : {std::to_string(kNow), std::to_string(kNow - 1), std::string(), std::string("x")}) {
    SCOPED_TRACE(text);
    stamina().reset();
    settings().setString(UserDefaultManager::STAMINA_FULL_TIME, text);
    stamina().initialize();
    EXPECT_EQ(stamina().getInfo().heart, StaminaManager::MAX_HEART);
    EXPECT_TRUE(stamina().isAllHeart());
  }
  // The last text tried was "x", so a setting that is no number ends as full time 0.
  EXPECT_EQ(stamina().getFullTime(), 0);
}

TEST_F(StaminaManagerTest, HeartsComeBackAsTimePasses) {
  startFullIn(300);
  expectInfo(3, 1, 0);
  clock_.advanceSeconds(60);
  expectInfo(4, 4, 0);
  clock_.advanceSeconds(239);
  expectInfo(4, 0, 1);
  clock_.advanceSeconds(1);
  EXPECT_TRUE(stamina().isAllHeart());
}

TEST_F(StaminaManagerTest, InitializeReadsTheSettingOnlyOnce) {
  startFullIn(100);
  settings().setString(UserDefaultManager::STAMINA_FULL_TIME, std::to_string(kNow + 1000));
  stamina().initialize();
  EXPECT_EQ(stamina().getFullTime(), kNow + 100);
}

TEST_F(StaminaManagerTest, UseFromFullStartsOnePeriodFromNow) {
  // The full time is 500 seconds past. Adding a period to it would give 260 seconds ago, still
  // full, so the spent heart would cost nothing; the period has to start from now.
  startFullIn(-500);
  stamina().use();
  EXPECT_EQ(stamina().getFullTime(), kNow + 240);
  EXPECT_EQ(stored(), std::to_string(kNow + 240));
  expectInfo(4, 4, 0);
}

TEST_F(StaminaManagerTest, UseWhileRecoveringAddsOnePeriod) {
  startFullIn(100);
  stamina().use();
  // 100 + 240 = 340. The running period keeps its 100 seconds, so spending takes a heart but
  // leaves the 1:40 to the next one as it was.
  EXPECT_EQ(stored(), std::to_string(kNow + 340));
  expectInfo(3, 1, 40);
}

TEST_F(StaminaManagerTest, UseWithoutHeartsThrowsAndStoresNothing) {
  startFullIn(1200);
  EXPECT_THROW(
      {
        try {
          // The inner catch checks the value and rethrows, because EXPECT_THROW sees just the
          // type.
          stamina().use();
        } catch (int code) {
          EXPECT_EQ(code, -1);
          throw;
        }
      },
      int);
  EXPECT_EQ(stored(), std::to_string(kNow + 1200));
}

TEST_F(StaminaManagerTest, ForcedRecoveryGivesHeartsBackUpToFull) {
  startFullIn(700);  // 2 hearts
  stamina().recoveryForce(1);
  // One heart back takes one period off: 700 - 240 = 460.
  EXPECT_EQ(stored(), std::to_string(kNow + 460));
  EXPECT_EQ(stamina().getInfo().heart, 3);

  stamina().recoveryForce(2);  // 3 + 2 reaches full: full from now on
  // 460 - 480 would lie 20 seconds in the past; the stored time stops at now.
  EXPECT_EQ(stored(), std::to_string(kNow));
  EXPECT_TRUE(stamina().isAllHeart());
}

}  // namespace
