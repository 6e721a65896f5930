// The room snapshot: saved at most once a wall-clock second, at once when forced, in one transaction that
// either writes the whole room or leaves the last one.
#include <gtest/gtest.h>

#include "data/HouseUserData.h"
#include "data/ServantUserData.h"
#include "data/SqliteManager.h"
#include "scene/album/SceneAlbum.h"
#include "scene/house/HouseAlbum.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseParam.h"
#include "scene/house/SceneHouse.h"
#include "support/DatabaseReader.h"
#include "support/HouseTest.h"
#include "support/TempDatabase.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"

namespace {

using testsupport::queryInt;
using testsupport::queryTexts;

// Drives the house frame by frame against a SQLite database and a test clock, then reads the
// snapshot tables back as text. A save is detected through a planted row, which lasts until the
// tables are next rewritten. Tests that need contents write the rows first and rebuild the house,
// so memory and tables start out equal. From there, a clock step of one second followed by a frame
// makes a save due, while further frames in the same second do not. Failures are provoked inside
// the database and judged by rows, save times and log lines together.
class HouseSnapshotTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    settle();
  }

  // A poo row no component knows: a save rewrites the table without it.
  static void putMarker() {
    // Seq 99 lies apart from the 0 and 5 used by furnishRoom, so the planted row cannot be
    // confused with one the house holds.
    HouseSnapshotPoo marker;
    marker.seq = 99;
    HouseUserData::insertHouseSnapshotPoo({marker});
  }
  static bool hasMarker() { return queryInt("select count(*) from house_snapshot_poo where seq = 99;") == 1; }
  static long long savedTime() { return queryInt("select snapshot_time from house_snapshot;"); }

  // A room with two poos, a golden item and two motions of an owned servant, saved just now with counter 37
  // (so no appearance is caught up, and the pool still holds servant "8" of the event's start reward).
  void furnishRoom() {
    ServantUserData::insertServantUser("1", 1);
    ServantUserData::insertServantMotionUser("1", 1, 0);
    ServantUserData::insertServantMotionUser("1", 2, 0);
    HouseSnapshotPoo first;
    first.seq = 0;
    first.x = 256;
    first.y = 329;
    first.friendly = -1;
    first.bonus = 2;
    // Copied from the first, so friendly stays -1 and just seq, position and bonus differ.
    HouseSnapshotPoo second = first;
    second.seq = 5;
    second.x = 429;
    second.y = 695;
    second.bonus = 0;
    HouseSnapshotGolden golden;
    golden.id = "3";
    golden.x = 300;
    golden.y = 500;
    golden.last_effect_time = DateUtil::getTm(launchtest::kNow - 120);
    HouseSnapshotServant one;
    one.id = "1";
    one.motion_no = 1;
    one.location_type = 7;
    // Same servant id with another motion_no: the two rows later share one key in
    // snapshotServantMap, which then holds two entries.
    HouseSnapshotServant two = one;
    two.motion_no = 2;
    two.location_type = 2;
    HouseSnapshot snapshot;
    snapshot.snapshot_time = DateUtil::getTm(launchtest::kNow);
    snapshot.servant_frame_count = 37;
    // The old snapshot goes before the new rows come in, and the rebuild comes last. A house still
    // running on its earlier, empty room would write that room over these rows at its next save.
    HouseUserData::deleteHouseSnapshot();
    HouseUserData::insertHouseSnapshot(snapshot);
    HouseUserData::insertHouseSnapshotPoo({first, second});
    HouseUserData::insertHouseSnapshotGolden({golden});
    HouseUserData::insertHouseSnapshotServant({one, two});
    rebuildHouse();
  }

  // Flattens the saved room into lines that compare with ==; the sort orders keep the result
  // stable between calls. snapshot_time is left out on purpose, since it changes with each
  // successful save while the contents should not. After furnishRoom the last line is "counter
  // 37".
  static std::vector<std::string> room() {
    std::vector<std::string> rows;
    for (const std::string& row : queryTexts("select seq || ',' || x || ',' || y || ',' || friendly || ',' || bonus "
                                             "from house_snapshot_poo order by seq;")) {
      rows.push_back("poo " + row);
    }
    for (const std::string& row :
         queryTexts("select id || ',' || x || ',' || y || ',' || last_effect_time from house_snapshot_golden;")) {
      rows.push_back("golden " + row);
    }
    for (const std::string& row : queryTexts("select id || ',' || motion_no || ',' || location_type "
                                             "from house_snapshot_servant order by id, motion_no;")) {
      rows.push_back("servant " + row);
    }
    rows.push_back("counter " + std::to_string(queryInt("select servant_frame_count from house_snapshot;")));
    return rows;
  }
};

TEST_F(HouseSnapshotTest, SavesOncePerWallClockSecondAndAtOnceWhenForced) {
  // Moves into a fresh second first, as settling the house may already have saved in the current
  // one.
  clock_.advanceSeconds(1);
  frame();
  EXPECT_EQ(savedTime(), GameClock::nowSeconds());
  EXPECT_EQ(DateUtil::getTime(param().snapshot.snapshot_time), GameClock::nowSeconds());

  // Planted after this second's save, so a second save within it would show up as a missing
  // marker.
  putMarker();
  frame(3);
  EXPECT_TRUE(hasMarker()) << "two steps in one second save once";

  clock_.advanceSeconds(1);
  frame();
  EXPECT_FALSE(hasMarker());
  EXPECT_EQ(savedTime(), GameClock::nowSeconds());
  EXPECT_EQ(DateUtil::getTime(controller()->getLastSaveTime()), GameClock::nowSeconds());

  putMarker();
  // No clock step before this call: the second is already used up, and the force flag alone gets
  // the save through.
  controller()->saveSnapshot(true);
  EXPECT_FALSE(hasMarker());
}

// With the clock an hour back, the last save time lies in the future. A check that waited for the
// time to pass it would stay silent for 3600 seconds, so the save must react to a different second
// rather than a later one.
TEST_F(HouseSnapshotTest, AClockSetBackKeepsSavingOnceASecond) {
  clock_.setWall(launchtest::kNow - 3600);
  frame();
  EXPECT_EQ(savedTime(), launchtest::kNow - 3600);
  putMarker();
  frame(2);
  EXPECT_TRUE(hasMarker());
  clock_.advanceSeconds(1);
  frame();
  EXPECT_FALSE(hasMarker());
  EXPECT_EQ(savedTime(), launchtest::kNow - 3599);
}

TEST_F(HouseSnapshotTest, AnEmptyRoomWritesOnlyTheSnapshotRow) {
  clock_.advanceSeconds(1);
  frame();
  EXPECT_EQ(queryTexts("select id from house_snapshot;"), std::vector<std::string>{"1"});
  EXPECT_EQ(queryInt("select count(*) from house_snapshot_poo;"), 0);
  EXPECT_EQ(queryInt("select count(*) from house_snapshot_golden;"), 0);
  EXPECT_EQ(queryInt("select count(*) from house_snapshot_servant;"), 0);
}

TEST_F(HouseSnapshotTest, SavesKeepTheSavedRoomAndTheRecordIsReadBack) {
  furnishRoom();
  const std::vector<std::string> saved = room();
  // Two poos, one golden item, two servant motions and the counter make six. Checking this keeps
  // the later comparison from passing on an empty room.
  ASSERT_EQ(saved.size(), 6u);
  clock_.advanceSeconds(1);
  frame();
  EXPECT_EQ(savedTime(), GameClock::nowSeconds());
  EXPECT_EQ(room(), saved);
  // The in-memory record is checked as well as the tables, because both have to describe the same
  // room after a save.
  EXPECT_EQ(param().snapshotPooVlist.size(), 2u);
  EXPECT_EQ(param().snapshotGoldenMap.count("3"), 1u);
  EXPECT_EQ(param().snapshotServantMap.at("1").size(), 2u);
  EXPECT_EQ(param().snapshot.servant_frame_count, 37);
}

TEST_F(HouseSnapshotTest, AFailingStatementRollsTheWholeSaveBack) {
  furnishRoom();
  const std::vector<std::string> saved = room();
  const long long before = savedTime();
  // In SQLite, raise(abort) undoes the failing statement but leaves the transaction open with its
  // earlier changes. The old poo rows and snapshot time therefore survive only if the save itself
  // rolls back.
  SqliteManager::getInstance()->insertOrUpdate(
      "create trigger no_golden before insert on house_snapshot_golden begin select raise(abort, 'full'); end;");
  clearLog();

  clock_.advanceSeconds(1);
  frame();
  EXPECT_EQ(room(), saved);
  EXPECT_EQ(savedTime(), before);
  // The record in memory must keep the old time too, or it would claim a save that the database
  // does not have.
  EXPECT_EQ(DateUtil::getTime(param().snapshot.snapshot_time), before);
  EXPECT_EQ(param().snapshotPooVlist.size(), 2u);
  EXPECT_EQ(logLines("room snapshot not saved").size(), 1u);
  // A failed attempt uses up its second just as a successful one does, which keeps a lasting fault
  // from filling the log at frame rate.
  frame(3);
  EXPECT_EQ(logLines("room snapshot not saved").size(), 1u) << "tried again in another second, not every step";

  SqliteManager::getInstance()->insertOrUpdate("drop trigger no_golden;");
  clock_.advanceSeconds(1);
  frame();
  EXPECT_EQ(savedTime(), GameClock::nowSeconds());
  EXPECT_EQ(room(), saved);
}

TEST_F(HouseSnapshotTest, AFailedCommitIsLoggedAndTriedAgainTheNextSecond) {
  const std::time_t before = DateUtil::getTime(controller()->getLastSaveTime());
  clearLog();
  {
    // Lives just for this block: the save inside it runs into the open reader, and the closing
    // brace removes the obstacle before the retry.
    testsupport::DatabaseReader reader;
    clock_.advanceSeconds(1);
    frame();
    EXPECT_EQ(logLines("room snapshot not saved").size(), 1u);
    EXPECT_EQ(DateUtil::getTime(controller()->getLastSaveTime()), before);
  }
  EXPECT_EQ(savedTime(), before);
  // The reader is gone and a save could succeed now, yet the second of the failed attempt has not
  // passed.
  frame();
  EXPECT_EQ(DateUtil::getTime(controller()->getLastSaveTime()), before) << "not again within the second";
  clock_.advanceSeconds(1);
  frame();
  EXPECT_EQ(DateUtil::getTime(controller()->getLastSaveTime()), GameClock::nowSeconds());
  EXPECT_EQ(savedTime(), GameClock::nowSeconds());
}

// The rebuild has to notice the gap, log it once and insert a row with id "0" whose finish_time
// equals that of type 0. The repaired slot must not switch the friendly boost on.
TEST_F(HouseSnapshotTest, AMissingActiveSlotIsMadeAsTheFirstRunMakesIt) {
  SqliteManager::getInstance()->insertOrUpdate("delete from house_active where type = 2;");
  clearLog();
  rebuildHouse();
  EXPECT_EQ(logLines("house_active has no row of type 2").size(), 1u);
  EXPECT_EQ(queryTexts("select id from house_active where type = 2;"), std::vector<std::string>{"0"});
  EXPECT_EQ(queryTexts("select finish_time from house_active where type = 2;"),
            queryTexts("select finish_time from house_active where type = 0;"));
  EXPECT_FALSE(param().isFriendlyBoost());
}

TEST_F(HouseSnapshotTest, TheAlbumTripRebuildsTheSavedRoom) {
  furnishRoom();
  clock_.advanceSeconds(1);
  frame();
  const std::vector<std::string> saved = room();
  // Kept for the address comparison below and not dereferenced after the scene change.
  house::SceneHouse* before = house();

  tapSprite(controller()->getAlbum()->getButton());
  ASSERT_TRUE(frameUntil([] { return running<album::SceneAlbum>() != nullptr; }));
  frame(10);
  tapSprite(running<album::SceneAlbum>()->getCloseButton());
  ASSERT_TRUE(frameUntil([] { return house() != nullptr; }));
  enterHouse();
  frame(5);
  EXPECT_NE(house(), before);
  EXPECT_EQ(room(), saved);
  EXPECT_EQ(param().snapshotPooVlist.size(), 2u);
  EXPECT_EQ(param().snapshotServantMap.at("1").size(), 2u);
  // Coming back from the album must not look like a fresh start: no start rewards are listed and
  // no dialog opens.
  EXPECT_TRUE(house()->getData().startData.broadcastRewardVlist.empty());
  EXPECT_TRUE(controller()->isEventCheckEnabled());
  EXPECT_TRUE(openDialogs().empty());
}

}  // namespace
