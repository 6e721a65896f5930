// The open trade: the first loaded trade whose period holds now, both ends included, and its offered
// exchanges.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "data/MasterCacheManager.h"
#include "data/TradeUserData.h"
#include "shop/TradeUtil.h"
#include "support/FixedTimeZone.h"
#include "support/ManualClock.h"
#include "support/TempDatabase.h"
#include "util/DateUtil.h"

namespace {

std::tm date(const char* text) { return DateUtil::convertStrToTmByDefaultFormat(text); }
std::time_t at(const char* text) { return DateUtil::getTime(date(text)); }

Trade trade(const std::string& id, const char* from, const char* to) {
  Trade t;
  t.id = id;
  t.collection_name = "trade_item_" + id;
  t.from = date(from);
  t.to = date(to);
  return t;
}

TradeItem tradeItem(const std::string& id) {
  TradeItem item;
  item.id = id;
  // The id must start with a number, since std::stoi throws otherwise. Id "3" gives 30 coins, so
  // the quantity also tells which exchange was returned.
  item.reward = ItemDefine::createItemReward(ItemDefine::COIN, 10 * std::stoi(id));
  return item;
}

class TradeUtilTest : public JapanTimeTest {
 protected:
  void SetUp() override {
    MasterCacheManager::getInstance()->clear();
    // Trades 2 and 3 overlap from 2025/06/01 to 2025/06/30, so list order decides there, while the
    // years between trades 1 and 2 have nothing open. Changing a period or the order moves the
    // expectations of the tests below.
    MasterCacheManager::getInstance()->tradeVlist = {
        trade("1", "2021/01/01 00:00:00", "2021/12/31 23:59:59"),
        trade("2", "2025/01/01 00:00:00", "2025/06/30 23:59:59"),
        trade("3", "2025/06/01 00:00:00", "2025/12/31 23:59:59"),
    };
  }
  void TearDown() override { MasterCacheManager::getInstance()->clear(); }
};

TEST_F(TradeUtilTest, TheFirstTradeOpenNowIsTheOpenOne) {
  struct Case {
    const char* now;
    const char* open;  // empty for none
  };
  const Case cases[] = {
      {"2020/12/31 23:59:59", ""},
      {"2021/01/01 00:00:00", "1"},  // the start counts
      {"2021/12/31 23:59:59", "1"},  // the end counts
      {"2022/01/01 00:00:00", ""},
      {"2025/06/15 12:00:00", "2"},  // two are open: the first in list order
      {"2025/07/01 00:00:00", "3"},
      {"2037/12/31 23:59:59", ""},
  };
  for (const Case& c : cases) {
    ManualClock clock(at(c.now));
    Trade open;
    // A marker that no trade uses as its id: when nothing is open, it must still be there, which
    // proves that the output argument was left alone.
    open.id = "untouched";
    const bool found = TradeUtil::getOpeningTrade(open);
    // The expected id doubles as the expected result: an empty string stands for false, any other
    // for true.
    EXPECT_EQ(found, *c.open != '\0') << c.now;
    EXPECT_EQ(open.id, found ? c.open : "untouched") << c.now;
    if (found) {
      EXPECT_EQ(open.collection_name, std::string("trade_item_") + c.open) << c.now;
    }
    EXPECT_EQ(TradeUtil::isTradeOpening(), found) << c.now;
  }
}

TEST_F(TradeUtilTest, OpenTradeById) {
  ManualClock clock(at("2025/06/15 12:00:00"));
  EXPECT_FALSE(TradeUtil::isTradeOpening("1"));
  EXPECT_TRUE(TradeUtil::isTradeOpening("2"));
  // Trade 3 counts as open by id although the search for the open trade stops at trade 2 on this
  // date, so the check by id must not go through that search.
  EXPECT_TRUE(TradeUtil::isTradeOpening("3"));
  EXPECT_FALSE(TradeUtil::isTradeOpening("4")) << "no such trade";
  EXPECT_FALSE(TradeUtil::isTradeOpening(""));
}

TEST_F(TradeUtilTest, NoTradesLoadedMeansNoneOpen) {
  ManualClock clock(at("2025/06/15 12:00:00"));
  // The date lies inside two of the fixture's periods, so only the emptied list can make the
  // result false.
  MasterCacheManager::getInstance()->tradeVlist.clear();
  Trade open;
  EXPECT_FALSE(TradeUtil::getOpeningTrade(open));
  EXPECT_FALSE(TradeUtil::isTradeOpening());
}

TEST_F(TradeUtilTest, OfferedExchangesFollowTheRowsAndSkipUnknownOnes) {
  testsupport::TempDatabase database;
  // The exchanges are filed under their trade's id, and only trade 2 gets any.
  MasterCacheManager::getInstance()->tradeItemMap["2"] = {tradeItem("1"), tradeItem("2"), tradeItem("3"),
                                                          tradeItem("4")};
  EXPECT_TRUE(TradeUtil::getOpeningTradeItemVlist("2").empty()) << "no rows yet";

  // Row order differs from the loaded order on purpose, and "9" has no loaded exchange behind it.
  TradeUserData::insertTradeItemUserList("2", {"3", "1", "9", "4"}, true);
  // Loaded like the others, but its row is stored with the flag false, so it must stay out of the
  // result.
  TradeUserData::insertTradeItemUserList("2", {"2"}, false);
  TradeUserData::updateTradeItemUserReceive("2", "4", true);
  TradeUserData::insertTradeItemUserList("3", {"1"}, true);

  std::vector<std::string> ids;
  // The rows 3, 1, 9, 4 lose 9 as unknown and 4 as received, which leaves 3, 1; following the
  // loaded order would give 1, 3.
  for (const TradeItem& item : TradeUtil::getOpeningTradeItemVlist("2")) ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"3", "1"})) << "row order; not offered, received and unknown left out";
  EXPECT_EQ(TradeUtil::getOpeningTradeItemVlist("2").at(0).reward.qty, 30);
  EXPECT_TRUE(TradeUtil::getOpeningTradeItemVlist("3").empty()) << "exchanges of trade 3 are not loaded";
}

}  // namespace
