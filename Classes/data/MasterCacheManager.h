#pragma once
// Every master collection in memory, once the title has loaded it.
//
// Each cache operation loads its collection through its reader the first time (when its member is still
// empty) and answers later calls without reading again. Its callback runs exactly once: within the call
// when the reader's answer comes from the local cache, later on the main thread when it comes from the
// cloud, and at the next main-thread drain when the data were already held (never inside the call).
// A broken document fails its load: from the local cache the reader's -1 passes through to the caller; from
// the cloud the answer is dropped and the callback never runs. Either way the next load reads it again.
//
// Other screens read the members directly; nothing empties them again during the process's life. Main
// thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Album.h"
#include "data/Badge.h"
#include "data/Food.h"
#include "data/FriendlyLevel.h"
#include "data/FriendlyReward.h"
#include "data/GameEvent.h"
#include "data/Golden.h"
#include "data/Goods.h"
#include "data/House.h"
#include "data/HouseMotion.h"
#include "data/Item.h"
#include "data/Raffle.h"
#include "data/ServantDefine.h"
#include "data/ServantHouse.h"
#include "data/Shop.h"
#include "data/StartRecords.h"
#include "data/Trade.h"
#include "scene/album/AlbumMasterInfo.h"

class MasterCacheManager {
 public:
  // What the house scene starts with. The status is 0 normal, 1 maintenance, 2 store update required.
  struct MasterStartData {
    int status = 0;
    std::vector<BroadcastReward> broadcastRewardVlist;
    std::vector<RealGoodsPrReward> realGoodsPrRewardVlist;
    LatestNewsInfo latestNews;
  };

  using Callback = std::function<void()>;

  static MasterCacheManager* getInstance();
  virtual ~MasterCacheManager();

  // Always the empty start record of status 0, handed over at once.
  void initialize(const std::function<void(const MasterStartData&)>& callback);

  void cacheItem(Callback callback);
  void cacheHouse(Callback callback);
  void cacheHouseMotion(Callback callback);
  void cacheFriendlyLevel(Callback callback);
  void cacheFriendlyReward(Callback callback);
  void cacheServantHouse(Callback callback);
  void cacheFood(Callback callback);
  void cacheGoods(Callback callback);
  void cacheGoodsLevel(Callback callback);
  void cacheGolden(Callback callback);
  void cacheGoldenPickup(Callback callback);
  void cacheAlbum(Callback callback);
  void cacheShop(Callback callback);
  void cacheShopStore(Callback callback);
  void cacheBadge(Callback callback);
  void cacheRaffle(Callback callback);
  void cacheRaffleMini(Callback callback);
  void cacheTrade(Callback callback);
  // The exchanges of the trade (from its collection_name), kept under its id.
  void cacheTradeItem(const Trade& trade, Callback callback);
  // Kept sorted by start, earliest first.
  void cacheGameEvent(Callback callback);

  // The first record that matches, in list order; the int -1 when none does.
  Item getItem(ItemDefine::eITEM_TYPE type) const;
  Badge getBadge(const std::string& id) const;
  Badge getBadge(ServantDefine::eSERVANT_TYPE type) const;
  HouseMotion getHouseMotion(const std::string& id) const;
  Food getFoodMast(const std::string& id) const;
  Goods getGoodsMast(const std::string& id) const;
  Golden getGoldenMast(const std::string& id) const;
  ShopStore getShopStore(const std::string& productId) const;
  // std::out_of_range when the id is unknown.
  ServantHouse getServantHouse(const std::string& id) const;

  // The record of a level in the lists indexed by level (level L at index L - 1); null when the list has no
  // entry there, so a short list is never read past its end.
  const FriendlyLevel* findFriendlyLevel(int level) const;
  const FriendlyReward* findFriendlyReward(int level) const;
  const GoodsLevel* findGoodsLevel(int level) const;

  // Whether the given version is newer than the app's: the first of the app's components that differs
  // decides; a component the given text lacks counts as 0.
  bool isNewerVersion(const std::string& version) const;
  bool isSameVersion(const std::string& version) const;
  static bool isNewerVersion(const std::string& appVersion, const std::string& version);

  // Tests only: forgets every collection, as at start.
  void clear();

  std::vector<Item> itemVlist;
  House house;
  std::vector<HouseMotion> houseMotionVlist;
  std::vector<FriendlyLevel> friendlyLevelVlist;
  std::vector<FriendlyReward> friendlyRewardVlist;
  std::map<std::string, ServantHouse> servantHouseMap;
  std::vector<Food> foodVlist;
  std::vector<Goods> goodsVlist;
  std::vector<GoodsLevel> goodsLevelVlist;
  std::vector<Golden> goldenVlist;
  std::vector<GoldenPickup> goldenPickupVlist;
  std::vector<Album> albumVlist;
  std::vector<Shop> shopVlist;
  std::vector<ShopStore> shopStoreVlist;
  std::vector<Badge> badgeVlist;
  std::vector<Raffle> raffleVlist;
  std::vector<Raffle> raffleMiniVlist;
  std::vector<Trade> tradeVlist;
  std::map<std::string, std::vector<TradeItem>> tradeItemMap;
  std::vector<GameEvent> gameEventVlist;
  std::shared_ptr<album::AlbumMasterInfo> albumMasterInfo;

 private:
  MasterCacheManager();
  MasterCacheManager(const MasterCacheManager&) = delete;
  MasterCacheManager& operator=(const MasterCacheManager&) = delete;

  bool _isHouseLoaded = false;
};
