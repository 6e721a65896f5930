// Open game events: an event is open from its start second to its end second, both included, and lists
// keep the master order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MasterCacheManager.h"
#include "scene/house/GameEventUtil.h"
#include "support/FixedTimeZone.h"
#include "support/ManualClock.h"
#include "util/DateUtil.h"

namespace {

// Places event windows at second offsets from one fixed instant and asks GameEventUtil which of
// them are open. A ManualClock holds the current time at kNow and setEvents replaces the list in
// the master cache, so each test controls both inputs and can hit a boundary second exactly.
// TearDown clears the cache because it is shared by the whole process.
constexpr std::time_t kNow = 1700000000;

GameEvent event(const std::string& id, long fromOffset, long toOffset) {
  GameEvent e;
  e.id = id;
  e.from = DateUtil::getTm(kNow + fromOffset);
  e.to = DateUtil::getTm(kNow + toOffset);
  return e;
}

std::vector<std::string> ids(const std::vector<GameEvent>& events) {
  std::vector<std::string> out;
  for (const GameEvent& e : events) out.push_back(e.id);
  return out;
}

class GameEventUtilTest : public JapanTimeTest {
 protected:
  void TearDown() override { MasterCacheManager::getInstance()->clear(); }
  static void setEvents(const std::vector<GameEvent>& events) {
    MasterCacheManager::getInstance()->gameEventVlist = events;
  }
  ManualClock clock_{kNow};
};

TEST_F(GameEventUtilTest, BothEndSecondsCountAsOpen) {
  struct Case {
    long from;
    long to;
    bool open;
  };
  const Case cases[] = {
      {0, 3600, true},     // starts now
      {-3600, 0, true},    // ends now
      {0, 0, true},        // one second long
      {-3600, -1, false},  // ended a second ago
      {1, 3600, false},    // starts in a second
  };
  for (const Case& c : cases) {
    setEvents({event("1", c.from, c.to)});
    EXPECT_EQ(GameEventUtil::getOpeningGameEvent().size(), c.open ? 1u : 0u) << c.from << ".." << c.to;
    EXPECT_EQ(GameEventUtil::isOpeningGameEvent("1"), c.open) << c.from << ".." << c.to;
  }
}

TEST_F(GameEventUtilTest, AnEventEndingNowClosesOneSecondLater) {
  // The window is kNow - 60 to kNow, so it is open in its last second; one second later the time
  // is past the end and both functions must agree that it is closed.
  setEvents({event("1", -60, 0)});
  EXPECT_TRUE(GameEventUtil::isOpeningGameEvent("1"));
  clock_.advanceSeconds(1);
  EXPECT_FALSE(GameEventUtil::isOpeningGameEvent("1"));
  EXPECT_TRUE(GameEventUtil::getOpeningGameEvent().empty());
}

TEST_F(GameEventUtilTest, OpenEventsKeepTheMasterOrderAndTheFirstIsCopied) {
  // At kNow event 1 ended 50 seconds ago and event 4 starts in 10, which leaves 2 and 3.
  setEvents({event("1", -100, -50), event("2", -60, 60), event("3", -10, 10), event("4", 10, 60)});
  EXPECT_EQ(ids(GameEventUtil::getOpeningGameEvent()), (std::vector<std::string>{"2", "3"}));
  GameEvent first;
  ASSERT_TRUE(GameEventUtil::getOpeningGameEvent(first));
  EXPECT_EQ(first.id, "2");
  EXPECT_FALSE(GameEventUtil::isOpeningGameEvent("4"));

  // At a given time.
  const std::tm later = DateUtil::getTm(kNow + 30);
  // Thirty seconds on, event 3 has been over for 20 seconds and event 4 open for 20. The clock
  // still stands at kNow, so the argument alone decides.
  EXPECT_EQ(ids(GameEventUtil::getOpeningGameEvent(later)), (std::vector<std::string>{"2", "4"}));

  setEvents({event("1", -100, -50)});
  GameEvent untouched;
  untouched.id = "kept";
  // With nothing open the out parameter must stay as the caller left it, which the preset id
  // shows.
  EXPECT_FALSE(GameEventUtil::getOpeningGameEvent(untouched));
  EXPECT_EQ(untouched.id, "kept");
}

}  // namespace
