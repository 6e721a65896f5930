#pragma once
// The one way the shop spends and grants: the balance is tested first, then the price is spent and the goods
// granted inside one database transaction, the grant running in the spend's completion. A throw anywhere
// rolls both back, reads the user manager's counts again (memory would otherwise keep what the rollback
// undid) and reports a failure. A spend of paid medals completes only when the server has answered: the
// spend is committed when useItem returns and the grant later runs in a transaction of its own, so no
// transaction stays open across frames (the house saves its room every second on this thread, and a
// second begin would roll the first back). Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "util/ItemDefine.h"

class ShopPurchase {
 public:
  enum eRESULT : int {
    DONE = 0,
    NOT_ENOUGH = 1,  // nothing was spent
    FAILED = 2,      // nothing was spent or granted (a paid-medal spend the server recorded stays spent)
  };
  using Items = std::vector<ItemDefine::ItemInfo>;
  // Writes the goods inside the open transaction and returns what it granted; throws to give up.
  using Grant = std::function<Items()>;
  // Runs after the commit (or the rollback), outside any transaction.
  using Done = std::function<void(eRESULT result, const Items& granted)>;

  static bool canAfford(const ItemDefine::ItemInfo& price);
  static void buy(const ItemDefine::ItemInfo& price, const Grant& grant, const Done& done);
  // Grants inside a transaction of its own (no price): store purchases and their bonuses.
  static void grantOnly(const Grant& grant, const Done& done);

  // Grants each item through the user manager and checks that its count rose; throws -1 when a grant did
  // not reach the database. Use inside a Grant.
  static Items grantItems(const Items& items);
  static Items grantItem(const ItemDefine::ItemInfo& item) { return grantItems({item}); }

  // "shop_error" on the running base scene.
  static void showError();

 private:
  static void fail(const std::string& cause);
};
