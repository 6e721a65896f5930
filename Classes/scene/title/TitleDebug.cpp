/*
 * Fills the local data up to a completed game. The database is built first if a version is
 * missing; then sign-in, the start record, the messages, the user data and the master collections
 * load strictly one after the other, and only then are the rows written. That order matters
 * because the fill functions walk the master lists to learn what a full game holds. The progress
 * lives in function statics, since the answers can arrive after the call has returned.
 */
#include "scene/title/TitleDebug.h"

#include <cstddef>
#include <string>
#include <vector>

#include "data/AlbumUserData.h"
#include "data/BadgeUserData.h"
#include "data/FoodUserData.h"
#include "data/GoldenUserData.h"
#include "data/GoodsUserData.h"
#include "data/HouseUserData.h"
#include "data/ItemUserData.h"
#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"
#include "data/UserManager.h"
#include "platform/AuthManager.h"
#include "platform/MsgManager.h"
#include "platform/PushNotificationManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/TutorialConductor.h"
#include "scene/title/AppDataMaker.h"

namespace title {
namespace {

constexpr int kBadgeCount = 999;
constexpr int kMotionTaps = 1000;
constexpr int kFavoriteMax = 6;

MasterCacheManager& master() { return *MasterCacheManager::getInstance(); }

// An empty id in the selected row means that the badge is not owned yet. Owned badges are topped
// up and not overwritten.
void fillBadges() {
  for (const Badge& badge : master().badgeVlist) {
    const BadgeUser row = BadgeUserData::selectBadgeUser(badge.id);
    if (row.id.empty()) {
      BadgeUserData::insertBadgeUser(badge.id, kBadgeCount);
    } else if (row.qty < kBadgeCount) {
      // The call takes the missing amount: a badge held 40 times gets 959 more. One already at 999
      // or above is left alone.
      BadgeUserData::updateGetBadge(badge.id, kBadgeCount - static_cast<std::int64_t>(row.qty));
    }
  }
}

// Each user table is read once before its loop and only ids without a row are inserted, so what
// the player owns keeps its counts and a second run adds nothing.
void fillCollections() {
  const AlbumUserData::AlbumUserMap albums = AlbumUserData::selectMap();
  for (const Album& album : master().albumVlist) {
    if (!albums.count(album.id)) AlbumUserData::insert(album.id, false);
  }
  const FoodUserData::FoodUserMap foods = FoodUserData::selectFoodUserMap();
  for (const Food& food : master().foodVlist) {
    if (!foods.count(food.id)) FoodUserData::insertFoodUser(food.id, 1, 0);
  }
  const GoodsUserData::GoodsUserMap goods = GoodsUserData::selectGoodsUserMap();
  for (const Goods& item : master().goodsVlist) {
    if (!goods.count(item.id)) GoodsUserData::insertGoodsUser(item.id, 1, 0);
  }
  const GoldenUserData::GoldenUserMap goldens = GoldenUserData::selectGoldenUserMap();
  for (const Golden& golden : master().goldenVlist) {
    if (!goldens.count(golden.id)) GoldenUserData::insertGoldenUser(golden.id, 1);
  }
  const HouseUserData::HouseMotionUserMap motions = HouseUserData::selectHouseMotionUserMap();
  for (const HouseMotion& motion : master().houseMotionVlist) {
    if (!motions.count(motion.id)) HouseUserData::insertHouseMotion(motion.id, true, 0, 0);
  }
}

bool hasMotion(const std::vector<ServantMotionUser>& rows, int motionNo) {
  for (const ServantMotionUser& row : rows) {
    if (row.motion_no == motionNo) return true;
  }
  return false;
}

// Servants not owned yet are inserted with every motion; owned ones are raised to the top level
// and their motions matched one by one.
void fillServants() {
  const int maxLevel = master().house.servant_max_level;
  // Both maps are snapshots from before the inserts, so a servant added in the loop still counts
  // as new and has no entry in the motion map.
  const ServantUserData::ServantUserMap owned = ServantUserData::selectServantUserMap();
  const ServantUserData::ServantMotionUserMap ownedMotions = ServantUserData::selectServantMotionUserMap(owned);
  for (const auto& [id, servant] : master().servantHouseMap) {
    if (!owned.count(id)) {
      ServantUserData::insertServantUser(id, maxLevel);
      for (const ServantHouseMotion& motion : servant.motion_list) {
        ServantUserData::insertServantMotionUser(id, motion.motion_no, kMotionTaps);
      }
      continue;
    }
    ServantUserData::updateServantUser(id, maxLevel);
    // A servant owned without motion rows gets them all.
    static const std::vector<ServantMotionUser> kNone;
    auto found = ownedMotions.find(id);
    // The empty list is static so that the reference has something to bind to without copying the
    // rows.
    const std::vector<ServantMotionUser>& rows = found == ownedMotions.end() ? kNone : found->second;
    // With rows for motions 1 and 3 out of three, 1 and 3 are updated and 2 is inserted.
    for (const ServantHouseMotion& motion : servant.motion_list) {
      // By motion number, so that motions unlocked out of order are neither doubled nor missed.
      if (hasMotion(rows, motion.motion_no)) {
        ServantUserData::updateServantMotionUserTapCount(id, motion.motion_no, kMotionTaps);
      } else {
        ServantUserData::insertServantMotionUser(id, motion.motion_no, kMotionTaps);
      }
    }
  }
}

void fillItems() {
  // Walks the rows that exist, so an item type without a row is not created here.
  for (const auto& [type, row] : ItemUserData::selectItemUserMap()) {
    switch (type) {
      case ItemDefine::COIN:
        // A fixed amount whatever the row holds, unlike the affection points below, which are
        // brought to a target.
        ItemUserData::updateGetItem(type, 500000);
        break;
      case ItemDefine::MEDAL:
        ItemUserData::updateGetItem(type, 50000);
        break;
      case ItemDefine::FRIENDLY: {
        // Calling back() on an empty list is undefined, so without levels the points stay as they
        // are.
        if (master().friendlyLevelVlist.empty()) break;
        // Takes the last entry as the highest level, which relies on the list being in ascending
        // order. With 12000 there and 4500 held, 7500 is passed on.
        const std::int64_t top = master().friendlyLevelVlist.back().exp;
        if (top != row.qty) ItemUserData::updateGetItem(type, top - row.qty);
        break;
      }
      default:
        break;
    }
  }
}

void fillSettings() {
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  for (UserDefaultManager::eTYPE key :
       {UserDefaultManager::UNLOCK_DAILY_MEDAL, UserDefaultManager::UNLOCK_POO, UserDefaultManager::UNLOCK_TV,
        UserDefaultManager::UNLOCK_LEVEL_3, UserDefaultManager::UNLOCK_GOODS_TAB, UserDefaultManager::UNLOCK_LEVEL_2,
        UserDefaultManager::UNLOCK_LEVEL_5, UserDefaultManager::UNLOCK_LEVEL_7}) {
    settings.setBool(key, true);
  }
  // The number of levels in the master list, so it has to be written after that list is loaded;
  // with 30 levels it is 30.
  settings.setInt(UserDefaultManager::FRIENDLY_LEVEL_PRESENTED, static_cast<int>(master().friendlyLevelVlist.size()));
  settings.setInt(UserDefaultManager::FAVORITE_MAX, kFavoriteMax);
}

using CacheCall = void (MasterCacheManager::*)(MasterCacheManager::Callback);

// The collections a full game needs, in the order they are loaded.
const std::vector<CacheCall>& cacheCalls() {
  static const std::vector<CacheCall> calls = {
      &MasterCacheManager::cacheShopStore,     &MasterCacheManager::cacheItem,
      &MasterCacheManager::cacheHouse,         &MasterCacheManager::cacheHouseMotion,
      &MasterCacheManager::cacheFriendlyLevel, &MasterCacheManager::cacheFriendlyReward,
      &MasterCacheManager::cacheServantHouse,  &MasterCacheManager::cacheFood,
      &MasterCacheManager::cacheGoods,         &MasterCacheManager::cacheAlbum,
      &MasterCacheManager::cacheGoodsLevel,    &MasterCacheManager::cacheBadge,
      &MasterCacheManager::cacheShop,          &MasterCacheManager::cacheGolden,
  };
  return calls;
}

// Loads the collections from `index` on, one after the other, then runs `then`.
void cacheFrom(size_t index, const std::function<void()>& then) {
  // Each answer starts the next call, so a loader that never answers halts the chain. With the 14
  // calls listed, indexes 0 to 13 load and 14 runs `then`, which is copied into every callback
  // because the caller's reference may be gone by that time.
  if (index >= cacheCalls().size()) {
    then();
    return;
  }
  (master().*cacheCalls()[index])([index, then] { cacheFrom(index + 1, then); });
}

}  // namespace

// Needs one run at a time: a second call replaces the stored callback and step counts of a run
// still waiting for answers.
void TitleDebug::compData(const std::function<void()>& done) {
  static std::function<void()> s_done;
  static std::function<void()> s_fill;
  static std::function<void()> s_load;
  static int s_stepCount = 0;
  static int s_stepMax = 0;

  s_done = done;
  s_fill = [] {
    fillBadges();
    fillCollections();
    fillServants();
    fillItems();
    compTutorial();
    fillSettings();
    // Called after the last write, and may be empty.
    if (s_done) s_done();
  };
  s_load = [] {
    AuthManager::getInstance().initialize([](bool ok) {
      // A failed sign-in ends the run here with nothing filled and `done` not called. The status
      // test below ends it in the same way.
      if (!ok) return;
      MasterCacheManager::getInstance()->initialize([](const MasterCacheManager::MasterStartData& start) {
        if (start.status == 1) return;
        MsgManager::getInstance().initialize(
            [] { UserManager::getInstance()->initialize([] { cacheFrom(0, [] { s_fill(); }); }); });
      });
    });
  };

  if (AppDataMaker::check()) {
    s_load();
    return;
  }
  // Unlike the title screen, this builds on the calling thread and returns only when the build is
  // over.
  AppDataMaker::make(
      [](int steps) {
        s_stepMax = steps;
        s_stepCount = 0;
      },
      [] {
        // Two missing versions announce 3 steps, so loading starts inside the third tick, before
        // make returns. After a failure the ticks stop short of the maximum and nothing is loaded
        // or filled.
        if (++s_stepCount == s_stepMax) s_load();
      });
}

// Needs no master data, so it does not depend on the loading chain.
void TitleDebug::compTutorial() {
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  for (int n = 0; n < TutorialConductor::kTypeCount; ++n) {
    // One flag per tutorial, told apart by its number as text; the loop follows kTypeCount, so a
    // tutorial added there is covered.
    settings.setBool(UserDefaultManager::TUTORIAL_FINISHED, std::to_string(n), true);
  }
  settings.setBool(UserDefaultManager::SERVANT_ENABLED, true);
  PushNotificationManager::getInstance().regist();
}

}  // namespace title
