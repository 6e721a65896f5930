// The developer shortcut that completes a player's data: the build when versions are missing, the loading
// chain behind the simulated sign-in and store, and what the fill writes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/MasterCacheManager.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/base/MainThreadQueue.h"
#include "host/ActivityMethods.h"
#include "host/AuthService.h"
#include "host/CloudStore.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "platform/AuthManager.h"
#include "platform/FirestoreManager.h"
#include "platform/MsgManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/title/AppDataMaker.h"
#include "scene/title/TitleDebug.h"
#include "support/EngineTest.h"
#include "support/FixedTimeZone.h"
#include "support/MainThreadWait.h"
#include "support/ManualClock.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"

namespace {

using testsupport::queryInt;
using testsupport::queryTexts;

// Puts compData in front of a simulated Java side, a temporary database and temporary settings.
// The host's answers come from a worker thread and are run through the main thread queue, so tests
// use complete() or settle() before they look at results.
class TitleDebugTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // In worker mode the Java side answers from its own thread, which is why the tests have to
    // wait for it and then drain the queue.
    host::JavaThread::getInstance().setMode(host::JavaThread::Mode::WORKER);
    host::JavaHost& java = host::JavaHost::getInstance();
    java.reset();
    host::registerActivityMethods(java);
    host::CloudStore::getInstance().reset();
    host::CloudStore::getInstance().install(java);
    host::AuthService::getInstance().reset();
    host::AuthService::getInstance().install(java);
    forget();
  }
  void TearDown() override {
    // The worker must be idle before anything is reset. A late answer could otherwise put work
    // into the queue that forget() has just emptied.
    EXPECT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
    forget();
    host::AuthService::getInstance().reset();
    host::CloudStore::getInstance().reset();
    host::JavaHost::getInstance().reset();
    EngineTest::TearDown();
  }

  // Drops pending main thread work and what the managers hold in memory, but leaves the database
  // tables as they are. A test can therefore call this, change a row and run compData again as if
  // the app had just started.
  static void forget() {
    engine::MainThreadQueue::getInstance().clear();
    FirestoreManager::getInstance().reset();
    MasterCacheManager::getInstance()->clear();
    UserManager::getInstance()->reset();
    AuthManager::getInstance().reset();
    MsgManager::getInstance().setMsgMap({});
  }

  static MasterCacheManager& master() { return *MasterCacheManager::getInstance(); }
  static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }
  static void sql(const std::string& statement) { SqliteManager::getInstance()->insertOrUpdate(statement); }

  // Builds the database as the title would, so that it is current.
  static void buildDatabase() { ASSERT_TRUE(title::AppDataMaker::make(nullptr, nullptr)); }

  // Runs compData until `done` has run (or everything has answered); the number of times it ran.
  int complete() {
    int done = 0;
    title::TitleDebug::compData([&done] { ++done; });
    // This wait ends at the first run of the callback. The settle() after it lets later answers
    // run too, so a callback that ran twice is returned as 2 and not hidden.
    EXPECT_TRUE(testsupport::drainMainThreadUntil([&done] { return done > 0; }));
    settle();
    return done;
  }
  // Lets every answer arrive and run.
  static void settle() {
    // An answer handled on the main thread can send the next request to the worker, so one wait
    // and one drain may not reach the end of a chain. The rounds repeat the pair.
    for (int round = 0; round < 5; ++round) {
      EXPECT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
      engine::MainThreadQueue::getInstance().drain();
    }
  }

  static long long qty(ItemDefine::eITEM_TYPE type) {
    // Reads the stored row, so a count changed only in memory would not pass.
    return queryInt("select qty from item_user where type = " + std::to_string(type) + ";");
  }
  static std::map<std::string, long long> badges() {
    std::map<std::string, long long> out;
    // Both queries sort by id, so the entries at the same index belong to the same badge.
    const auto ids = queryTexts("select id from badge_user order by id;");
    const auto counts = queryTexts("select qty from badge_user order by id;");
    for (size_t i = 0; i < ids.size(); ++i) out[ids[i]] = std::stoll(counts[i]);
    return out;
  }
  // The loading chain calls initAuth when it starts, so the number of calls tells how often it was
  // started.
  static size_t initAuthCalls() { return host::JavaHost::getInstance().callsTo("initAuth").size(); }

  ManualClock clock_{1700000000};

 private:
  // Starts without the app's versions applied. Tests that need a current database call
  // buildDatabase() first; the missing-versions test relies on this state.
  testsupport::TempDatabase database_{false};
  testsupport::TempSettings settings_;
  FixedTimeZone zone_;
};

TEST_F(TitleDebugTest, EveryCollectableIsOwnedAndTheCountsTopped) {
  buildDatabase();
  // The badge rows cover each side of the limit: above 999, below it, no row at all, negative, and
  // exactly 999.
  sql("update badge_user set qty = 1000 where id = '1';");
  sql("update badge_user set qty = 5 where id = '2';");
  sql("delete from badge_user where id = '3';");
  sql("update badge_user set qty = -3 where id = '4';");
  sql("update badge_user set qty = 999 where id = '5';");
  // The two numbers are read back below as one, 7 * 100 + 4 = 704, so a change to either of them
  // shows.
  sql("insert into food_user (id, qty, give_count) values ('1', 7, 4);");
  sql("insert into servant_user (id, level, is_favorite) values ('1', 2, 1);");  // owned, no motion rows
  sql("insert into servant_user (id, level, is_favorite) values ('2', 3, 0);");
  // Servant 2 already has motions 1 and 3. The fill must raise these rows and add the ones it
  // lacks without storing a motion twice.
  sql("insert into servant_motion_user (id, motion_no, tap_count, new) values ('2', 1, 4, 0), ('2', 3, 0, 1);");
  sql("update item_user set qty = 123 where type = 0;");
  sql("update item_user set qty = 7 where type = 1;");
  sql("update item_user set qty = 40 where type = 2;");
  sql("update item_user set qty = 2 where type = 3;");

  ASSERT_EQ(complete(), 1);
  EXPECT_EQ(initAuthCalls(), 1u) << "no build ran, so nothing started twice";

  std::map<std::string, long long> want;
  for (const Badge& badge : master().badgeVlist) want[badge.id] = 999;
  want["1"] = 1000;
  EXPECT_EQ(badges(), want) << "raised to 999, a missing row made, 1000 left alone";

  auto ids = [](const auto& list) {
    std::set<std::string> out;
    for (const auto& record : list) out.insert(record.id);
    return out;
  };
  // Results are compared as sets, so row order does not matter. The conditions in the queries are
  // part of the check: a row with another value drops out of the set and its id is then missing.
  auto stored = [](const std::string& sql) {
    const auto rows = queryTexts(sql);
    return std::set<std::string>(rows.begin(), rows.end());
  };
  ASSERT_FALSE(master().albumVlist.empty());
  EXPECT_EQ(stored("select id from album_user where new = 0;"), ids(master().albumVlist));
  EXPECT_EQ(stored("select id from food_user;"), ids(master().foodVlist));
  EXPECT_EQ(queryInt("select qty * 100 + give_count from food_user where id = '1';"), 704) << "an owned food is kept";
  // Counts the foods, apart from the one owned before, that were stored with anything but a
  // quantity of 1 and a give count of 0.
  EXPECT_EQ(queryInt("select count(*) from food_user where id <> '1' and (qty <> 1 or give_count <> 0);"), 0);
  EXPECT_EQ(stored("select id from goods_user where level = 1 and give_count = 0;"), ids(master().goodsVlist));
  EXPECT_EQ(stored("select id from golden_user where level = 1;"), ids(master().goldenVlist));
  EXPECT_EQ(
      stored("select id from house_motion_user where new = 1 and motion_tap_count = 0 and motion_auto_count = 0;"),
      ids(master().houseMotionVlist));

  const int top = master().house.servant_max_level;
  ASSERT_GT(top, 0);
  for (const auto& [id, servant] : master().servantHouseMap) {
    // The starting levels differ, 2 and 3 for the two servants owned before, yet all must end at
    // the master data's top level.
    EXPECT_EQ(queryInt("select level from servant_user where id = '" + id + "';"), top) << id;
    std::vector<std::string> wantMotions;
    for (const ServantHouseMotion& motion : servant.motion_list) {
      wantMotions.push_back(std::to_string(motion.motion_no) + ":1000");
    }
    // Rows are read as text such as "3:1000" and compared as a list, so a doubled motion fails as
    // well as a missing one. The query sorts by motion number, so the master list must be in that
    // order too.
    EXPECT_EQ(queryTexts("select motion_no || ':' || tap_count from servant_motion_user where id = '" + id +
                         "' order by motion_no;"),
              wantMotions)
        << "every motion of servant " << id << " once, tapped 1000 times";
  }
  // Raising the level must not overwrite the favourite flag that was stored before the fill.
  EXPECT_EQ(queryInt("select is_favorite from servant_user where id = '1';"), 1);

  // Coins and medals are added to what was there, so 123 becomes 500123 and 7 becomes 50007.
  // Affection is set instead: the old 40 does not count towards the last level's points.
  EXPECT_EQ(qty(ItemDefine::COIN), 123 + 500000);
  EXPECT_EQ(qty(ItemDefine::MEDAL), 7 + 50000);
  EXPECT_EQ(qty(ItemDefine::FRIENDLY), master().friendlyLevelVlist.back().exp);
  EXPECT_EQ(qty(static_cast<ItemDefine::eITEM_TYPE>(3)), 2) << "other types are left alone";

  // The tutorial flags share one type and are told apart by a number. 0 to 17 are set, and 18 is
  // the first that must stay unset.
  for (int n = 0; n < 18; ++n) {
    EXPECT_TRUE(settings().getBool(UserDefaultManager::TUTORIAL_FINISHED, std::to_string(n))) << n;
  }
  EXPECT_FALSE(settings().getBool(UserDefaultManager::TUTORIAL_FINISHED, "18"));
  for (int key = 500; key <= 508; ++key) {
    EXPECT_TRUE(settings().getBool(static_cast<UserDefaultManager::eTYPE>(key))) << key;
  }
  EXPECT_EQ(settings().getInt(UserDefaultManager::FRIENDLY_LEVEL_PRESENTED),
            static_cast<int>(master().friendlyLevelVlist.size()));
  EXPECT_EQ(settings().getInt(UserDefaultManager::FAVORITE_MAX), 6);
}

TEST_F(TitleDebugTest, AffectionIsWrittenOnlyWhenItDiffersFromTheLastLevel) {
  buildDatabase();
  sql("create table affection_writes (qty integer);");
  // The trigger notes every update of the affection row, even one that stores the same value, so a
  // needless write becomes visible as a row.
  sql("create trigger affection_written after update on item_user when new.type = 2 "
      "begin insert into affection_writes values (new.qty); end;");
  ASSERT_EQ(complete(), 1);  // brings the points to the sample data's last level
  const long long top = qty(ItemDefine::FRIENDLY);
  struct Case {
    const char* name;
    long long offset;  // from the last level's points
    long long writes;
  };
  // The points are brought to the last level from either side: 25 too many are taken away again,
  // and 1000 too few are filled up, each with a single write.
  for (const Case& c : std::vector<Case>{{"at the top", 0, 0}, {"above it", 25, 1}, {"below it", -1000, 1}}) {
    // The managers must forget the previous run before the row is changed, so that the next run
    // starts from the stored points.
    forget();
    sql("update item_user set qty = " + std::to_string(top + c.offset) + " where type = 2;");
    sql("delete from affection_writes;");
    ASSERT_EQ(complete(), 1) << c.name;
    EXPECT_EQ(queryInt("select count(*) from affection_writes;"), c.writes) << c.name;
    EXPECT_EQ(qty(ItemDefine::FRIENDLY), top) << c.name;
  }
}

TEST_F(TitleDebugTest, MissingVersionsAreBuiltFirstAndTheChainRunsOnceAfterTheLastStep) {
  ASSERT_FALSE(title::AppDataMaker::check());
  ASSERT_EQ(complete(), 1);
  EXPECT_TRUE(title::AppDataMaker::check());
  EXPECT_EQ(initAuthCalls(), 1u) << "the chain starts after the final step only";
  EXPECT_EQ(badges().size(), master().badgeVlist.size());
  for (const auto& [id, count] : badges()) EXPECT_EQ(count, 999) << id;
  EXPECT_EQ(qty(ItemDefine::COIN), 30 + 500000) << "the first-run coins, topped up";
}

TEST_F(TitleDebugTest, ACurrentDatabaseIsNotBuiltAgain) {
  buildDatabase();
  // First-run values are written only by a build that applies the first version.
  settings().setLong(UserDefaultManager::START_TIME, 77);
  // 5 differs from the 30 coins of a first run, so the sum of 500005 shows that the stored count
  // was the one topped up.
  sql("update item_user set qty = 5 where type = 0;");
  ASSERT_EQ(complete(), 1);
  EXPECT_EQ(settings().getLong(UserDefaultManager::START_TIME), 77);
  EXPECT_EQ(initAuthCalls(), 1u);
  EXPECT_EQ(qty(ItemDefine::COIN), 5 + 500000);
}

TEST_F(TitleDebugTest, AFailedSignInStopsBeforeAnythingIsLoadedOrWritten) {
  buildDatabase();
  // The sign-in is asked for once and refused, so initAuth is still counted while no read from the
  // store may follow.
  host::AuthService::getInstance().setSignIn("", false);
  int done = 0;
  // Called directly because complete() waits for the callback and fails the test when it does not
  // come.
  title::TitleDebug::compData([&done] { ++done; });
  settle();
  EXPECT_EQ(done, 0);
  EXPECT_EQ(initAuthCalls(), 1u);
  EXPECT_TRUE(host::JavaHost::getInstance().callsTo("getFirestoreData").empty());
  EXPECT_TRUE(host::JavaHost::getInstance().callsTo("getFirestoreDocData").empty());
  // 30 is what the build stored. Had the fill run, there would be 500030.
  EXPECT_EQ(qty(ItemDefine::COIN), 30);
  EXPECT_FALSE(settings().getBool(UserDefaultManager::SERVANT_ENABLED));
}

}  // namespace
