// House slots, the room snapshot and the special motions over the real build scripts.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "data/HouseUserData.h"
#include "data/SqliteTransaction.h"
#include "support/FixedTimeZone.h"
#include "support/TempDatabase.h"
#include "util/DateUtil.h"

namespace {

using testsupport::queryInt;
using testsupport::TempDatabase;

// Takes texts of the form "2024/07/15 12:34:56"; the result is a local time without a zone of its
// own.
std::tm at(const char* text) { return DateUtil::convertStrToTmByDefaultFormat(text); }

// Same local time, field by field, to the second.
void expectSameTime(const std::tm& got, const std::tm& expected, const std::string& what) {
  // Comparing single fields lets a failure name the one that is off. The weekday and the day of
  // the year are not compared, and the daylight flag has to be exactly 0, so the "unknown" value
  // -1 fails as well.
  EXPECT_EQ(got.tm_year, expected.tm_year) << what;
  EXPECT_EQ(got.tm_mon, expected.tm_mon) << what;
  EXPECT_EQ(got.tm_mday, expected.tm_mday) << what;
  EXPECT_EQ(got.tm_hour, expected.tm_hour) << what;
  EXPECT_EQ(got.tm_min, expected.tm_min) << what;
  EXPECT_EQ(got.tm_sec, expected.tm_sec) << what;
  EXPECT_EQ(got.tm_isdst, 0) << what;
}

// Read as Japan time, nine hours ahead of UTC, the first entry is second 160416060 and the last
// 2147483647. The tests pick entries by index, so a new one belongs at the end.
const char* const kTimes[] = {
    "1975/02/01 01:01:00",  // the first-run finish time of every slot
    "1970/01/01 09:00:00",  // second 0 in Japan
    "2000/02/29 23:59:59",
    "2024/07/15 12:34:56",
    "2038/01/19 12:14:07",  // the last second of 32 bits
};

// The second counts behind kTimes hold only in the zone of JapanTimeTest. Each test gets its own
// database_, so no rows carry over.
class HouseUserDataTest : public JapanTimeTest {
 protected:
  TempDatabase database_;
};

TEST_F(HouseUserDataTest, ActiveSlotsReadBackByPositionAndTime) {
  // The update below only changes a row that exists, so the slots are inserted first. Food and
  // boost are left alone afterwards, to show that updating goods stays within its own row.
  HouseUserData::insertHouseActive(HOUSE_ACTIVE_FOOD, "1", at(kTimes[0]));
  HouseUserData::insertHouseActive(HOUSE_ACTIVE_GOODS, "2", at(kTimes[0]));
  HouseUserData::insertHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST, "0", at(kTimes[0]));

  for (const char* text : kTimes) {
    HouseUserData::updateHouseActive(HOUSE_ACTIVE_GOODS, "5", at(text));
    HouseActive goods = HouseUserData::selectHouseActive(HOUSE_ACTIVE_GOODS);
    EXPECT_EQ(goods.type, HOUSE_ACTIVE_GOODS);
    EXPECT_EQ(goods.id, "5");
    expectSameTime(goods.finish_time, at(text), text);
    // Stored as whole seconds since the epoch.
    EXPECT_EQ(queryInt("select finish_time from house_active where type = 1;"),
              static_cast<long long>(DateUtil::getTime(at(text))))
        << text;
  }

  HouseUserData::HouseActiveMap map = HouseUserData::selectHouseActiveMap();
  ASSERT_EQ(map.size(), 3u);
  // Still the inserted values, after five updates of the goods slot.
  EXPECT_EQ(map.at(HOUSE_ACTIVE_FOOD).id, "1");
  EXPECT_EQ(map.at(HOUSE_ACTIVE_FRIENDLY_BOOST).id, "0");
  expectSameTime(map.at(HOUSE_ACTIVE_FOOD).finish_time, at(kTimes[0]), "food slot");
}

TEST_F(HouseUserDataTest, SlotWithoutARowReadsZeroed) {
  // A missing row is no error. The caller can tell it by the empty id, or by a month day of 0,
  // which no real time has.
  HouseActive none = HouseUserData::selectHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST);
  EXPECT_EQ(none.type, 0);
  EXPECT_EQ(none.id, "");
  const std::tm& t = none.finish_time;
  for (int field : {t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday, t.tm_yday, t.tm_isdst}) {
    EXPECT_EQ(field, 0);
  }
}

TEST_F(HouseUserDataTest, SnapshotIsAlwaysRowOne) {
  for (const char* text : kTimes) {
    // The row is deleted before each insert because it takes the same key each time. The id "7"
    // passed in is not kept: the row is written as "1".
    HouseUserData::deleteHouseSnapshot();
    HouseUserData::insertHouseSnapshot(HouseSnapshot{"7", at(text), 42});
    HouseSnapshot snapshot = HouseUserData::selectHouseSnapshot();
    EXPECT_EQ(snapshot.id, "1");
    EXPECT_EQ(snapshot.servant_frame_count, 42);
    expectSameTime(snapshot.snapshot_time, at(text), text);
  }
  EXPECT_EQ(queryInt("select count(*) from house_snapshot;"), 1);
  HouseUserData::deleteHouseSnapshot();
  EXPECT_EQ(HouseUserData::selectHouseSnapshot().id, "");
}

TEST_F(HouseUserDataTest, SnapshotListsKeepTheirOrderAndFields) {
  // The seq values 2, 0, 1 are out of order on purpose: the list must come back as it was
  // inserted, not sorted by seq. The -5 shows that a negative position survives.
  HouseUserData::insertHouseSnapshotPoo({{2, 10, 20, 5, 1}, {0, 30, 40, 6, 0}, {1, -5, 7, 8, 2}});
  std::vector<HouseSnapshotPoo> poo = HouseUserData::selectHouseSnapshotPooVlist();
  ASSERT_EQ(poo.size(), 3u);
  EXPECT_EQ(poo[0].seq, 2);
  EXPECT_EQ(poo[0].x, 10);
  EXPECT_EQ(poo[0].y, 20);
  EXPECT_EQ(poo[0].friendly, 5);
  EXPECT_EQ(poo[0].bonus, 1);
  EXPECT_EQ(poo[1].seq, 0);
  EXPECT_EQ(poo[2].x, -5);

  // Three rows make two map entries, since id "3" occurs twice and its later row at 9, 9 is left
  // out on reading. The apostrophe in "o'neil" would end an SQL text early if it were not doubled.
  HouseUserData::insertHouseSnapshotGolden(
      {{"3", 100, 200, at(kTimes[3])}, {"o'neil", 1, 2, at(kTimes[2])}, {"3", 9, 9, at(kTimes[0])}});
  HouseUserData::HouseSnapshotGoldenMap golden = HouseUserData::selectHouseSnapshotGoldenMap();
  ASSERT_EQ(golden.size(), 2u);
  EXPECT_EQ(golden.at("3").x, 100);  // the first row of an id
  EXPECT_EQ(golden.at("3").y, 200);
  expectSameTime(golden.at("3").last_effect_time, at(kTimes[3]), "golden");
  expectSameTime(golden.at("o'neil").last_effect_time, at(kTimes[2]), "quoted golden");

  // The map goes from servant id to motion number to row. Of the four rows three remain: motions 1
  // and 2 of "4" and motion 3 of "6".
  HouseUserData::insertHouseSnapshotServant({{"4", 1, 3}, {"4", 2, 5}, {"4", 1, 9}, {"6", 3, 0}});
  HouseUserData::HouseSnapshotServantMap servants = HouseUserData::selectHouseSnapshotServantMap();
  ASSERT_EQ(servants.size(), 2u);
  ASSERT_EQ(servants.at("4").size(), 2u);  // two motions of one servant both survive
  EXPECT_EQ(servants.at("4").at(1).location_type, 3);  // a repeated motion keeps its first row
  EXPECT_EQ(servants.at("4").at(2).location_type, 5);
  EXPECT_EQ(servants.at("6").at(3).motion_no, 3);
}

TEST_F(HouseUserDataTest, SavingAnEmptyRoomLeavesOnlyTheSnapshotRow) {
  // All four tables get a row first, so that the save has something to remove and the empty
  // results below mean more than an untouched table.
  HouseUserData::insertHouseSnapshot(HouseSnapshot{"1", at(kTimes[3]), 1});
  HouseUserData::insertHouseSnapshotPoo({{0, 1, 2, 3, 4}});
  HouseUserData::insertHouseSnapshotGolden({{"1", 1, 2, at(kTimes[3])}});
  HouseUserData::insertHouseSnapshotServant({{"1", 1, 1}});

  {
    // Deletes and inserts share one transaction, so the old room is replaced as a whole at the
    // commit. The block ends the transaction object before the reads begin.
    SqliteTransaction save;
    HouseUserData::deleteHouseSnapshot();
    HouseUserData::deleteHouseSnapshotPoo();
    HouseUserData::deleteHouseSnapshotGolden();
    HouseUserData::deleteHouseSnapshotServant();
    HouseUserData::insertHouseSnapshot(HouseSnapshot{"1", at(kTimes[4]), 2});
    // An SQL values clause needs at least one row, so an empty list has to be handled without
    // sending such a statement.
    HouseUserData::insertHouseSnapshotPoo({});
    HouseUserData::insertHouseSnapshotGolden({});
    HouseUserData::insertHouseSnapshotServant({});
    save.commit();
  }
  EXPECT_EQ(HouseUserData::selectHouseSnapshot().servant_frame_count, 2);
  EXPECT_TRUE(HouseUserData::selectHouseSnapshotPooVlist().empty());
  EXPECT_TRUE(HouseUserData::selectHouseSnapshotGoldenMap().empty());
  EXPECT_TRUE(HouseUserData::selectHouseSnapshotServantMap().empty());
}

TEST_F(HouseUserDataTest, MotionsCountTheirPlaysAndTheirNewMark) {
  HouseUserData::insertHouseMotion("2", true, 0, 0);
  HouseUserData::insertHouseMotion("5", false, 3, 4);
  HouseUserData::insertHouseMotion("it's", true, 0, 0);
  // The numbers are added to the stored ones, not written over them: 3 + 2 taps and 4 + 1
  // automatic plays both end at 5. The row "it's" goes from 0 to 1 tap and keeps its new mark.
  HouseUserData::updateHouseMotionCount("5", 2, 1);
  HouseUserData::updateHouseMotionCount("it's", 1, 0);
  HouseUserData::updateHouseMotionNew("2", false);

  HouseUserData::HouseMotionUserMap all = HouseUserData::selectHouseMotionUserMap();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all.at("5").motion_tap_count, 5);
  EXPECT_EQ(all.at("5").motion_auto_count, 5);
  EXPECT_FALSE(all.at("5").is_new);
  EXPECT_FALSE(all.at("2").is_new);
  EXPECT_TRUE(all.at("it's").is_new);
  EXPECT_EQ(all.at("it's").motion_tap_count, 1);

  // "9" has no row and is simply absent from the result, so three ids give two entries.
  HouseUserData::HouseMotionUserMap some = HouseUserData::selectHouseMotionUserMap({"5", "it's", "9"});
  EXPECT_EQ(some.size(), 2u);
  // An empty list selects nothing, whereas the call without an argument returns every motion.
  EXPECT_TRUE(HouseUserData::selectHouseMotionUserMap(std::vector<std::string>{}).empty());

  HouseUserData::deleteHouseMotion();
  EXPECT_TRUE(HouseUserData::selectHouseMotionUserMap().empty());
}

}  // namespace
