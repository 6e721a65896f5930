// Servants and their motions, trade items and game events over the real build scripts, and the lists that
// run no statement when they are empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/AlbumUserData.h"
#include "data/GameEventUserData.h"
#include "data/HouseUserData.h"
#include "data/MasterCacheData.h"
#include "data/ServantUserData.h"
#include "data/SqliteManager.h"
#include "data/TradeUserData.h"
#include "support/TempDatabase.h"

namespace {

using testsupport::TempDatabase;

// Checks servants, their motions, trade items and game events by writing rows through the static
// data calls and reading them back singly, as lists and as maps. The fixture gives each test its
// own database_, so sizes and row order depend only on that test's inserts. Lists keep row order
// and repeats, while maps hold one entry per key. The last test stands apart from the fixture: it
// makes the database impossible to open and shows that empty lists return before reaching it.
class ServantTradeEventTablesTest : public ::testing::Test {
 protected:
  TempDatabase database_;
};

TEST_F(ServantTradeEventTablesTest, ServantsReadBackWithLevelAndFavourite) {
  ServantUserData::insertServantUser("3", 1);
  ServantUserData::insertServantUser("10", 1);
  ServantUserData::insertServantUser("it's", 2);
  ServantUserData::updateServantUser("3", 4);
  ServantUserData::updateServantUserFavoriteOn("3");
  ServantUserData::updateServantUserFavoriteOn("it's");
  // Switched on and then off for the quoted id, while "3" stays on and "10" is left alone, so an
  // update that reached other rows would show.
  ServantUserData::updateServantUserFavoriteOff("it's");

  ServantUser three = ServantUserData::selectServantUser("3");
  EXPECT_EQ(three.id, "3");
  EXPECT_EQ(three.level, 4);
  EXPECT_TRUE(three.is_favorite);
  EXPECT_FALSE(ServantUserData::selectServantUser("10").is_favorite);
  EXPECT_EQ(ServantUserData::selectServantUser("it's").level, 2);

  // An unknown servant comes back as a default record with an empty id, not as an error.
  ServantUser never = ServantUserData::selectServantUser("99");
  EXPECT_EQ(never.id, "");
  EXPECT_EQ(never.level, 0);
  EXPECT_FALSE(never.is_favorite);

  EXPECT_EQ(ServantUserData::selectServantUserMap().size(), 3u);
  // The list form returns only ids that have rows, so "99" is absent. "10" comes first because
  // keys compare as text and '1' sorts before 'i'.
  ServantUserData::ServantUserMap some = ServantUserData::selectServantUserMap({"10", "it's", "99"});
  ASSERT_EQ(some.size(), 2u);
  EXPECT_EQ(some.begin()->first, "10");
}

TEST_F(ServantTradeEventTablesTest, MotionsGroupByServantInRowOrder) {
  ServantUserData::insertServantUser("3", 1);
  ServantUserData::insertServantUser("5", 1);
  // The inserts mix two servants and give servant 5 the motions 1, 3, 2. Reading them back in that
  // order shows that rows are not sorted by motion number, and the updates that follow do not move
  // them.
  ServantUserData::insertServantMotionUser("5", 1, 0);
  ServantUserData::insertServantMotionUser("3", 1, 0);
  ServantUserData::insertServantMotionUser("5", 3, 7);
  ServantUserData::insertServantMotionUser("5", 2, 0);
  ServantUserData::updateServantMotionUserTapCount("5", 2, 12);
  ServantUserData::updateServantMotionUserNew("5", 3, false);

  std::vector<ServantMotionUser> five = ServantUserData::selectServantMotionUserVlist("5");
  ASSERT_EQ(five.size(), 3u);
  EXPECT_EQ(five[0].motion_no, 1);
  EXPECT_EQ(five[1].motion_no, 3);
  EXPECT_EQ(five[1].tap_count, 7);
  EXPECT_FALSE(five[1].is_new);
  EXPECT_EQ(five[2].motion_no, 2);
  EXPECT_EQ(five[2].tap_count, 12);
  EXPECT_TRUE(five[2].is_new);  // new on insert
  EXPECT_EQ(five[2].id, "5");

  // This form takes the servants from a map and groups the motions under each id, keeping row
  // order inside each group.
  ServantUserData::ServantMotionUserMap byServants =
      ServantUserData::selectServantMotionUserMap(ServantUserData::selectServantUserMap());
  ASSERT_EQ(byServants.size(), 2u);
  EXPECT_EQ(byServants.at("5").size(), 3u);
  EXPECT_EQ(byServants.at("5")[1].motion_no, 3);
  EXPECT_EQ(byServants.at("3").size(), 1u);

  // Servant 8 has no motions, so it gets no key rather than an empty list. The vector type is
  // spelled out to choose the overload that takes ids instead of the one that takes a servant map.
  ServantUserData::ServantMotionUserMap byIds = ServantUserData::selectServantMotionUserMap(std::vector<std::string>{"3", "8"});
  ASSERT_EQ(byIds.size(), 1u);
  EXPECT_EQ(byIds.at("3")[0].motion_no, 1);
  EXPECT_TRUE(ServantUserData::selectServantMotionUserMap(ServantUserData::ServantUserMap{}).empty());
}

TEST_F(ServantTradeEventTablesTest, TradeItemsOfATradeByOpenAndReceived) {
  // The repeated "a" is stored as two rows. The map below folds them into one key, but the open
  // list returns both.
  TradeUserData::insertTradeItemUserList("1", {"a", "b", "c", "a"}, true);
  TradeUserData::insertTradeItemUserList("1", {"d"}, false);
  TradeUserData::insertTradeItemUserList("2", {"x", "o'er"}, true);
  TradeUserData::insertTradeItemUser("1", "e", true);
  TradeUserData::updateTradeItemUserReceive("1", "b", true);
  TradeUserData::updateTradeItemUserReceive("2", "o'er", true);

  TradeUserData::TradeItemUserMap one = TradeUserData::selectTradeItemUserMap("1");
  ASSERT_EQ(one.size(), 5u);  // the repeated "a" is one key
  EXPECT_EQ(one.at("a").trade_id, "1");
  EXPECT_TRUE(one.at("a").is_open);
  EXPECT_FALSE(one.at("a").is_receive);
  EXPECT_TRUE(one.at("b").is_receive);
  EXPECT_FALSE(one.at("d").is_open);

  std::vector<std::string> open;
  for (const TradeItemUser& row : TradeUserData::selectTradeItemUserOpen("1")) open.push_back(row.trade_item_id);
  // Four entries come from six rows of trade 1, in insert order: "e" was added by the single
  // insert, and the second "a" keeps its place after "c".
  EXPECT_EQ(open, (std::vector<std::string>{"a", "c", "a", "e"}));  // not b (received) nor d (not opened)

  TradeUserData::TradeItemUserMap two = TradeUserData::selectTradeItemUserMap("2");
  ASSERT_EQ(two.size(), 2u);
  EXPECT_TRUE(two.at("o'er").is_receive);
  // Only "x" remains, since the quoted item was marked as received.
  EXPECT_EQ(TradeUserData::selectTradeItemUserOpen("2").size(), 1u);
}

TEST_F(ServantTradeEventTablesTest, TradeMapKeepsTheFirstRowOfAnItem) {
  TradeUserData::insertTradeItemUser("1", "a", false);
  // The later row says open, but the map keeps the earlier one, so inserting again does not change
  // what the map reports for an item.
  TradeUserData::insertTradeItemUser("1", "a", true);
  EXPECT_FALSE(TradeUserData::selectTradeItemUserMap("1").at("a").is_open);
}

TEST_F(ServantTradeEventTablesTest, GameEventsPaidOnce) {
  GameEventUserData::insert("2");
  GameEventUserData::insert("it's");
  // Inserting a paid event again raises no error, and the map still has one entry for it.
  GameEventUserData::insert("2");
  GameEventUserData::GameEventUserMap map = GameEventUserData::selectGameEventUserMap();
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at("it's").id, "it's");
}

// With a database that cannot even be opened, any statement throws 1, so a call that throws nothing ran
// none.
TEST(EmptyLists, RunNoStatement) {
  TempDatabase database(false);
  // A directory at the database path is what keeps the file from being opened.
  std::filesystem::create_directory(database.dbPath());
  // Proves the setup before relying on it: a list with one item does reach the database and
  // throws. Without this, the cases below could pass for the wrong reason.
  ASSERT_THROW(TradeUserData::insertTradeItemUserList("1", {"a"}, true), int);

  struct Case {
    const char* what;
    std::function<void()> call;
  };
  // Where a call has several overloads, the empty vector's type is written out so that the id list
  // form is the one tested. Select cases also expect an empty result, not just the absence of an
  // exception.
  const Case cases[] = {
      {"album rows by ids", [] { EXPECT_TRUE(AlbumUserData::selectMap(std::vector<std::string>{}).empty()); }},
      {"house motions by ids",
       [] { EXPECT_TRUE(HouseUserData::selectHouseMotionUserMap(std::vector<std::string>{}).empty()); }},
      {"poo rows", [] { HouseUserData::insertHouseSnapshotPoo({}); }},
      {"golden rows", [] { HouseUserData::insertHouseSnapshotGolden({}); }},
      {"servant rows", [] { HouseUserData::insertHouseSnapshotServant({}); }},
      {"servants by ids",
       [] { EXPECT_TRUE(ServantUserData::selectServantUserMap(std::vector<std::string>{}).empty()); }},
      {"motions by servant map",
       [] { EXPECT_TRUE(ServantUserData::selectServantMotionUserMap(ServantUserData::ServantUserMap{}).empty()); }},
      {"motions by ids",
       [] { EXPECT_TRUE(ServantUserData::selectServantMotionUserMap(std::vector<std::string>{}).empty()); }},
      {"trade items", [] { TradeUserData::insertTradeItemUserList("1", {}, true); }},
      {"cache collections", [] { MasterCacheData::deleteCollectionList({}); }},
  };
  for (const Case& c : cases) EXPECT_NO_THROW(c.call()) << c.what;
  // After all the calls there is still no database, so none of them created one.
  EXPECT_FALSE(SqliteManager::getInstance()->isExistsDb());
}

}  // namespace
