// Granting through the user manager: the row of each kind of item, affection points capped at the last
// level, the rewards of every level reached, the flags and limits levels open, the tracking event and the
// level property.
#include "data/UserManagerTest.h"

#include "data/SqliteTransaction.h"

namespace usertest {
namespace {

using Types = UserManager::ItemTypeSet;
using Keys = std::set<int>;

TEST_F(UserManagerTest, EachKindOfItemIsWrittenToItsTable) {
  struct GainCase {
    Item gain;
    const char* query;
    std::vector<std::string> rows;
  };
  // An existing row with a give_count of its own: the grant of 4 has to raise qty from 3 to 7 and
  // leave give_count at 1. Food 9 has no row and gets one with give_count 0.
  sql("insert into food_user values ('2', 3, 1);");
  // The cases share one database, so their order matters. The motion query also returns motion 1,
  // which comes with servant 7 granted in the case before it; moving or removing that case changes
  // the expected rows. For the golden item the granted quantity becomes the level, and a grant of
  // NONE leaves no row behind.
  const std::vector<GainCase> cases = {
      {item(ItemDefine::GOLDEN, 2, "3"), "select id || ',' || level from golden_user;", {"3,2"}},
      {item(ItemDefine::FOOD, 4, "2"), "select id || ',' || qty || ',' || give_count from food_user;", {"2,7,1"}},
      {item(ItemDefine::FOOD, 2, "9"), "select id || ',' || qty || ',' || give_count from food_user where id = '9';",
       {"9,2,0"}},
      {item(ItemDefine::GOODS, 1, "5"), "select id || ',' || level || ',' || give_count from goods_user;", {"5,1,0"}},
      {item(ItemDefine::SERVANT, 1, "7"), "select id || ',' || level from servant_user;", {"7,1"}},
      {item(ItemDefine::SERVANT_MOTION, 1, "7", 3),
       "select id || ',' || motion_no || ',' || tap_count || ',' || new from servant_motion_user;",
       {"7,1,0,1", "7,3,0,1"}},
      {item(ItemDefine::SPECIAL_MOTION, 1, "13"), "select id || ',' || new || ',' || motion_tap_count from "
                                                  "house_motion_user;", {"13,1,0"}},
      {item(ItemDefine::ALBUM, 1, "2"), "select id || ',' || new from album_user;", {"2,1"}},
      {item(ItemDefine::BADGE, 5, "4"), "select qty from badge_user where id = '4';", {"5"}},
      {item(ItemDefine::BADGE, 2, "42"), "select qty from badge_user where id = '42';", {"2"}},
      {item(ItemDefine::COIN, 70), "select qty from item_user where type = 0;", {"100"}},
      {item(ItemDefine::NONE, 5), "select count(*) from item_user where type = 23;", {"0"}},
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE(c.query);
    // The returned set holds the types given as level rewards, not the item granted, so these
    // grants return an empty one.
    EXPECT_TRUE(users().gainItem(c.gain).empty());
    EXPECT_EQ(testsupport::queryTexts(c.query), c.rows);
  }
  EXPECT_EQ(memory(ItemDefine::COIN), 100);
}

// A second grant of something held once changes nothing and fails no statement, so the action that grants
// it (an event's start reward, a draw) still commits.
TEST_F(UserManagerTest, ASecondGrantOfAnItemHeldOnceWritesNothing) {
  struct OwnedCase {
    Item gain;
    const char* query;
    std::vector<std::string> rows;
  };
  // The expected rows are the ones inserted below, chosen to differ from what a first grant
  // writes: level 4 instead of 1, or new 0 instead of 1. A grant that replaced the row would
  // therefore show.
  const std::vector<OwnedCase> cases = {
      {item(ItemDefine::GOLDEN, 1, "3"), "select id || ',' || level from golden_user;", {"3,4"}},
      {item(ItemDefine::GOODS, 1, "5"), "select id || ',' || level from goods_user;", {"5,2"}},
      {item(ItemDefine::SERVANT, 1, "7"), "select id || ',' || motion_no from servant_motion_user;", {"7,1", "7,3"}},
      {item(ItemDefine::SERVANT_MOTION, 1, "7", 3), "select id || ',' || motion_no from servant_motion_user;",
       {"7,1", "7,3"}},
      {item(ItemDefine::SPECIAL_MOTION, 1, "13"), "select id || ',' || new from house_motion_user;", {"13,0"}},
      {item(ItemDefine::ALBUM, 1, "2"), "select id || ',' || new from album_user;", {"2,0"}},
  };
  sql("insert into golden_user values ('3', 4);");
  sql("insert into goods_user values ('5', 2, 0);");
  sql("insert into servant_user values ('7', 2, 0);");
  sql("insert into servant_motion_user values ('7', 1, 0, 0), ('7', 3, 0, 0);");
  sql("insert into house_motion_user values ('13', 0, 0, 0);");
  sql("insert into album_user values ('2', 0);");
  for (const OwnedCase& c : cases) {
    SCOPED_TRACE(c.query);
    // Failures are counted per open transaction. Without one, each statement opens and closes its
    // own connection and the count reads 0 even after a failed insert, so the check below would
    // prove nothing. It also has to come before the commit, which ends the count.
    SqliteTransaction transaction;
    EXPECT_TRUE(users().gainItem(c.gain).empty());
    EXPECT_EQ(SqliteManager::getInstance()->getFailedStatementCount(), 0);
    transaction.commit();
    EXPECT_EQ(testsupport::queryTexts(c.query), c.rows);
  }
}

TEST_F(UserManagerTest, PlainGrantWithoutARowMakesTheRow) {
  sql("delete from item_user where type = 4;");
  // Loading again after the delete takes the type out of memory as well, so the grant starts with
  // neither a row nor an entry and has to create both.
  load();
  int told = 0;
  users().registEvent(ItemDefine::GOODS_TICKET, [&](std::int64_t count) { told = static_cast<int>(count); });
  users().gainItem(item(ItemDefine::GOODS_TICKET, 3));
  EXPECT_EQ(stored(ItemDefine::GOODS_TICKET), 3);
  EXPECT_EQ(memory(ItemDefine::GOODS_TICKET), 3);
  EXPECT_EQ(told, 3);
}

TEST_F(UserManagerTest, PlainGrantWhoseWriteDoesNotLandLeavesMemoryWithTheRow) {
  // raise(ignore) makes SQLite skip the update without an error, so the failure cannot be noticed
  // from the statement's result. Memory has to follow what the row really holds, 30, and not the
  // sum 30 + 10.
  sql("create trigger keep_items before update on item_user begin select raise(ignore); end;");
  users().gainItem(item(ItemDefine::COIN, 10));
  EXPECT_EQ(stored(ItemDefine::COIN), 30);
  EXPECT_EQ(memory(ItemDefine::COIN), 30);
}

TEST_F(UserManagerTest, GrantsInAListAddUp) {
  users().gainItem({item(ItemDefine::COIN, 1), item(ItemDefine::COIN, 2), item(ItemDefine::FOOD, 1, "2"),
                    item(ItemDefine::FOOD, 1, "2")});
  // 30 + 1 + 2: the second grant of a type builds on the first. For food 2 the first grant makes
  // the row and the second has to raise it.
  EXPECT_EQ(stored(ItemDefine::COIN), 33);
  EXPECT_EQ(testsupport::queryInt("select qty from food_user where id = '2';"), 2);
}

struct CapCase {
  std::int64_t before;
  std::int64_t gain;
  std::int64_t after;
};

TEST_F(UserManagerTest, AffectionPointsStopAtTheLastLevel) {
  setLevels({{1, 0}, {2, 10}, {3, 30}, {4, 600}});
  // The last level starts at 600, which is the cap. 500 + 500 is cut to 600, 500 + 99 stays one
  // below it, 500 + 100 lands on it exactly, and from 600 nothing can be added.
  const std::vector<CapCase> cases = {{500, 500, 600}, {500, 99, 599}, {500, 100, 600}, {600, 50, 600}};
  for (const CapCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.gain));
    store(ItemDefine::FRIENDLY, c.before);
    int told = 0;
    users().registEvent(ItemDefine::FRIENDLY, [&](std::int64_t) { ++told; });
    users().gainItem(item(ItemDefine::FRIENDLY, c.gain));
    EXPECT_EQ(stored(ItemDefine::FRIENDLY), c.after);
    EXPECT_EQ(memory(ItemDefine::FRIENDLY), c.after);
    EXPECT_EQ(told, c.after == c.before ? 0 : 1);  // nothing granted: nothing happens
    // The listener refers to this pass's told. Left registered, it would be called in the next
    // pass with a reference to a variable that is gone.
    users().removeAllEvent();
  }
}

TEST_F(UserManagerTest, ReachingTheTopFromFiveSetsTheFlagsOfLevelsTwoAndThreeOnly) {
  // The reward lists go by level, starting at level 1, whose list is empty here. Coins belong to
  // level 2 and food to level 3.
  setRewards({{}, {item(ItemDefine::COIN, 100)}, {item(ItemDefine::FOOD, 3, "2")}});
  store(ItemDefine::FRIENDLY, 5);
  const Types granted = users().gainItem(item(ItemDefine::FRIENDLY, 500));
  EXPECT_EQ(stored(ItemDefine::FRIENDLY), 30);
  EXPECT_EQ(users().getFriendlyInfo().level, 3);
  EXPECT_EQ(granted, (Types{ItemDefine::COIN, ItemDefine::FOOD}));
  // 506 opens at level 2, and 500, 502 and 504 at level 3. The jump crosses both levels, so the
  // flags of both are set in one grant.
  EXPECT_EQ(unlocked(), (Keys{500, 502, 504, 506}));
  EXPECT_EQ(javaCalls("analyzeUserProperty"), (std::vector<std::string>{"\"friendly\"|\"3\""}));
  // At the cap no points are added, so no level is crossed and the rewards are not handed out a
  // second time.
  EXPECT_TRUE(users().gainItem(item(ItemDefine::FRIENDLY, 1)).empty());
}

TEST_F(UserManagerTest, JumpFromTwoToFourGrantsBothLevelsRewardsAndTheirFlags) {
  setLevels({{1, 0}, {2, 10}, {3, 30}, {4, 60}, {5, 100}});
  setRewards({{}, {item(ItemDefine::GOODS_TICKET, 1)}, {item(ItemDefine::COIN, 100)},
              {item(ItemDefine::FOOD, 3, "2"), item(ItemDefine::SERVANT, 1, "4")}, {item(ItemDefine::MEDAL, 9)}});
  store(ItemDefine::FRIENDLY, 10);
  // 10 + 55 = 65 lies between 60 and 100, so levels 3 and 4 are crossed in one step and both lists
  // are granted.
  const Types granted = users().gainItem(item(ItemDefine::FRIENDLY, 55));
  EXPECT_EQ(users().getFriendlyInfo().level, 4);
  EXPECT_EQ(granted, (Types{ItemDefine::COIN, ItemDefine::FOOD, ItemDefine::SERVANT}));
  EXPECT_EQ(stored(ItemDefine::COIN), 130);
  EXPECT_EQ(stored(ItemDefine::GOODS_TICKET), 0);  // level 2 was reached before
  EXPECT_EQ(stored(ItemDefine::MEDAL), 100);       // level 5 is not reached
  EXPECT_EQ(testsupport::queryTexts("select id from servant_user;"), (std::vector<std::string>{"4"}));
  // 506 is missing because it belongs to level 2, where the user already stood: a grant opens just
  // what the crossed levels open, and checkOpen() without arguments catches up on the rest. 501
  // comes with level 4.
  EXPECT_EQ(unlocked(), (Keys{500, 501, 502, 504}));
  // Two levels are crossed but one property is sent, with the level reached at the end.
  EXPECT_EQ(javaCalls("analyzeUserProperty"), (std::vector<std::string>{"\"friendly\"|\"4\""}));
}

TEST_F(UserManagerTest, RewardedAffectionPointsReachFurtherLevels) {
  setLevels({{1, 0}, {2, 10}, {3, 30}, {4, 60}});
  // The reward for level 2 is itself affection points, so granting it runs the level check again
  // inside the first grant. 0 + 10 reaches level 2, the reward makes it 35 and level 3 gives 5
  // coins; level 4 at 60 stays out of reach, so the medals do not move.
  setRewards({{}, {item(ItemDefine::FRIENDLY, 25)}, {item(ItemDefine::COIN, 5)}, {item(ItemDefine::MEDAL, 2)}});
  store(ItemDefine::FRIENDLY, 0);
  const Types granted = users().gainItem(item(ItemDefine::FRIENDLY, 10));  // 10 -> level 2, +25 -> level 3
  EXPECT_EQ(stored(ItemDefine::FRIENDLY), 35);
  // The set includes what the inner grant gave: the coins come from the level reached through the
  // rewarded points.
  EXPECT_EQ(granted, (Types{ItemDefine::FRIENDLY, ItemDefine::COIN}));
  EXPECT_EQ(stored(ItemDefine::COIN), 35);
  EXPECT_EQ(stored(ItemDefine::MEDAL), 100);
  // Both changes report the level finally reached.
  EXPECT_EQ(javaCalls("analyzeUserProperty"),
            (std::vector<std::string>{"\"friendly\"|\"3\"", "\"friendly\"|\"3\""}));
}

TEST_F(UserManagerTest, RewardListShorterThanTheLevelsIsNotReadPastItsEnd) {
  // Six levels but two reward lists: levels 3 to 6 have no list. They grant nothing, yet their
  // flags still open, so a short reward list may not end the walk through the levels early.
  setEvenLevels(6);
  setRewards({{}, {item(ItemDefine::COIN, 1)}});
  store(ItemDefine::FRIENDLY, 0);
  const Types granted = users().gainItem(item(ItemDefine::FRIENDLY, 50));
  EXPECT_EQ(users().getFriendlyInfo().level, 6);
  EXPECT_EQ(granted, (Types{ItemDefine::COIN}));
  EXPECT_EQ(stored(ItemDefine::COIN), 31);
  EXPECT_EQ(unlocked(), (Keys{500, 501, 502, 504, 506, 507}));
}

struct FavoriteCase {
  std::int64_t from;  // points; level = points / 10 + 1
  std::int64_t to;
  int limit;          // settings 23 afterwards (1 before)
};

TEST_F(UserManagerTest, FavouriteLimitRisesWithTheLevelsCrossed) {
  setEvenLevels(80);
  // The limit is set to the value of the highest step crossed, not counted up: 39 -> 40 goes from
  // 1 straight to 4. Steps already passed are not applied again, so 10 -> 24 leaves the 1 put
  // there before the grant, although level 10 stands for 2. Steps show at levels 10, 40 and 55,
  // with 3 reached between 25 and 31 and 6 between 56 and 80.
  const std::vector<FavoriteCase> cases = {
      {0, 80, 1},       // up to level 9
      {80, 90, 2},      // 9 -> 10
      {90, 230, 1},     // 10 -> 24: no limit crossed
      {40, 300, 3},     // 5 -> 31: 2, then 3
      {380, 390, 4},    // 39 -> 40
      {530, 540, 5},    // 54 -> 55
      {0, 790, 6},      // 1 -> 80
  };
  for (const FavoriteCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    // Put back for every case, since the setting would otherwise carry over and hide a grant that
    // wrote nothing.
    settings().setInt(UserDefaultManager::FAVORITE_MAX, 1);
    store(ItemDefine::FRIENDLY, c.from);
    users().gainItem(item(ItemDefine::FRIENDLY, c.to - c.from));
    EXPECT_EQ(settings().getInt(UserDefaultManager::FAVORITE_MAX), c.limit);
  }
}

TEST_F(UserManagerTest, TrackingEventIsSentOnceWhenLevelEightIsReached) {
  setEvenLevels(12);
  store(ItemDefine::FRIENDLY, 60);  // level 7
  // 65 points are still level 7, one grant short of the 70 where level 8 starts.
  users().gainItem(item(ItemDefine::FRIENDLY, 5));
  EXPECT_TRUE(javaCalls("trackingEvent").empty());
  users().gainItem(item(ItemDefine::FRIENDLY, 5));  // level 8
  EXPECT_EQ(javaCalls("trackingEvent"), (std::vector<std::string>{"\"offerwall_ad_traking\""}));
  EXPECT_TRUE(settings().getBool(UserDefaultManager::OFFERWALL_TRACKING_SENT));

  // Two ways to send again are tried: the check made at start while on level 8, and a second
  // crossing after the points were put back to 60. The stored flag has to stop both.
  users().checkOpen();
  store(ItemDefine::FRIENDLY, 60);
  users().gainItem(item(ItemDefine::FRIENDLY, 40));  // crossing 8 again (the flag says it was sent)
  EXPECT_EQ(javaCalls("trackingEvent").size(), 1u);
}

struct StartCase {
  std::int64_t points;
  Keys unlocked;
  // The limit follows from the level alone here, whatever the setting held before.
  int limit;  // settings 23 afterwards (1 before)
  bool tracked;
};

TEST_F(UserManagerTest, CheckOpenAtStartSetsEverythingTheLevelOpens) {
  setEvenLevels(80);
  // With even levels, level = points / 10 + 1. The rows for 60 and 70 points open the same flags
  // and differ just in the tracking event, which belongs to level 8. At 90 points, level 10, flag
  // 505 and limit 2 have been added.
  const std::vector<StartCase> cases = {
      {0, {}, 1, false},
      {10, {506}, 1, false},
      {20, {500, 502, 504, 506}, 1, false},
      {60, {500, 501, 502, 504, 506, 507, 508}, 1, false},
      {70, {500, 501, 502, 504, 506, 507, 508}, 1, true},
      {90, {500, 501, 502, 504, 505, 506, 507, 508}, 2, true},
      {300, {500, 501, 502, 504, 505, 506, 507, 508}, 3, true},
      {790, {500, 501, 502, 504, 505, 506, 507, 508}, 6, true},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.points);
    // The settings and recorded calls are shared by the cases, so flags, sent mark, limit and
    // calls are all cleared first; otherwise a case could pass on what the one before it left.
    for (int key = 500; key <= 508; ++key) settings().setBool(static_cast<UserDefaultManager::eTYPE>(key), false);
    settings().setBool(UserDefaultManager::OFFERWALL_TRACKING_SENT, false);
    settings().setInt(UserDefaultManager::FAVORITE_MAX, 1);
    host::JavaHost::getInstance().clearCalls();
    store(ItemDefine::FRIENDLY, c.points);
    users().checkOpen();
    // Called twice on purpose: the second run finds everything open already and may not send the
    // tracking event again.
    users().checkOpen();
    EXPECT_EQ(unlocked(), c.unlocked);
    EXPECT_EQ(settings().getInt(UserDefaultManager::FAVORITE_MAX), c.limit);
    EXPECT_EQ(javaCalls("trackingEvent").size(), c.tracked ? 1u : 0u);
  }
}

TEST_F(UserManagerTest, CheckOpenHelpersCompareLevels) {
  auto at = [](int level) {
    FriendlyInfo info;
    info.level = level;
    return info;
  };
  int calls = 0;
  auto count = [&] { ++calls; };
  // With one level given, the action runs when that level is at least the bound: 3 passes, 2 does
  // not, so one call.
  UserManager::checkOpen(at(3), 3, count);
  UserManager::checkOpen(at(2), 3, count);
  EXPECT_EQ(calls, 1);
  calls = 0;
  // With a level before and one after, the action runs when the bound lies above the first and not
  // above the second. 2 -> 3 and 1 -> 5 cross 3, the latter while skipping over it; 3 -> 4 and 1
  // -> 2 do not. That makes two calls.
  UserManager::checkOpen(at(2), at(3), 3, count);
  UserManager::checkOpen(at(3), at(4), 3, count);  // already there before
  UserManager::checkOpen(at(1), at(2), 3, count);  // not yet there
  UserManager::checkOpen(at(1), at(5), 3, count);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace usertest
