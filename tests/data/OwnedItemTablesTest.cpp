// Items, food, goods, golden, badges and album rows over the real build scripts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/AlbumUserData.h"
#include "data/BadgeUserData.h"
#include "data/FoodUserData.h"
#include "data/GoldenUserData.h"
#include "data/GoodsUserData.h"
#include "data/ItemUserData.h"
#include "data/SqliteManager.h"
#include "support/TempDatabase.h"

namespace {

using testsupport::queryInt;
using testsupport::TempDatabase;

// Ids that would end their literal if they were not quoted safely.
const std::vector<std::string> kAwkwardIds = {"o'clock", "'); delete from food_user; --", "''", "it''s"};

// Runs the owned-row data classes against a database built for the test and reads back what each
// write left behind. Each test gets its own fixture object and so its own database_, which lets it
// count rows from a known start. The tests share one pattern: write through the static calls, then
// select by id or as a map and compare. Gains and uses are checked to change existing rows only,
// while food, goods, golden and album rows must be inserted before an update can match them.
class OwnedItemTablesTest : public ::testing::Test {
 protected:
  TempDatabase database_;
};

TEST_F(OwnedItemTablesTest, ItemQuantitiesChangeOnlyWithinTheirRows) {
  // The coin total is read rather than assumed, so the expected values hold whatever amount the
  // build scripts give.
  const std::int64_t start = ItemUserData::selectItemUser(ItemDefine::COIN).qty;
  struct Case {
    const char* what;
    bool use;
    ItemDefine::eITEM_TYPE type;
    std::int64_t n;
    std::int64_t expected;  // the quantity afterwards
  };
  const std::int64_t big = 5000000000LL;  // beyond 32 bits
  // The cases run in order on the same rows, and each expects what the one before it left. Medals
  // go from 100 to 5000000100, stay there when 5000000101 is asked for, then return to 100. A use
  // larger than the holding changes nothing; it does not clamp to zero.
  const Case cases[] = {
      {"gain", false, ItemDefine::COIN, 20, start + 20},
      {"spend all of it", true, ItemDefine::COIN, start + 20, 0},
      {"spend more than held", true, ItemDefine::COIN, 1, 0},
      {"gain beyond 32 bits", false, ItemDefine::MEDAL, big, 100 + big},
      {"spend more than held by one", true, ItemDefine::MEDAL, 100 + big + 1, 100 + big},
      {"spend some", true, ItemDefine::MEDAL, big, 100},
  };
  // The medal cases are written from a start of 100, so a different seed stops the test here
  // instead of failing case by case.
  ASSERT_EQ(ItemUserData::selectItemUser(ItemDefine::MEDAL).qty, 100);
  for (const Case& c : cases) {
    if (c.use) {
      ItemUserData::updateUseItem(c.type, c.n);
    } else {
      ItemUserData::updateGetItem(c.type, c.n);
    }
    ItemUser row = ItemUserData::selectItemUser(c.type);
    EXPECT_EQ(row.type, c.type) << c.what;
    EXPECT_EQ(row.qty, c.expected) << c.what;
  }
}

TEST_F(OwnedItemTablesTest, TypeWithoutARowStaysWithout) {
  // A gain updates a row but does not create one, so this leaves no trace. The select then returns
  // a default item, whose type NONE tells a missing row from a held quantity of zero.
  ItemUserData::updateGetItem(ItemDefine::GOLDEN, 3);
  ItemUser absent = ItemUserData::selectItemUser(ItemDefine::GOLDEN);
  EXPECT_EQ(absent.qty, 0);
  EXPECT_EQ(absent.type, ItemDefine::NONE);

  ItemUserData::ItemUserMap map = ItemUserData::selectItemUserMap();
  // The build scripts supply 14 item rows. The map holds only types that have a row, so callers
  // must expect a missing key.
  EXPECT_EQ(map.size(), 14u);
  EXPECT_EQ(map.count(ItemDefine::GOLDEN), 0u);
  EXPECT_EQ(map.at(ItemDefine::FRIENDLY_BOOST).qty, 1);
  for (const auto& entry : map) EXPECT_EQ(entry.first, entry.second.type);
}

TEST_F(OwnedItemTablesTest, FoodRowsReadBackByPosition) {
  FoodUserData::insertFoodUser("3", 7, 11);
  // Inserted second, yet first in the map: "12" sorts before "3" because '1' is less than '3'.
  FoodUserData::insertFoodUser("12", 1, 0);
  FoodUser food = FoodUserData::selectFoodUser("3");
  EXPECT_EQ(food.id, "3");
  EXPECT_EQ(food.qty, 7);
  EXPECT_EQ(food.give_count, 11);

  // The short form sets the quantity and leaves give_count at 11; the longer form below sets both.
  FoodUserData::updateFoodUser("3", 6);
  EXPECT_EQ(FoodUserData::selectFoodUser("3").qty, 6);
  EXPECT_EQ(FoodUserData::selectFoodUser("3").give_count, 11);
  FoodUserData::updateFoodUser("3", 5, 12);
  food = FoodUserData::selectFoodUser("3");
  EXPECT_EQ(food.qty, 5);
  EXPECT_EQ(food.give_count, 12);

  FoodUserData::FoodUserMap map = FoodUserData::selectFoodUserMap();
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.begin()->first, "12");  // ids compare as text
  EXPECT_EQ(map.at("12").qty, 1);

  // An id that was not inserted gives a default record, and the empty id is the sign that no row
  // was found.
  FoodUser never = FoodUserData::selectFoodUser("99");
  EXPECT_EQ(never.id, "");
  EXPECT_EQ(never.qty, 0);
  EXPECT_EQ(never.give_count, 0);
}

TEST_F(OwnedItemTablesTest, GoodsAndGoldenRowsReadBackByPosition) {
  // Level and give count start at different values and change to different values, 1 to 3 and 9 to
  // 10, so swapped columns or an update that touched its neighbour would show.
  GoodsUserData::insertGoodsUser("4", 1, 9);
  GoodsUserData::updateGoodsUserForLevel("4", 3);
  GoodsUserData::updateGoodsUserForGive("4", 10);
  GoodsUser goods = GoodsUserData::selectGoodsUser("4");
  EXPECT_EQ(goods.id, "4");
  EXPECT_EQ(goods.level, 3);
  EXPECT_EQ(goods.give_count, 10);
  EXPECT_EQ(GoodsUserData::selectGoodsUserMap().at("4").level, 3);
  EXPECT_EQ(GoodsUserData::selectGoodsUser("5").id, "");

  GoldenUserData::insertGoldenUser("8", 2);
  GoldenUserData::updateGoldenUserForLevel("8", 5);
  GoldenUser golden = GoldenUserData::selectGoldenUser("8");
  EXPECT_EQ(golden.id, "8");
  EXPECT_EQ(golden.level, 5);
  EXPECT_EQ(GoldenUserData::selectGoldenUserMap().size(), 1u);
  EXPECT_EQ(GoldenUserData::selectGoldenUser("9").level, 0);
}

TEST_F(OwnedItemTablesTest, SecondInsertOfAnOwnedIdChangesNothing) {
  FoodUserData::insertFoodUser("1", 2, 0);
  // The second insert carries 9 and 9, but the first row's quantity of 2 stays. Inserting neither
  // overwrites nor adds to an owned food.
  FoodUserData::insertFoodUser("1", 9, 9);
  EXPECT_EQ(FoodUserData::selectFoodUser("1").qty, 2);
  EXPECT_EQ(FoodUserData::selectFoodUserMap().size(), 1u);
}

TEST_F(OwnedItemTablesTest, IdsWithSingleQuotesAreStoredAndMatchedLiterally) {
  for (const std::string& id : kAwkwardIds) {
    // Inserting 2 and then updating to 3 makes both statements count: reading 3 proves that the
    // update found the very id that the insert stored.
    FoodUserData::insertFoodUser(id, 2, 1);
    FoodUserData::updateFoodUser(id, 3);
    EXPECT_EQ(FoodUserData::selectFoodUser(id).id, id);
    EXPECT_EQ(FoodUserData::selectFoodUser(id).qty, 3) << id;

    GoodsUserData::insertGoodsUser(id, 1, 0);
    GoodsUserData::updateGoodsUserForLevel(id, 2);
    EXPECT_EQ(GoodsUserData::selectGoodsUser(id).level, 2) << id;

    GoldenUserData::insertGoldenUser(id, 1);
    GoldenUserData::updateGoldenUserForLevel(id, 4);
    EXPECT_EQ(GoldenUserData::selectGoldenUser(id).level, 4) << id;

    AlbumUserData::insert(id, true);
    AlbumUserData::updateNew(id, false);
    // at() throws if the id list did not match the stored row, so this checks the quoting of the
    // list as well as the mark.
    EXPECT_FALSE(AlbumUserData::selectMap({id}).at(id).is_new) << id;
  }
  EXPECT_EQ(FoodUserData::selectFoodUserMap().size(), kAwkwardIds.size());
  EXPECT_EQ(AlbumUserData::selectMap(kAwkwardIds).size(), kAwkwardIds.size());
  // The quotes matched only their own rows.
  EXPECT_EQ(FoodUserData::selectFoodUser("o").id, "");
  // Asks the table directly. Every row was updated to 3, so another value would mean an update
  // missed its row or hit the wrong one.
  EXPECT_EQ(queryInt("select count(*) from food_user where qty <> 3;"), 0);
}

TEST_F(OwnedItemTablesTest, BadgesChangeOnlyWithinTheirRows) {
  // Badge 2 already has a row holding 0, so the quantity goes 0, 3, still 3 after the refused use
  // of 4, then 0. Using exactly what is held is allowed.
  BadgeUserData::updateGetBadge("2", 3);
  BadgeUserData::updateUseBadge("2", 4);  // more than held
  EXPECT_EQ(BadgeUserData::selectBadgeUser("2").qty, 3);
  BadgeUserData::updateUseBadge("2", 3);
  EXPECT_EQ(BadgeUserData::selectBadgeUser("2").qty, 0);

  BadgeUserData::updateGetBadge("10", 1);  // no such badge row
  EXPECT_EQ(BadgeUserData::selectBadgeUser("10").id, "");
  BadgeUserData::BadgeUserMap map = BadgeUserData::selectBadgeUserMap();
  // The gain for badge 10 added no row, so the nine built ones remain.
  EXPECT_EQ(map.size(), 9u);
  EXPECT_EQ(map.at("9").id, "9");
}

TEST_F(OwnedItemTablesTest, AlbumRowsByIdListAndTheirNewMark) {
  AlbumUserData::insert("1", true);
  AlbumUserData::insert("2", false);
  AlbumUserData::insert("3", true);
  // The album calls here pass only true or false, so SQL is needed to store a 2.
  SqliteManager::getInstance()->insertOrUpdate("update album_user set new = 2 where id = '3';");

  // Id 7 has no row and is left out of the result rather than returned as a default.
  AlbumUserData::AlbumUserMap some = AlbumUserData::selectMap({"1", "3", "7"});
  ASSERT_EQ(some.size(), 2u);
  EXPECT_TRUE(some.at("1").is_new);
  EXPECT_FALSE(some.at("3").is_new);  // only a stored 1 reads as true
  // An empty id list selects nothing, unlike the call without arguments, which returns every row.
  EXPECT_TRUE(AlbumUserData::selectMap({}).empty());

  AlbumUserData::updateNew("1", false);
  EXPECT_FALSE(AlbumUserData::selectMap().at("1").is_new);
  EXPECT_EQ(AlbumUserData::selectMap().size(), 3u);
  AlbumUserData::deleteData();
  EXPECT_TRUE(AlbumUserData::selectMap().empty());
}

}  // namespace
