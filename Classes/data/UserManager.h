#pragma once
// The one place through which the player's holdings change. Keeps the plain item counts in memory (a copy
// of item_user), answers the count of every item type, spends and grants items by writing the right user
// table, turns affection points into levels, grants the level rewards, sets the flags that levels open and
// tells the listeners of a type when its count changes.
//
// Memory and database never disagree: a spend changes memory only after its row has changed, and a grant
// leaves in memory what the row holds afterwards. A spend that cannot be made throws the int -1 and writes
// nothing:
//
//   try {
//     UserManager::getInstance()->useItem(price, [] { /* spent: grant, show... */ });
//   } catch (int) { /* not enough */ }
//
// Medals are paid ones (the cloud-side User record) and free ones (item_user type 1); a spend takes paid
// medals first. Several writes of one action belong in one transaction (SqliteTransaction).
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/FriendlyInfo.h"
#include "data/ItemUser.h"
#include "data/MedalInfo.h"
#include "data/User.h"
#include "platform/UserDefaultManager.h"
#include "util/ItemDefine.h"

class UserManager {
 public:
  using Listener = std::function<void(std::int64_t count)>;
  using ItemTypeSet = std::set<ItemDefine::eITEM_TYPE>;

  static UserManager* getInstance();
  virtual ~UserManager();

  // Loads the item counts from item_user, then the User record; sets `initialized` before the callback.
  void initialize(const std::function<void()>& callback);
  // Reads item_user into the counts again (after a rolled-back transaction) and tells the listeners of
  // every type whose count changed, came or went.
  void reloadItemCounts();
  // Reads the User record of the signed-in player again.
  void updateUserData(const std::function<void()>& callback);

  // std::out_of_range when item_user has no row of the type.
  const ItemUser& getItem(ItemDefine::eITEM_TYPE type) const;
  MedalInfo getMedalInfo() const;
  FriendlyInfo getFriendlyInfo() const;

  // The count the player holds: medals in total; 1 or 0 for golden items and goods; the stock of a food or
  // a badge; the plain count of the other types. The int -1 for servants, their motions, special motions
  // and album entries; std::out_of_range for a plain type without a row.
  std::int64_t getNowCount(ItemDefine::eITEM_TYPE type, const std::string& id, int extraId) const;
  std::int64_t getNowCount(ItemDefine::eITEM_TYPE type) const;
  std::int64_t getNowCount(ItemDefine::eITEM_TYPE type, const std::string& id) const;
  std::int64_t getNowCount(const ItemDefine::ItemInfo& item) const;
  std::int64_t getNowCount(const ItemDefine::ItemBasicInfo& item) const;
  bool hasItem(ItemDefine::eITEM_TYPE type) const;

  // Spends the item; the callback runs once the spend is complete (at once, or after the server has
  // recorded a spend of paid medals). The int -1, with nothing written, when the player has not enough, has
  // no row of the food, goods or badge, or the type cannot be spent (servants, their motions, special
  // motions, album entries).
  void useItem(const ItemDefine::ItemInfo& item, const std::function<void()>& callback);
  // Grants the item; returns the item types granted as level rewards along the way.
  ItemTypeSet gainItem(const ItemDefine::ItemInfo& item);
  ItemTypeSet gainItem(const std::vector<ItemDefine::ItemInfo>& items);

  // Sets the flags of everything the current level opens (never clears one).
  void checkOpen();
  static void checkOpen(const FriendlyInfo& info, int level, UserDefaultManager::eTYPE key);
  static void checkOpen(const FriendlyInfo& info, int level, const std::function<void()>& callback);
  // When the change from `before` to `after` reaches the level.
  static void checkOpen(const FriendlyInfo& before, const FriendlyInfo& after, int level,
                        UserDefaultManager::eTYPE key);
  static void checkOpen(const FriendlyInfo& before, const FriendlyInfo& after, int level,
                        const std::function<void()>& callback);

  void registEvent(ItemDefine::eITEM_TYPE type, const Listener& listener);
  void removeAllEvent();
  // Tells the listeners of the type its count, in registration order; nothing when it has no row.
  void dispatchEvent(ItemDefine::eITEM_TYPE type);

  // Tells the server the rewards up to the index were received; the index is kept whatever it answers.
  void receiveUserReward(int index, const std::function<void(bool)>& callback);

  // Tests only: forgets the counts, the record and the listeners, as at start.
  void reset();

  User user;
  bool initialized = false;

 private:
  UserManager() = default;
  UserManager(const UserManager&) = delete;
  UserManager& operator=(const UserManager&) = delete;

  // The plain count in memory, 0 when there is no row.
  std::int64_t countOf(ItemDefine::eITEM_TYPE type) const;
  // Reads the stored row; false when the type has none.
  static bool readRow(ItemDefine::eITEM_TYPE type, ItemUser& row);

  // Spends or grants a plain type in item_user and mirrors the row in memory.
  void spendPlain(ItemDefine::eITEM_TYPE type, std::int64_t n);
  void grantPlain(ItemDefine::eITEM_TYPE type, std::int64_t n);
  static void spendFood(const std::string& id, std::int64_t n);
  static void spendGoods(const std::string& id, std::int64_t n);
  static void spendBadge(const std::string& id, std::int64_t n);
  static void grantFood(const std::string& id, std::int64_t n);
  static void grantBadge(const std::string& id, std::int64_t n);

  // What crossing from `before` to `after` opens: the level rewards, the flags, the favourite limit, the
  // tracking event and the level property.
  ItemTypeSet applyLevelUp(const FriendlyInfo& before, const FriendlyInfo& after);

  std::map<ItemDefine::eITEM_TYPE, ItemUser> _itemMap;
  std::map<ItemDefine::eITEM_TYPE, std::vector<Listener>> _listenerMap;
};
