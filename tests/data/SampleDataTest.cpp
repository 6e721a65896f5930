// The sample data set of host/data/cloud/, served by the simulated store, loads through the master cache
// manager in the title's order without a failure, and its collections agree with each other.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/BadgeDefine.h"
#include "data/MasterCacheManager.h"
#include "data/MasterVersionData.h"
#include "platform/MsgData.h"
#include "shop/TradeUtil.h"
#include "support/ManualClock.h"
#include "support/MasterDataTest.h"
#include "util/DateUtil.h"

namespace {

using testsupport::MasterDataTest;

// Loads the sample collections through MasterCacheManager and checks their sizes, their numbering
// and the ids they use to point at each other. The first two tests set the clock before they call
// loadLikeTheTitle, because which trade and event are open depends on the current time. That
// helper starts the reads and calls deliver() until their callbacks have run; after that the tests
// read the manager's shared lists and maps, plus msgMap_ for the messages. The last test reads the
// master version directly and checks that no cache entry is made.
std::time_t at(const char* date) { return DateUtil::getTime(DateUtil::convertStrToTmByDefaultFormat(date)); }

class SampleDataTest : public MasterDataTest {
 protected:
  // The title's jobs, all started at once; the trade job first loads the open trade's exchanges.
  void loadLikeTheTitle() {
    MasterCacheManager& m = *MasterCacheManager::getInstance();
    int done = 0;
    // Copies of step all refer to the same done, so callbacks that finish in any order add to one
    // count.
    auto step = [&done] { ++done; };
    MsgData::selectMsgMap([this, step](MsgData::MsgMap map) {
      msgMap_ = std::move(map);
      step();
    });
    m.cacheItem(step);
    m.cacheHouse(step);
    m.cacheHouseMotion(step);
    m.cacheFriendlyLevel(step);
    m.cacheFriendlyReward(step);
    m.cacheServantHouse(step);
    m.cacheFood(step);
    m.cacheGoods(step);
    m.cacheGoodsLevel(step);
    m.cacheGolden(step);
    m.cacheGoldenPickup(step);
    m.cacheAlbum(step);
    m.cacheBadge(step);
    m.cacheShop(step);
    m.cacheRaffle(step);
    m.cacheRaffleMini(step);
    // The open trade can be found only once the trades have arrived, so its exchanges are
    // requested inside this callback. Both branches end in exactly one step, which keeps the whole
    // job worth one in the total.
    m.cacheTrade([&m, step] {
      Trade trade;
      if (TradeUtil::getOpeningTrade(trade)) {
        m.cacheTradeItem(trade, step);
      } else {
        step();
      }
    });
    m.cacheGameEvent(step);
    m.cacheShopStore(step);
    // One delivery is not assumed to be enough, since the trade job starts a second read from a
    // callback. The limit of ten rounds makes a job that never reports fail the check below
    // instead of looping forever. The 20 is the message read, the eighteen cache calls other than
    // the trade, and the trade job; adding a job here means raising both numbers.
    for (int round = 0; round < 10 && done < 20; ++round) deliver();
    ASSERT_EQ(done, 20) << "every job reported its data";
  }

  // Kept by the fixture because the messages arrive through a callback; trade reward names are
  // later looked up in it.
  MsgData::MsgMap msgMap_;
};

// Whether a reward's id names a record of its kind.
bool knownId(const MasterCacheManager& m, const ItemDefine::ItemInfo& item) {
  // Works for any list whose records have an id, so the kinds held as lists can share one search.
  auto has = [&item](const auto& list) {
    for (const auto& record : list) {
      if (record.id == item.id) return true;
    }
    return false;
  };
  switch (item.type) {
    case ItemDefine::FOOD: return has(m.foodVlist);
    case ItemDefine::GOODS: return has(m.goodsVlist);
    case ItemDefine::GOLDEN: return has(m.goldenVlist);
    case ItemDefine::SPECIAL_MOTION: return has(m.houseMotionVlist);
    case ItemDefine::ALBUM: return has(m.albumVlist);
    case ItemDefine::BADGE: return has(m.badgeVlist);
    case ItemDefine::SERVANT: return m.servantHouseMap.count(item.id) != 0;
    // A servant motion takes two keys: the id finds the servant, then extraId must equal one of
    // that servant's own motion numbers. A number that exists only on another servant does not
    // count.
    case ItemDefine::SERVANT_MOTION: {
      auto servant = m.servantHouseMap.find(item.id);
      if (servant == m.servantHouseMap.end()) return false;
      for (const ServantHouseMotion& motion : servant->second.motion_list) {
        if (motion.motion_no == item.extraId) return true;
      }
      return false;
    }
    // Kinds without a case above pass unchecked, so a new kind whose id points at a record needs
    // its own case here.
    default: return true;
  }
}

TEST_F(SampleDataTest, LoadsInTheTitlesOrderAndHoldsEnoughToPlay) {
  // Set before loading, because the trade job already asks which trade is open. The open trade and
  // event counts further down rely on the same moment.
  ManualClock clock(at("2026/06/01 12:00:00"));
  loadLikeTheTitle();
  const MasterCacheManager& m = *MasterCacheManager::getInstance();

  EXPECT_FALSE(msgMap_.empty());
  EXPECT_GE(m.foodVlist.size(), 3u);
  EXPECT_GE(m.goodsVlist.size(), 3u);
  EXPECT_GE(m.goldenVlist.size(), 3u);
  EXPECT_GT(m.house.servant_appear_frame, 0);
  EXPECT_FALSE(m.itemVlist.empty());
  EXPECT_FALSE(m.shopVlist.empty());
  EXPECT_FALSE(m.shopStoreVlist.empty());
  EXPECT_FALSE(m.raffleVlist.empty());
  EXPECT_FALSE(m.raffleMiniVlist.empty());
  EXPECT_FALSE(m.goldenPickupVlist.empty());

  // Servants: at least six, of several kinds, each with one to four motions numbered from 1.
  std::set<int> kinds;
  EXPECT_GE(m.servantHouseMap.size(), 6u);
  for (const auto& entry : m.servantHouseMap) {
    const ServantHouse& servant = entry.second;
    kinds.insert(servant.type);
    ASSERT_GE(servant.motion_list.size(), 1u) << servant.id;
    EXPECT_LE(servant.motion_list.size(), 4u) << servant.id;
    for (size_t i = 0; i < servant.motion_list.size(); ++i) {
      // The list order matters as well as the numbers: three motions must be stored as 1, 2, 3,
      // each one above its index.
      EXPECT_EQ(servant.motion_list[i].motion_no, static_cast<int>(i + 1)) << servant.id;
    }
    EXPECT_GT(servant.tap_reward.qty, 0) << servant.id;
  }
  EXPECT_GE(kinds.size(), 3u);

  // Friendly levels 1..100 from exp 0, rising; one reward entry per level, indexed by level.
  ASSERT_EQ(m.friendlyLevelVlist.size(), 100u);
  // Both sizes are asserted first because the loop below dereferences the lookups for levels 1 to
  // 100, and the first entry is read by index.
  ASSERT_EQ(m.friendlyRewardVlist.size(), 100u);
  EXPECT_EQ(m.friendlyLevelVlist[0].exp, 0);
  for (int level = 1; level <= 100; ++level) {
    EXPECT_EQ(m.findFriendlyLevel(level)->level, level);
    EXPECT_EQ(m.findFriendlyReward(level)->level, level);
    if (level > 1) {
      // Strictly greater, so two levels with equal exp fail. Level 1 is left out since it has no
      // level below it.
      EXPECT_GT(m.findFriendlyLevel(level)->exp, m.findFriendlyLevel(level - 1)->exp) << level;
    }
  }
  // Goods levels must also run from 1 without gaps, so that level n sits at index n - 1.
  for (size_t i = 0; i < m.goodsLevelVlist.size(); ++i) {
    EXPECT_EQ(m.goodsLevelVlist[i].level, static_cast<int>(i + 1));
  }

  // One badge per servant kind, under the kind's badge id.
  for (int kind = 0; kind <= 8; ++kind) {
    const auto type = static_cast<ServantDefine::eSERVANT_TYPE>(kind);
    EXPECT_EQ(m.getBadge(type).id, BadgeDefine::convertBadgeId(type)) << kind;
  }

  // One trade and one event open now, and at least one of each closed.
  Trade open;
  ASSERT_TRUE(TradeUtil::getOpeningTrade(open));
  // Loading fetched exchanges for this trade alone, so its id must be a key in the map.
  EXPECT_EQ(m.tradeItemMap.count(open.id), 1u) << "the open trade's exchanges were loaded";
  int openTrades = 0;
  // Each trade is asked by id, and exactly one may answer yes. With at least two trades in the
  // list, that also proves that one is closed.
  for (const Trade& trade : m.tradeVlist) openTrades += TradeUtil::isTradeOpening(trade.id) ? 1 : 0;
  EXPECT_EQ(openTrades, 1);
  EXPECT_GE(m.tradeVlist.size(), 2u);
  int openEvents = 0;
  for (const GameEvent& event : m.gameEventVlist) {
    // Events are counted by comparing their own from and to with the fixed clock, and the size
    // check below then implies a closed one.
    openEvents += DateUtil::isBetweenFromNow(event.from, event.to, true) ? 1 : 0;
  }
  EXPECT_EQ(openEvents, 1);
  EXPECT_GE(m.gameEventVlist.size(), 2u);
}

TEST_F(SampleDataTest, CollectionsReferToEachOther) {
  ManualClock clock(at("2026/06/01 12:00:00"));
  loadLikeTheTitle();
  MasterCacheManager& m = *MasterCacheManager::getInstance();
  Trade open;
  ASSERT_TRUE(TradeUtil::getOpeningTrade(open));
  // Loading covered only the open trade, but the checks below look up every trade in tradeItemMap.
  // No callback is needed, as the deliver() that follows completes the reads before anything is
  // compared.
  for (const Trade& trade : m.tradeVlist) m.cacheTradeItem(trade, nullptr);
  deliver();

  // The getters used with EXPECT_NO_THROW in this test serve as existence checks: a reference
  // passes if the lookup returns without throwing, and the value itself is not examined.
  for (const Food& food : m.foodVlist) EXPECT_NO_THROW(m.getHouseMotion(food.house_motion_id)) << food.id;
  for (const Goods& goods : m.goodsVlist) {
    EXPECT_NO_THROW(m.getHouseMotion(goods.house_motion_id)) << goods.id;
    for (const auto& up : goods.servant_up_specific_list) EXPECT_EQ(m.servantHouseMap.count(up.id), 1u) << goods.id;
    EXPECT_TRUE(knownId(m, goods.put_reward)) << goods.id;
  }
  // The open type decides which collection open_id belongs to. For OPEN_TRADE it is compared with
  // trade ids, the keys of tradeItemMap, not with the ids of single exchanges. Motions of other
  // open types are not checked.
  for (const HouseMotion& motion : m.houseMotionVlist) {
    if (motion.open_type == HouseDefine::OPEN_FOOD) {
      EXPECT_NO_THROW(m.getFoodMast(motion.open_id)) << motion.id;
    }
    if (motion.open_type == HouseDefine::OPEN_GOODS) {
      EXPECT_NO_THROW(m.getGoodsMast(motion.open_id)) << motion.id;
    }
    if (motion.open_type == HouseDefine::OPEN_TRADE) {
      EXPECT_EQ(m.tradeItemMap.count(motion.open_id), 1u) << motion.id;
    }
  }
  for (const Golden& golden : m.goldenVlist) {
    // An empty servant id means that the golden names no servant, so there is nothing to look up.
    if (!golden.servant_id.empty()) {
      EXPECT_EQ(m.servantHouseMap.count(golden.servant_id), 1u) << golden.id;
    }
  }
  for (const Album& album : m.albumVlist) {
    if (album.open_type == "trade") {
      EXPECT_EQ(m.tradeItemMap.count(album.open_id), 1u) << album.id;
    }
  }

  // Every reward names something that exists.
  std::vector<const std::vector<ItemDefine::ItemInfo>*> rewardLists;
  // Pointers avoid copying the lists, but they point into the manager's own collections, so
  // nothing may reload those before the loop below has finished.
  for (const FriendlyReward& reward : m.friendlyRewardVlist) rewardLists.push_back(&reward.reward_vlist);
  for (const Shop& shop : m.shopVlist) rewardLists.push_back(&shop.reward_vlist);
  for (const ShopStore& store : m.shopStoreVlist) rewardLists.push_back(&store.reward_vlist);
  for (const Raffle& raffle : m.raffleVlist) rewardLists.push_back(&raffle.reward_vlist);
  for (const GameEvent& event : m.gameEventVlist) rewardLists.push_back(&event.init.reward_vlist);
  for (const auto* list : rewardLists) {
    for (const ItemDefine::ItemInfo& item : *list) {
      EXPECT_TRUE(knownId(m, item)) << ItemDefine::getItemTypeKey(item.type) << " " << item.id;
      EXPECT_GT(item.qty, 0);
    }
  }

  // Trades: their exchanges open only exchanges of the same trade; names are message ids.
  for (const Trade& trade : m.tradeVlist) {
    // Asserted because at() below throws for a trade whose exchanges were not loaded.
    ASSERT_EQ(m.tradeItemMap.count(trade.id), 1u) << trade.id;
    std::set<std::string> ids;
    // All ids are gathered before any are checked, since an exchange may open one that comes later
    // in the list.
    for (const TradeItem& item : m.tradeItemMap.at(trade.id)) ids.insert(item.id);
    for (const std::string& id : trade.first_trade_item_id_list) EXPECT_EQ(ids.count(id), 1u) << trade.id;
    for (const TradeItem& item : m.tradeItemMap.at(trade.id)) {
      for (const std::string& id : item.open_id_list) EXPECT_EQ(ids.count(id), 1u) << trade.id << "/" << item.id;
      // The reward name is optional; only one that is filled in must be a message key.
      if (!item.reward_item_name.empty()) {
        EXPECT_EQ(msgMap_.count(item.reward_item_name), 1u) << item.id;
      }
      EXPECT_TRUE(knownId(m, item.reward)) << trade.id << "/" << item.id;
    }
  }

  // Events open things that exist.
  for (const GameEvent& event : m.gameEventVlist) {
    // In the event's maps the key is the id of the record concerned, so only the first half of
    // each entry is checked.
    for (const auto& e : event.servant_map) EXPECT_EQ(m.servantHouseMap.count(e.first), 1u) << event.id;
    for (const auto& e : event.golden_map) EXPECT_NO_THROW(m.getGoldenMast(e.first)) << event.id;
    for (const auto& e : event.goods_map) EXPECT_NO_THROW(m.getGoodsMast(e.first)) << event.id;
    for (const auto& e : event.house_motion_map) EXPECT_NO_THROW(m.getHouseMotion(e.first)) << event.id;
    for (const auto& e : event.badge_map) EXPECT_NO_THROW(m.getBadge(e.first)) << event.id;
    for (const auto& e : event.item_map) {
      bool found = false;
      // The items are held as a list here, so the id is searched for one by one; shops below are
      // handled the same way.
      for (const Item& item : m.itemVlist) found = found || item.id == e.first;
      EXPECT_TRUE(found) << event.id << " item " << e.first;
    }
    for (const std::string& id : event.shop_set) {
      bool found = false;
      for (const Shop& shop : m.shopVlist) found = found || shop.id == id;
      EXPECT_TRUE(found) << event.id << " shop " << id;
    }
  }

  // Friendly packs name a food and a number of hours.
  for (const Item& item : m.itemVlist) {
    // The range test depends on the enum order: every type declared between the small and the
    // large pack is treated as a pack.
    if (item.type < ItemDefine::FRIENDLY_PACK_S || item.type > ItemDefine::FRIENDLY_PACK_L) continue;
    // The food id is the part before the colon, so an effect of "3:8" looks up food "3". The colon
    // is asserted first because without one substr would take the whole text as the id.
    const auto colon = item.effect.find(':');
    ASSERT_NE(colon, std::string::npos) << item.id;
    EXPECT_NO_THROW(m.getFoodMast(item.effect.substr(0, colon))) << item.id;
  }

  // Times are 32-bit seconds: every date stays before 2038.
  std::vector<std::tm> dates;
  for (const Trade& trade : m.tradeVlist) dates.insert(dates.end(), {trade.from, trade.to});
  for (const GameEvent& event : m.gameEventVlist) dates.insert(dates.end(), {event.from, event.to});
  for (const GoldenPickup& pickup : m.goldenPickupVlist) dates.insert(dates.end(), {pickup.from, pickup.to});
  for (const std::tm& date : dates) {
    // tm_year counts from 1900, so the accepted values 100 to 137 are the years 2000 to 2037.
    // Signed 32-bit seconds run out in January 2038, so that whole year is excluded.
    EXPECT_GE(date.tm_year, 100);
    EXPECT_LT(date.tm_year, 138);
  }
}

TEST_F(SampleDataTest, MasterVersionIsReadPastTheCacheEveryTime) {
  std::vector<MasterVersion> versions;
  // The same read is made twice, each delivered before the next starts. Two read calls and no
  // cache keys show that the second answer did not come from a stored copy.
  for (int i = 0; i < 2; ++i) {
    MasterVersionData::selectMasterVersion([&](MasterVersion version) { versions.push_back(version); });
    deliver();
  }
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(readCalls().size(), 2u);
  EXPECT_TRUE(cacheKeys().empty());
  EXPECT_EQ(versions[0].ver, 1);
  EXPECT_EQ(versions[0].status, "0");
  // Looks for a real newline character, while the next check looks for the two characters
  // backslash and n, which must be gone from the text.
  EXPECT_NE(versions[0].latest_news.text.find('\n'), std::string::npos) << "line-break marks become line breaks";
  EXPECT_EQ(versions[0].latest_news.text.find("\\n"), std::string::npos);
  // Years count from 1900, so 125 is 2025.
  EXPECT_EQ(versions[0].latest_news.date.tm_year, 125);
}

}  // namespace
