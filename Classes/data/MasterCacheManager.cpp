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
  if (callback) engine::MainThreadQueue::getInstance().post(std::move(callback));
}

void run(const MasterCacheManager::Callback& callback) {
  if (callback) callback();
}

template <class List, class Match>
typename List::value_type findFirst(const List& list, Match match) {
  auto it = std::find_if(list.begin(), list.end(), match);
  if (it == list.end()) throw -1;
  return *it;
}

template <class List>
const typename List::value_type* atLevel(const List& list, int level) {
  if (level < 1 || static_cast<size_t>(level) > list.size()) return nullptr;
  return &list[static_cast<size_t>(level - 1)];
}

}  // namespace

MasterCacheManager* MasterCacheManager::getInstance() {
  static MasterCacheManager instance;
  return &instance;
}

MasterCacheManager::MasterCacheManager() : albumMasterInfo(std::make_shared<album::AlbumMasterInfo>()) {}

MasterCacheManager::~MasterCacheManager() = default;

void MasterCacheManager::initialize(const std::function<void(const MasterStartData&)>& callback) {
  if (callback) callback(MasterStartData());
}

void MasterCacheManager::cacheItem(Callback callback) {
  if (!itemVlist.empty()) return post(std::move(callback));
  ItemData::selectItem([this, callback = std::move(callback)](std::vector<Item> list) {
    itemVlist = std::move(list);
    run(callback);
  });
}

void MasterCacheManager::cacheHouse(Callback callback) {
  if (_isHouseLoaded) return post(std::move(callback));
  HouseData::selectHouse([this, callback = std::move(callback)](House loaded) {
    house = loaded;
    _isHouseLoaded = true;
    run(callback);
  });
}

void MasterCacheManager::cacheHouseMotion(Callback callback) {
  if (!houseMotionVlist.empty()) return post(std::move(callback));
  HouseData::selectHouseMotionVlist([this, callback = std::move(callback)](std::vector<HouseMotion> list) {
    houseMotionVlist = std::move(list);
    albumMasterInfo->setHouseMotion(houseMotionVlist);
    run(callback);
  });
}

void MasterCacheManager::cacheFriendlyLevel(Callback callback) {
  if (!friendlyLevelVlist.empty()) return post(std::move(callback));
  FriendlyData::selectFriendlyLevel([this, callback = std::move(callback)](std::vector<FriendlyLevel> list) {
    friendlyLevelVlist = std::move(list);
    run(callback);
  });
}

void MasterCacheManager::cacheFriendlyReward(Callback callback) {
  if (!friendlyRewardVlist.empty()) return post(std::move(callback));
  FriendlyData::selectFriendlyReward([this, callback = std::move(callback)](std::vector<FriendlyReward> list) {
    friendlyRewardVlist = std::move(list);
    albumMasterInfo->setFriendlyReward(friendlyRewardVlist);
    run(callback);
  });
}

void MasterCacheManager::cacheServantHouse(Callback callback) {
  if (!servantHouseMap.empty()) return post(std::move(callback));
  ServantData::selectServantHouse([this, callback = std::move(callback)](std::map<std::string, ServantHouse> map) {
    servantHouseMap = std::move(map);
    albumMasterInfo->setServantHouse(servantHouseMap);
    run(callback);
  });
}

void MasterCacheManager::cacheFood(Callback callback) {
  if (!foodVlist.empty()) return post(std::move(callback));
  FoodData::selectFood([this, callback = std::move(callback)](std::vector<Food> list) {
    foodVlist = std::move(list);
    run(callback);
  });
}

void MasterCacheManager::cacheGoods(Callback callback) {
  if (!goodsVlist.empty()) return post(std::move(callback));
  GoodsData::selectGoods([this, callback = std::move(callback)](std::vector<Goods> list) {
    goodsVlist = std::move(list);
    albumMasterInfo->setGoods(goodsVlist);
    run(callback);
  });
}

void MasterCacheManager::cacheGoodsLevel(Callback callback) {
  if (!goodsLevelVlist.empty()) return post(std::move(callback));
  GoodsData::selectGoodsLevel([this, callback = std::move(callback)](std::vector<GoodsLevel> list) {
    goodsLevelVlist = std::move(list);
    run(callback);
  });
}

void MasterCacheManager::cacheGolden(Callback callback) {
  if (!goldenVlist.empty()) return post(std::move(callback));
  GoldenData::selectGolden([this, callback = std::move(callback)](std::vector<Golden> list) {
    goldenVlist = std::move(list);
    run(callback);
  });
}

void MasterCacheManager::cacheGoldenPickup(Callback callback) {
  if (!goldenPickupVlist.empty()) return post(std::move(callback));
  GoldenData::selectGoldenPickup([this, callback = std::move(callback)](std::vector<GoldenPickup> list) {
    goldenPickupVlist = std::move(list);
    run(callback);
  });
}

void MasterCacheManager::cacheAlbum(Callback callback) {
  if (!albumVlist.empty()) return post(std::move(callback));
  AlbumData::selectAlbum([this, callback = std::move(callback)](std::vector<Album> list) {
    albumVlist = std::move(list);
    albumMasterInfo->setAlbum(albumVlist);
    run(callback);
  });
}

void MasterCacheManager::cacheShop(Callback callback) {
  if (!shopVlist.empty()) return post(std::move(callback));
  ShopData::selectShop([this, callback = std::move(callback)](std::vector<Shop> list) {
    shopVlist = std::move(list);
    run(callback);
  });
}

void MasterCacheManager::cacheShopStore(Callback callback) {
  if (!shopStoreVlist.empty()) return post(std::move(callback));
  ShopData::selectShopStore([this, callback = std::move(callback)](std::vector<ShopStore> list) {
    shopStoreVlist = std::move(list);
    run(callback);
  });
}

void MasterCacheManager::cacheBadge(Callback callback) {
  if (!badgeVlist.empty()) return post(std::move(callback));
  BadgeData::selectBadge([this, callback = std::move(callback)](std::vector<Badge> list) {
    badgeVlist = std::move(list);
    run(callback);
  });
}

void MasterCacheManager::cacheRaffle(Callback callback) {
  if (!raffleVlist.empty()) return post(std::move(callback));
  RaffleData::selectRaffle([this, callback = std::move(callback)](std::vector<Raffle> list) {
    raffleVlist = std::move(list);
    run(callback);
  });
}

void MasterCacheManager::cacheRaffleMini(Callback callback) {
  if (!raffleMiniVlist.empty()) return post(std::move(callback));
  RaffleData::selectRaffleMini([this, callback = std::move(callback)](std::vector<Raffle> list) {
    raffleMiniVlist = std::move(list);
    run(callback);
  });
}

void MasterCacheManager::cacheTrade(Callback callback) {
  if (!tradeVlist.empty()) return post(std::move(callback));
  TradeData::selectTrade([this, callback = std::move(callback)](std::vector<Trade> list) {
    tradeVlist = std::move(list);
    run(callback);
  });
}

void MasterCacheManager::cacheTradeItem(const Trade& trade, Callback callback) {
  if (tradeItemMap.count(trade.id) != 0) return post(std::move(callback));
  const std::string tradeId = trade.id;
  TradeData::selectTradeItem(trade.collection_name,
                             [this, tradeId, callback = std::move(callback)](std::vector<TradeItem> list) {
                               // Two reads of one trade may both answer; the first stays.
                               tradeItemMap.emplace(tradeId, std::move(list));
                               run(callback);
                             });
}

void MasterCacheManager::cacheGameEvent(Callback callback) {
  if (!gameEventVlist.empty()) return post(std::move(callback));
  GameEventData::selectGameEvent([this, callback = std::move(callback)](std::vector<GameEvent> list) {
    gameEventVlist = std::move(list);
    std::stable_sort(gameEventVlist.begin(), gameEventVlist.end(), [](const GameEvent& a, const GameEvent& b) {
      return DateUtil::getTime(a.from) < DateUtil::getTime(b.from);
    });
    run(callback);
  });
}

Item MasterCacheManager::getItem(ItemDefine::eITEM_TYPE type) const {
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
  return findFirst(shopStoreVlist, [&productId](const ShopStore& store) { return store.id == productId; });
}

ServantHouse MasterCacheManager::getServantHouse(const std::string& id) const { return servantHouseMap.at(id); }

const FriendlyLevel* MasterCacheManager::findFriendlyLevel(int level) const {
  return atLevel(friendlyLevelVlist, level);
}

const FriendlyReward* MasterCacheManager::findFriendlyReward(int level) const {
  return atLevel(friendlyRewardVlist, level);
}

const GoodsLevel* MasterCacheManager::findGoodsLevel(int level) const { return atLevel(goodsLevelVlist, level); }

bool MasterCacheManager::isNewerVersion(const std::string& version) const {
  const engine::Application* app = engine::Application::getInstance();
  return app && isNewerVersion(app->getVersion(), version);
}

bool MasterCacheManager::isSameVersion(const std::string& version) const {
  const engine::Application* app = engine::Application::getInstance();
  return app && app->getVersion() == version;
}

bool MasterCacheManager::isNewerVersion(const std::string& appVersion, const std::string& version) {
  const std::vector<std::string> app = StringUtil::split(appVersion, '.');
  const std::vector<std::string> given = StringUtil::split(version, '.');
  for (size_t i = 0; i < app.size(); ++i) {
    const int mine = StringUtil::toInt(app[i]);
    const int theirs = i < given.size() ? StringUtil::toInt(given[i]) : 0;
    if (mine != theirs) return mine < theirs;
  }
  return false;
}

void MasterCacheManager::clear() {
  itemVlist.clear();
  house = House();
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
  albumMasterInfo = std::make_shared<album::AlbumMasterInfo>();
}
