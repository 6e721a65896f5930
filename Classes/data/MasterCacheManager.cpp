/*
 * Fills the in-memory lists from the readers and answers lookups from them. Most cache methods are
 * one call of cacheList with a member and a reader; the house uses a flag and the trade items a
 * key per trade instead. Some loads also pass their records to albumMasterInfo before the callback
 * runs. The lookups read memory only, so the matching cache method has to have finished first;
 * until then they throw or return null.
 */
#include "data/MasterCacheManager.h"

#include <algorithm>

#include "data/AlbumData.h"
#include "data/BadgeData.h"
#include "data/FoodData.h"
#include "data/FriendlyData.h"
#include "data/GameEventData.h"
#include "data/GoldenData.h"
#include "data/GoodsData.h"
#include "data/HouseData.h"
#include "data/ItemData.h"
#include "data/RaffleData.h"
#include "data/ServantData.h"
#include "data/ShopData.h"
#include "data/TradeData.h"
#include "engine/app/Application.h"
#include "engine/base/MainThreadQueue.h"
#include "util/DateUtil.h"
#include "util/StringUtil.h"

namespace {

// Held already: the callback waits for the next main-thread drain, so it never runs inside the call.
void post(MasterCacheManager::Callback callback) {
  // An empty callback is not queued, so callers may pass none when they only want the data loaded.
  if (callback) engine::MainThreadQueue::getInstance().post(std::move(callback));
}

void run(const MasterCacheManager::Callback& callback) {
  if (callback) callback();
}

template <class List, class Match>
typename List::value_type findFirst(const List& list, Match match) {
  auto it = std::find_if(list.begin(), list.end(), match);
  // Also the result when the list has not been loaded yet, since an empty list matches nothing.
  if (it == list.end()) throw -1;
  return *it;
}

template <class List>
const typename List::value_type* atLevel(const List& list, int level) {
  // Levels start at 1: with three records, level 1 gives index 0, level 3 gives index 2, and
  // levels 0 and 4 give null. The test against 1 comes first because a negative level cast to
  // size_t would become huge.
  if (level < 1 || static_cast<size_t>(level) > list.size()) return nullptr;
  // Points into the list itself, so it is valid only until the list is replaced or cleared.
  return &list[static_cast<size_t>(level - 1)];
}

// What a load that updates nothing else does with its new records.
struct KeepOnly {
  template <class List>
  void operator()(const List&) const {}
};

// Loads `held` through select unless it holds records already; after a load, `loaded` sees the new records
// before the callback runs.
template <class List, class Select, class Loaded = KeepOnly>
void cacheList(List& held, Select select, MasterCacheManager::Callback callback, Loaded loaded = Loaded()) {
  // Being empty is the only sign of not being loaded, so a collection that answered with no
  // records is read again on the next call.
  if (!held.empty()) return post(std::move(callback));
  // The member is captured by reference and must outlive a late answer, which holds for members of
  // the singleton. Two calls made before the first answer both read; the second answer replaces
  // the list, and each call still gets its own callback.
  select([&held, loaded, callback = std::move(callback)](List list) {
    held = std::move(list);
    // Runs before the callback, which may therefore rely on whatever this step updates or
    // reorders.
    loaded(held);
    run(callback);
  });
}

}  // namespace

MasterCacheManager* MasterCacheManager::getInstance() {
  // Built on the first call and shared from then on.
  static MasterCacheManager instance;
  return &instance;
}

// The album object exists from the start, because the loads that feed it dereference the pointer
// without a test.
MasterCacheManager::MasterCacheManager() : albumMasterInfo(std::make_shared<album::AlbumMasterInfo>()) {}

MasterCacheManager::~MasterCacheManager() = default;

void MasterCacheManager::initialize(const std::function<void(const MasterStartData&)>& callback) {
  if (callback) callback(MasterStartData());
}

void MasterCacheManager::cacheItem(Callback callback) {
  cacheList(itemVlist, ItemData::selectItem, std::move(callback));
}

void MasterCacheManager::cacheHouse(Callback callback) {
  // A House is a single record with no empty state to test, hence the separate flag.
  if (_isHouseLoaded) return post(std::move(callback));
  HouseData::selectHouse([this, callback = std::move(callback)](House loaded) {
    house = loaded;
    // Set only once the record has arrived, so a load that fails leaves the flag false and the
    // next call tries again.
    _isHouseLoaded = true;
    run(callback);
  });
}

void MasterCacheManager::cacheHouseMotion(Callback callback) {
  // The pointer is looked up through this when the answer arrives, so the records go to the album
  // object that is current then, even if clear has replaced it since the call.
  cacheList(houseMotionVlist, HouseData::selectHouseMotionVlist, std::move(callback),
            [this](const auto& list) { albumMasterInfo->setHouseMotion(list); });
}

void MasterCacheManager::cacheFriendlyLevel(Callback callback) {
  cacheList(friendlyLevelVlist, FriendlyData::selectFriendlyLevel, std::move(callback));
}

void MasterCacheManager::cacheFriendlyReward(Callback callback) {
  cacheList(friendlyRewardVlist, FriendlyData::selectFriendlyReward, std::move(callback),
            [this](const auto& list) { albumMasterInfo->setFriendlyReward(list); });
}

void MasterCacheManager::cacheServantHouse(Callback callback) {
  // The held member is a map here; cacheList needs no more than empty and move assignment from its
  // container.
  cacheList(servantHouseMap, ServantData::selectServantHouse, std::move(callback),
            [this](const auto& list) { albumMasterInfo->setServantHouse(list); });
}

void MasterCacheManager::cacheFood(Callback callback) {
  cacheList(foodVlist, FoodData::selectFood, std::move(callback));
}

void MasterCacheManager::cacheGoods(Callback callback) {
  cacheList(goodsVlist, GoodsData::selectGoods, std::move(callback),
            [this](const auto& list) { albumMasterInfo->setGoods(list); });
}

void MasterCacheManager::cacheGoodsLevel(Callback callback) {
  cacheList(goodsLevelVlist, GoodsData::selectGoodsLevel, std::move(callback));
}

void MasterCacheManager::cacheGolden(Callback callback) {
  cacheList(goldenVlist, GoldenData::selectGolden, std::move(callback));
}

void MasterCacheManager::cacheGoldenPickup(Callback callback) {
  cacheList(goldenPickupVlist, GoldenData::selectGoldenPickup, std::move(callback));
}

void MasterCacheManager::cacheAlbum(Callback callback) {
  cacheList(albumVlist, AlbumData::selectAlbum, std::move(callback),
            [this](const auto& list) { albumMasterInfo->setAlbum(list); });
}

void MasterCacheManager::cacheShop(Callback callback) {
  cacheList(shopVlist, ShopData::selectShop, std::move(callback));
}

void MasterCacheManager::cacheShopStore(Callback callback) {
  cacheList(shopStoreVlist, ShopData::selectShopStore, std::move(callback));
}

void MasterCacheManager::cacheBadge(Callback callback) {
  cacheList(badgeVlist, BadgeData::selectBadge, std::move(callback));
}

void MasterCacheManager::cacheRaffle(Callback callback) {
  cacheList(raffleVlist, RaffleData::selectRaffle, std::move(callback));
}

void MasterCacheManager::cacheRaffleMini(Callback callback) {
  // Mini raffles use the same record type but their own list and reader, so either kind can be
  // loaded without the other.
  cacheList(raffleMiniVlist, RaffleData::selectRaffleMini, std::move(callback));
}

void MasterCacheManager::cacheTrade(Callback callback) {
  cacheList(tradeVlist, TradeData::selectTrade, std::move(callback));
}

void MasterCacheManager::cacheTradeItem(const Trade& trade, Callback callback) {
  // Tests for the key rather than for records, so a trade with an empty list counts as held and is
  // not read again, unlike the lists in cacheList.
  if (tradeItemMap.count(trade.id) != 0) return post(std::move(callback));
  // Copied because the caller's trade may be gone by the time a cloud answer arrives.
  const std::string tradeId = trade.id;
  TradeData::selectTradeItem(trade.collection_name,
                             [this, tradeId, callback = std::move(callback)](std::vector<TradeItem> list) {
                               // Two reads of one trade may both answer; the first stays.
                               tradeItemMap.emplace(tradeId, std::move(list));
                               run(callback);
                             });
}

void MasterCacheManager::cacheGameEvent(Callback callback) {
  // Takes the held list by non-const reference and sorts it in place, so the callback already sees
  // the events in order.
  cacheList(gameEventVlist, GameEventData::selectGameEvent, std::move(callback), [](std::vector<GameEvent>& list) {
    // A std::tm has no ordering of its own, so the starts are compared as times. The stable sort
    // keeps events with equal starts in the order of the answer.
    std::stable_sort(list.begin(), list.end(), [](const GameEvent& a, const GameEvent& b) {
      return DateUtil::getTime(a.from) < DateUtil::getTime(b.from);
    });
  });
}

Item MasterCacheManager::getItem(ItemDefine::eITEM_TYPE type) const {
  // Returns a copy, as the other get methods do, so the result stays usable after the list is
  // replaced.
  return findFirst(itemVlist, [type](const Item& item) { return item.type == type; });
}

Badge MasterCacheManager::getBadge(const std::string& id) const {
  return findFirst(badgeVlist, [&id](const Badge& badge) { return badge.id == id; });
}

Badge MasterCacheManager::getBadge(ServantDefine::eSERVANT_TYPE type) const {
  return findFirst(badgeVlist, [type](const Badge& badge) { return badge.type == type; });
}

HouseMotion MasterCacheManager::getHouseMotion(const std::string& id) const {
  return findFirst(houseMotionVlist, [&id](const HouseMotion& motion) { return motion.id == id; });
}

Food MasterCacheManager::getFoodMast(const std::string& id) const {
  return findFirst(foodVlist, [&id](const Food& food) { return food.id == id; });
}

Goods MasterCacheManager::getGoodsMast(const std::string& id) const {
  return findFirst(goodsVlist, [&id](const Goods& goods) { return goods.id == id; });
}

Golden MasterCacheManager::getGoldenMast(const std::string& id) const {
  return findFirst(goldenVlist, [&id](const Golden& golden) { return golden.id == id; });
}

ShopStore MasterCacheManager::getShopStore(const std::string& productId) const {
  // The id of a store record is the product id.
  return findFirst(shopStoreVlist, [&productId](const ShopStore& store) { return store.id == productId; });
}

ServantHouse MasterCacheManager::getServantHouse(const std::string& id) const { return servantHouseMap.at(id); }

const FriendlyLevel* MasterCacheManager::findFriendlyLevel(int level) const {
  // The level is taken as a position and not compared with the record, so the list has to run from
  // level 1 upwards without gaps.
  return atLevel(friendlyLevelVlist, level);
}

const FriendlyReward* MasterCacheManager::findFriendlyReward(int level) const {
  return atLevel(friendlyRewardVlist, level);
}

const GoodsLevel* MasterCacheManager::findGoodsLevel(int level) const { return atLevel(goodsLevelVlist, level); }

bool MasterCacheManager::isNewerVersion(const std::string& version) const {
  const engine::Application* app = engine::Application::getInstance();
  // Without a running application the answer is false, here and in isSameVersion.
  return app && isNewerVersion(app->getVersion(), version);
}

bool MasterCacheManager::isSameVersion(const std::string& version) const {
  const engine::Application* app = engine::Application::getInstance();
  // Compares the texts, not the numbers: 1.2 and 1.2.0 are different here, although isNewerVersion
  // finds neither newer than the other.
  return app && app->getVersion() == version;
}

bool MasterCacheManager::isNewerVersion(const std::string& appVersion, const std::string& version) {
  const std::vector<std::string> app = StringUtil::split(appVersion, '.');
  const std::vector<std::string> given = StringUtil::split(version, '.');
  for (size_t i = 0; i < app.size(); ++i) {
    const int mine = StringUtil::toInt(app[i]);
    const int theirs = i < given.size() ? StringUtil::toInt(given[i]) : 0;
    // Components are compared as numbers: for app 1.2.0 and given 1.10 the first pair is equal,
    // then 2 < 10 gives true, where a text comparison would put 10 before 2.
    if (mine != theirs) return mine < theirs;
  }
  // Reached when every component of the app's version matched, as with app 1.2.0 and given 1.2.
  return false;
}

void MasterCacheManager::clear() {
  itemVlist.clear();
  house = House();
  // Has to be reset together with the record, or cacheHouse would report the empty house as
  // loaded.
  _isHouseLoaded = false;
  houseMotionVlist.clear();
  friendlyLevelVlist.clear();
  friendlyRewardVlist.clear();
  servantHouseMap.clear();
  foodVlist.clear();
  goodsVlist.clear();
  goodsLevelVlist.clear();
  goldenVlist.clear();
  goldenPickupVlist.clear();
  albumVlist.clear();
  shopVlist.clear();
  shopStoreVlist.clear();
  badgeVlist.clear();
  raffleVlist.clear();
  raffleMiniVlist.clear();
  tradeVlist.clear();
  tradeItemMap.clear();
  gameEventVlist.clear();
  // A new object rather than an emptied one: whoever still shares the old pointer keeps its
  // records.
  albumMasterInfo = std::make_shared<album::AlbumMasterInfo>();
}
