/*
 * Routes spends and grants by item type: plain types go to item_user and are mirrored in _itemMap,
 * while food, goods, badges and the other special types use their own tables. A spend checks the
 * stored row, writes it and reads it back before the listeners are told. A grant of FRIENDLY
 * points compares the levels before and after, and applyLevelUp feeds the rewards of the levels
 * crossed back into gainItem. Paid medals live in `user` and are settled by a server call whose
 * callback rereads that record. initialize has to come first, since getMedalInfo and getItem throw
 * when _itemMap lacks the row.
 */
#include "data/UserManager.h"

#include <exception>

#include "data/AlbumUserData.h"
#include "data/BadgeUserData.h"
#include "data/FoodUserData.h"
#include "data/GoldenUserData.h"
#include "data/GoodsUserData.h"
#include "data/HouseUserData.h"
#include "data/ItemUserData.h"
#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"
#include "data/UserData.h"
#include "platform/AnalyzeManager.h"
#include "platform/AuthManager.h"
#include "platform/FirestoreManager.h"
#include "platform/TenjinManager.h"
#include "ui/MaskManager.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kLogFile = "Classes/data/UserManager";
constexpr int kTrackingLevel = 8;

Log* log() { return Singleton<Log>::getInstance(); }

// The flags a level opens, in the order they are set.
struct LevelFlag {
  int level;
  UserDefaultManager::eTYPE key;
};
constexpr LevelFlag kLevelFlags[] = {
    {4, UserDefaultManager::UNLOCK_POO},       {3, UserDefaultManager::UNLOCK_DAILY_MEDAL},
    {3, UserDefaultManager::UNLOCK_TV},        {3, UserDefaultManager::UNLOCK_LEVEL_3},
    {9, UserDefaultManager::UNLOCK_GOODS_TAB}, {2, UserDefaultManager::UNLOCK_LEVEL_2},
    {5, UserDefaultManager::UNLOCK_LEVEL_5},   {7, UserDefaultManager::UNLOCK_LEVEL_7},
};

// How many servants can be favourites from a level on, lowest level first.
struct FavoriteLimit {
  int level;
  int limit;
};
// The ascending order matters: both loops over this table let the last matching entry win, so a
// jump from level 9 to 30 passes 10 and 25 and ends with limit 3.
constexpr FavoriteLimit kFavoriteLimits[] = {{10, 2}, {25, 3}, {40, 4}, {55, 5}, {70, 6}};

// The types counted in item_user: COIN to GOCHAN_HEART but golden items; food and every type after it are
// kept in tables of their own.
bool isPlainType(ItemDefine::eITEM_TYPE type) {
  // Compares enum positions, so a type added between COIN and GOCHAN_HEART counts as plain unless
  // it is excluded here as GOLDEN is.
  return type >= ItemDefine::COIN && type <= ItemDefine::GOCHAN_HEART && type != ItemDefine::GOLDEN;
}

bool isUncountable(ItemDefine::eITEM_TYPE type) {
  return type == ItemDefine::SERVANT || type == ItemDefine::SERVANT_MOTION || type == ItemDefine::SPECIAL_MOTION ||
         type == ItemDefine::ALBUM;
}

// Spends call this before their first write, so the throw leaves the tables as they were.
[[noreturn]] void notEnough(const char* what, const std::string& id, std::int64_t n) {
  log()->warning(kLogFile, __LINE__, "cannot spend %lld of %s %s", static_cast<long long>(n), what, id.c_str());
  throw -1;
}

// Reached when the row read back after a write differs from the expected one. The throw skips both
// the update of _itemMap and the event to the listeners.
[[noreturn]] void notWritten(const char* what, const std::string& id) {
  log()->error(kLogFile, __LINE__, "the spend of %s %s did not reach the database", what, id.c_str());
  throw -1;
}

// The stored flag prevents a second event, because checkOpen() comes here on each call once the
// level is high enough.
void sendTrackingOnce() {
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  if (settings.getBool(UserDefaultManager::OFFERWALL_TRACKING_SENT)) return;
  TenjinManager::trackingEvent(TenjinManager::OFFERWALL_EVENT);
  settings.setBool(UserDefaultManager::OFFERWALL_TRACKING_SENT, true);
}

}  // namespace

UserManager* UserManager::getInstance() {
  static UserManager instance;
  return &instance;
}

UserManager::~UserManager() = default;

void UserManager::initialize(const std::function<void()>& callback) {
  _itemMap = ItemUserData::selectItemUserMap();
  updateUserData([this, callback] {
    initialized = true;
    if (callback) callback();
  });
}

void UserManager::reloadItemCounts() {
  std::map<ItemDefine::eITEM_TYPE, ItemUser> previous = ItemUserData::selectItemUserMap();
  // After the swap `_itemMap` holds the fresh rows and `previous` the old ones. The first loop
  // finds types that are new or have another count, the second those whose row is gone.
  previous.swap(_itemMap);
  std::set<ItemDefine::eITEM_TYPE> changed;
  for (const auto& row : _itemMap) {
    auto before = previous.find(row.first);
    if (before == previous.end() || before->second.qty != row.second.qty) changed.insert(row.first);
  }
  for (const auto& row : previous) {
    if (!_itemMap.count(row.first)) changed.insert(row.first);
  }
  // Dispatching waits until the comparison is over, so listeners see the complete new counts and
  // one that spends or grants cannot disturb the loops above.
  for (ItemDefine::eITEM_TYPE type : changed) dispatchEvent(type);
}

void UserManager::updateUserData(const std::function<void()>& callback) {
  UserData::selectUser(AuthManager::getInstance().getUserId(), [this, callback](const User& received) {
    user = received;
    if (callback) callback();
  });
}

// The reference points into _itemMap and does not survive reloadItemCounts or reset.
const ItemUser& UserManager::getItem(ItemDefine::eITEM_TYPE type) const { return _itemMap.at(type); }

MedalInfo UserManager::getMedalInfo() const {
  MedalInfo info;
  info.paid = user.paidMedal;
  info.free = static_cast<int>(_itemMap.at(ItemDefine::MEDAL).qty);
  info.total = info.paid + info.free;
  return info;
}

FriendlyInfo UserManager::getFriendlyInfo() const {
  const std::vector<FriendlyLevel>& levels = MasterCacheManager::getInstance()->friendlyLevelVlist;
  FriendlyInfo info;
  info.totalExp = countOf(ItemDefine::FRIENDLY);
  if (levels.empty()) return info;

  const FriendlyLevel& last = levels.back();
  // gainItem caps the points at the last level's exp, so a player who gets there lands exactly on
  // this case; needExp is then equal to nowExp, not 0.
  if (info.totalExp == last.exp) {
    info.level = info.nextLevel = last.level;
    info.nowExp = info.needExp = info.baseExp = last.exp;
    return info;
  }
  if (levels.size() == 1) {
    // No next level to measure against.
    info.level = info.nextLevel = last.level;
    info.baseExp = last.exp;
    info.nowExp = info.totalExp - last.exp;
    return info;
  }
  // Looks for the first level not yet reached, stopping at the last one; the list has to be sorted
  // by exp. With exps 0, 10 and 30 and 12 points, `next` moves from 1 to 2, so the current level
  // is the second: baseExp 10, nowExp 12 - 10 = 2, needExp 30 - 10 = 20.
  size_t next = 1;
  while (next < levels.size() - 1 && info.totalExp >= levels[next].exp) ++next;
  const FriendlyLevel& current = levels[next - 1];
  info.level = current.level;
  info.nextLevel = levels[next].level;
  info.baseExp = current.exp;
  info.nowExp = info.totalExp - current.exp;
  info.needExp = levels[next].exp - current.exp;
  return info;
}

std::int64_t UserManager::getNowCount(ItemDefine::eITEM_TYPE type, const std::string& id, int extraId) const {
  (void)extraId;
  switch (type) {
    case ItemDefine::MEDAL: return getMedalInfo().total;
    // Golden items and goods are owned or not: an empty id in the row read means the player has
    // none.
    case ItemDefine::GOLDEN: return GoldenUserData::selectGoldenUser(id).id.empty() ? 0 : 1;
    case ItemDefine::FOOD: return FoodUserData::selectFoodUser(id).qty;
    case ItemDefine::GOODS: return GoodsUserData::selectGoodsUser(id).id.empty() ? 0 : 1;
    case ItemDefine::BADGE: return BadgeUserData::selectBadgeUser(id).qty;
    default: break;
  }
  if (isUncountable(type)) throw -1;
  return _itemMap.at(type).qty;
}

// The id "0" is a filler for types counted without one; food, goods, badges and golden items would
// be looked up under "0".
std::int64_t UserManager::getNowCount(ItemDefine::eITEM_TYPE type) const { return getNowCount(type, "0", 0); }

std::int64_t UserManager::getNowCount(ItemDefine::eITEM_TYPE type, const std::string& id) const {
  return getNowCount(type, id, 0);
}

std::int64_t UserManager::getNowCount(const ItemDefine::ItemInfo& item) const {
  return getNowCount(item.type, item.id, item.extraId);
}

std::int64_t UserManager::getNowCount(const ItemDefine::ItemBasicInfo& item) const {
  return getNowCount(item.type, item.id, item.extraId);
}

bool UserManager::hasItem(ItemDefine::eITEM_TYPE type) const { return getNowCount(type) > 0; }

void UserManager::useItem(const ItemDefine::ItemInfo& item, const std::function<void()>& callback) {
  const std::int64_t n = item.qty;
  // Nothing to pay counts as a completed spend whatever the type: no write, no event, and the
  // callback runs at once.
  if (n <= 0) {
    if (callback) callback();
    return;
  }

  bool paidPending = false;
  const ItemDefine::eITEM_TYPE type = item.type;
  if (type == ItemDefine::MEDAL) {
    const MedalInfo info = getMedalInfo();
    if (info.total < n) notEnough("medals", "", n);
    std::int64_t newPaid = info.paid;
    std::int64_t newFree = info.free;
    // Paid medals go first and free ones cover the rest. With 5 paid, 10 free and a price of 8,
    // newPaid falls to -3, so newFree becomes 10 - (8 - 5) = 7 and newPaid 0. A price of 4 leaves
    // newPaid at 1 and newFree at 10.
    if (info.paid < 1) {
      newFree = info.free - n;
    } else {
      newPaid = info.paid - n;
      if (newPaid < 0) {
        newFree = info.free - (n - info.paid);
        newPaid = 0;
      }
    }
    // The free part first: when it cannot be written, no paid medal has been given up yet.
    if (newFree < info.free) spendPlain(ItemDefine::MEDAL, info.free - newFree);
    if (newPaid < info.paid) {
      paidPending = true;
      // The server is given the new paid balance, not the amount spent. `user` keeps the old
      // balance until the answer arrives and updateUserData rereads the record, so the caller's
      // callback has to wait for that as well.
      FirestoreManager::getInstance().useMedal(AuthManager::getInstance().getUserId(), static_cast<int>(newPaid),
                                               [this, callback] {
                                                 updateUserData([callback] {
                                                   // The destructor hides the mask after the callback
                                                   // has run, and also when the callback throws.
                                                   struct HideMask {
                                                     ~HideMask() { MaskManager::getInstance().hideSkeltonMask(); }
                                                   } hide;
                                                   if (callback) callback();
                                                 });
                                               });
    }
  } else if (type == ItemDefine::FOOD) {
    spendFood(item.id, n);
  } else if (type == ItemDefine::GOODS) {
    spendGoods(item.id, n);
  } else if (type == ItemDefine::BADGE) {
    spendBadge(item.id, n);
  } else if (isUncountable(type)) {
    throw -1;
  } else if (isPlainType(type)) {
    spendPlain(type, n);
  }
  // Golden items and the types beyond the master ones write nothing.

  dispatchEvent(type);
  if (paidPending) {
    MaskManager::getInstance().showSkeltonMask();
  } else if (callback) {
    callback();
  }
}

UserManager::ItemTypeSet UserManager::gainItem(const ItemDefine::ItemInfo& item) {
  const ItemDefine::eITEM_TYPE type = item.type;
  std::int64_t n = item.qty;
  if (type == ItemDefine::FRIENDLY) {
    const std::vector<FriendlyLevel>& levels = MasterCacheManager::getInstance()->friendlyLevelVlist;
    // Affection points never pass the last level.
    if (!levels.empty()) {
      const std::int64_t now = countOf(ItemDefine::FRIENDLY);
      // With the last level at 1000, 990 points held and 25 granted, n becomes 10. With 1000
      // already held it becomes 0, and the grant ends below without a write, an event or a reward.
      if (now + n >= levels.back().exp) n = levels.back().exp - now;
    }
  }
  if (n <= 0) return {};

  const FriendlyInfo before = getFriendlyInfo();
  const int quantity = static_cast<int>(n);
  switch (type) {
    case ItemDefine::GOLDEN: GoldenUserData::insertGoldenUser(item.id, quantity); break;
    case ItemDefine::FOOD: grantFood(item.id, n); break;
    case ItemDefine::GOODS: GoodsUserData::insertGoodsUser(item.id, quantity, 0); break;
    case ItemDefine::SERVANT:
      // A new servant comes with motion 1; a separate motion grant carries its number in
      // item.extraId.
      ServantUserData::insertServantUser(item.id, 1);
      ServantUserData::insertServantMotionUser(item.id, 1, 0);
      break;
    case ItemDefine::SERVANT_MOTION: ServantUserData::insertServantMotionUser(item.id, item.extraId, 0); break;
    case ItemDefine::SPECIAL_MOTION: HouseUserData::insertHouseMotion(item.id, true, 0, 0); break;
    case ItemDefine::ALBUM: AlbumUserData::insert(item.id, true); break;
    case ItemDefine::BADGE: grantBadge(item.id, n); break;
    default:
      if (isPlainType(type)) grantPlain(type, n);
      break;
  }

  ItemTypeSet granted;
  // The set names the types given as level rewards, not the granted item itself. The rewards' own
  // events go out before the one for FRIENDLY.
  if (type == ItemDefine::FRIENDLY) granted = applyLevelUp(before, getFriendlyInfo());
  dispatchEvent(type);
  return granted;
}

UserManager::ItemTypeSet UserManager::gainItem(const std::vector<ItemDefine::ItemInfo>& items) {
  ItemTypeSet granted;
  // Each item is written before the next is looked at, so if one throws, the earlier ones stay
  // granted unless the caller's transaction undoes them.
  for (const ItemDefine::ItemInfo& item : items) {
    ItemTypeSet more = gainItem(item);
    granted.insert(more.begin(), more.end());
  }
  return granted;
}

// Runs after the points are stored, so a reward of affection points starts a nested pass from the
// level already reached. Going from level 1 to 3, this pass pays levels 2 and 3; if the reward for
// 2 lifts the player to 4, the nested pass pays only 4, and no level is paid twice.
UserManager::ItemTypeSet UserManager::applyLevelUp(const FriendlyInfo& before, const FriendlyInfo& after) {
  ItemTypeSet granted;
  const MasterCacheManager* master = MasterCacheManager::getInstance();
  // The rewards of every level reached; a reward of affection points may reach further levels itself.
  for (int level = before.level + 1; level <= after.level; ++level) {
    const FriendlyReward* reward = master->findFriendlyReward(level);
    if (!reward) {
      log()->warning(kLogFile, __LINE__, "no rewards for affection level %d in the master data", level);
      continue;
    }
    const std::vector<ItemDefine::ItemInfo> items = reward->reward_vlist;
    for (const ItemDefine::ItemInfo& item : items) {
      granted.insert(item.type);
      ItemTypeSet more = gainItem(item);
      granted.insert(more.begin(), more.end());
    }
  }

  for (const LevelFlag& flag : kLevelFlags) checkOpen(before, after, flag.level, flag.key);
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  for (const FavoriteLimit& limit : kFavoriteLimits) {
    if (before.level < limit.level && after.level >= limit.level) {
      settings.setInt(UserDefaultManager::FAVORITE_MAX, limit.limit);
    }
  }
  if (before.level < kTrackingLevel && after.level >= kTrackingLevel) sendTrackingOnce();
  if (before.level != after.level) {
    // Rewarded points may have gone further than `after`; the property tells where the player stands now.
    AnalyzeManager::getInstance().sendUserProperty(AnalyzeManager::PROPERTY_FRIENDLY, getFriendlyInfo().level);
  }
  return granted;
}

// Looks at the current level alone, so it also sets flags for levels passed earlier, and repeating
// it writes the same values again. Below level 10 favoriteLimit stays 0 and the stored limit is
// left alone.
void UserManager::checkOpen() {
  const FriendlyInfo info = getFriendlyInfo();
  for (const LevelFlag& flag : kLevelFlags) checkOpen(info, flag.level, flag.key);
  int favoriteLimit = 0;
  for (const FavoriteLimit& limit : kFavoriteLimits) {
    if (info.level >= limit.level) favoriteLimit = limit.limit;
  }
  if (favoriteLimit > 0) UserDefaultManager::getInstance().setInt(UserDefaultManager::FAVORITE_MAX, favoriteLimit);
  if (info.level >= kTrackingLevel) sendTrackingOnce();
}

void UserManager::checkOpen(const FriendlyInfo& info, int level, UserDefaultManager::eTYPE key) {
  checkOpen(info, level, [key] { UserDefaultManager::getInstance().setBool(key, true); });
}

void UserManager::checkOpen(const FriendlyInfo& info, int level, const std::function<void()>& callback) {
  if (info.level >= level && callback) callback();
}

void UserManager::checkOpen(const FriendlyInfo& before, const FriendlyInfo& after, int level,
                            UserDefaultManager::eTYPE key) {
  checkOpen(before, after, level, [key] { UserDefaultManager::getInstance().setBool(key, true); });
}

void UserManager::checkOpen(const FriendlyInfo& before, const FriendlyInfo& after, int level,
                            const std::function<void()>& callback) {
  // The start is excluded and the end included: going from 2 to 4 fires for levels 3 and 4, but
  // not for 2, which was reached before.
  if (before.level < level && level <= after.level && callback) callback();
}

void UserManager::registEvent(ItemDefine::eITEM_TYPE type, const Listener& listener) {
  _listenerMap[type].push_back(listener);
}

void UserManager::removeAllEvent() { _listenerMap.clear(); }

void UserManager::dispatchEvent(ItemDefine::eITEM_TYPE type) {
  auto row = _itemMap.find(type);
  // Counts come from _itemMap, so the event of a type without a row there ends here. For medals
  // the count passed on is the free part.
  if (row == _itemMap.end()) return;
  auto found = _listenerMap.find(type);
  if (found == _listenerMap.end()) return;
  // A listener may register or remove listeners; the ones of this dispatch are those registered now.
  const std::vector<Listener> listeners = found->second;
  const std::int64_t count = row->second.qty;
  for (const Listener& listener : listeners) {
    if (listener) listener(count);
  }
}

void UserManager::receiveUserReward(int index, const std::function<void(bool)>& callback) {
  FirestoreManager::getInstance().receiveUserReward(AuthManager::getInstance().getUserId(), index,
                                                    [this, index, callback](bool ok) {
                                                      user.receivedRewardIndex = index;
                                                      if (callback) callback(ok);
                                                    });
}

void UserManager::reset() {
  _itemMap.clear();
  _listenerMap.clear();
  user = User{};
  initialized = false;
}

std::int64_t UserManager::countOf(ItemDefine::eITEM_TYPE type) const {
  auto found = _itemMap.find(type);
  return found == _itemMap.end() ? 0 : found->second.qty;
}

bool UserManager::readRow(ItemDefine::eITEM_TYPE type, ItemUser& row) {
  row = ItemUserData::selectItemUser(type);
  return row.type == type;
}

void UserManager::spendPlain(ItemDefine::eITEM_TYPE type, std::int64_t n) {
  const std::string what = std::to_string(type);
  ItemUser stored;
  if (!readRow(type, stored) || stored.qty < n) notEnough("item type", what, n);
  ItemUserData::updateUseItem(type, n);
  ItemUser after;
  // Reading back is how a failed write is noticed: 10 held and 3 spent must now read 7. Only then
  // does memory take over the row.
  if (!readRow(type, after) || after.qty != stored.qty - n) notWritten("item type", what);
  _itemMap[type] = after;
}

void UserManager::grantPlain(ItemDefine::eITEM_TYPE type, std::int64_t n) {
  ItemUser stored;
  const bool hadRow = readRow(type, stored);
  if (hadRow) {
    ItemUserData::updateGetItem(type, n);
  } else {
    ItemUserData::insertItemUser(type, n);
  }
  // Memory keeps what the row holds, also when the write did not land.
  ItemUser after;
  const bool hasRow = readRow(type, after);
  // Unlike a spend, a grant that fails is logged and not thrown. The expected count is the old one
  // plus n: 5 granted on top of 10 must read 15, and 5 where there was no row.
  if (!hasRow || after.qty != (hadRow ? stored.qty : 0) + n) {
    log()->error(kLogFile, __LINE__, "the grant of item type %d did not reach the database", type);
  }
  if (hasRow) _itemMap[type] = after;
}

void UserManager::spendFood(const std::string& id, std::int64_t n) {
  const FoodUser stored = FoodUserData::selectFoodUser(id);
  if (stored.id.empty() || stored.qty - n < 0) notEnough("food", id, n);
  const int qty = static_cast<int>(stored.qty - n);
  // give_count grows by what the stock loses: with 5 in stock and give_count 2, spending 3 writes
  // 2 and 5.
  const int giveCount = static_cast<int>(stored.give_count + n);
  FoodUserData::updateFoodUser(id, qty, giveCount);
  const FoodUser after = FoodUserData::selectFoodUser(id);
  if (after.qty != qty || after.give_count != giveCount) notWritten("food", id);
}

void UserManager::spendGoods(const std::string& id, std::int64_t n) {
  const GoodsUser stored = GoodsUserData::selectGoodsUser(id);
  // Owning the goods is enough: a spend only raises give_count and keeps the row, so n is not
  // compared with a stock and getNowCount still answers 1 afterwards.
  if (stored.id.empty()) notEnough("goods", id, n);
  const int giveCount = static_cast<int>(stored.give_count + n);
  GoodsUserData::updateGoodsUserForGive(id, giveCount);
  if (GoodsUserData::selectGoodsUser(id).give_count != giveCount) notWritten("goods", id);
}

void UserManager::spendBadge(const std::string& id, std::int64_t n) {
  const BadgeUser stored = BadgeUserData::selectBadgeUser(id);
  if (stored.id.empty() || n > stored.qty) notEnough("badge", id, n);
  BadgeUserData::updateUseBadge(id, n);
  if (BadgeUserData::selectBadgeUser(id).qty != stored.qty - n) notWritten("badge", id);
}

void UserManager::grantFood(const std::string& id, std::int64_t n) {
  const FoodUser stored = FoodUserData::selectFoodUser(id);
  if (stored.id.empty()) {
    FoodUserData::insertFoodUser(id, static_cast<int>(n), 0);
  } else {
    // Food is written as a total, so 4 held and 3 granted stores 7, whereas grantBadge hands over
    // just the n to add.
    FoodUserData::updateFoodUser(id, static_cast<int>(stored.qty + n));
  }
}

void UserManager::grantBadge(const std::string& id, std::int64_t n) {
  if (BadgeUserData::selectBadgeUser(id).id.empty()) {
    BadgeUserData::insertBadgeUser(id, n);
  } else {
    BadgeUserData::updateGetBadge(id, n);
  }
}
