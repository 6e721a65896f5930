#include "shop/ShopPurchase.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "data/MasterCacheManager.h"
#include "data/SqliteManager.h"
#include "data/SqliteTransaction.h"
#include "data/UserManager.h"
#include "platform/MsgManager.h"
#include "ui/DialogConductor.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kLogFile = "Classes/shop/ShopPurchase";

Log* log() { return Singleton<Log>::getInstance(); }

// The count the grant must reach at least, or -1 when the type has no count to check.
std::int64_t expectedAfter(const ItemDefine::ItemInfo& item, std::int64_t before) {
  switch (item.type) {
    case ItemDefine::GOLDEN:
    case ItemDefine::GOODS:
      return 1;
    case ItemDefine::FRIENDLY: {
      const auto& levels = MasterCacheManager::getInstance()->friendlyLevelVlist;
      // Affection points stop at the last level.
      if (!levels.empty()) return std::min<std::int64_t>(before + item.qty, std::max(before, levels.back().exp));
      return before + item.qty;
    }
    default:
      return before + item.qty;
  }
}

// The count the user manager answers, or -1 when the type has none.
std::int64_t countOf(const ItemDefine::ItemInfo& item) {
  try {
    return UserManager::getInstance()->getNowCount(item);
  } catch (...) {
    return -1;
  }
}

// Runs the body; any throw is a failure with its cause logged. True when the body ran through.
template <class Body>
bool guarded(const char* what, Body body) {
  try {
    body();
    return true;
  } catch (int code) {
    log()->error(kLogFile, __LINE__, "%s failed with %d", what, code);
  } catch (const std::exception& e) {
    log()->error(kLogFile, __LINE__, "%s failed: %s", what, e.what());
  }
  return false;
}

// A statement that failed inside the transaction would be committed as if it had run.
void commitChecked(SqliteTransaction& transaction) {
  const int failed = SqliteManager::getInstance()->getFailedStatementCount();
  if (failed > 0) {
    log()->error(kLogFile, __LINE__, "%d statements of the purchase failed", failed);
    throw 1;
  }
  transaction.commit();
}

}  // namespace

bool ShopPurchase::canAfford(const ItemDefine::ItemInfo& price) {
  if (price.qty <= 0) return true;
  return countOf(price) >= price.qty;
}

void ShopPurchase::buy(const ItemDefine::ItemInfo& price, const Grant& grant, const Done& done) {
  if (!canAfford(price)) {
    if (done) done(NOT_ENOUGH, {});
    return;
  }
  struct State {
    bool returned = false;  // useItem has returned: a completion now runs on a later frame
    bool completed = false;
    Items granted;
  };
  auto state = std::make_shared<State>();
  const bool ok = guarded("the purchase", [&] {
    SqliteTransaction transaction;
    UserManager::getInstance()->useItem(price, [state, grant, done] {
      if (state->returned) {
        // The server has recorded the paid medals; the spend is committed already.
        grantOnly(grant, done);
        return;
      }
      if (grant) state->granted = grant();
      state->completed = true;
    });
    state->returned = true;
    commitChecked(transaction);
  });
  if (!ok) {
    fail("the spend and grant were rolled back");
    if (done) done(FAILED, {});
    return;
  }
  if (state->completed && done) done(DONE, state->granted);
}

void ShopPurchase::grantOnly(const Grant& grant, const Done& done) {
  Items granted;
  const bool ok = guarded("the grant", [&] {
    SqliteTransaction transaction;
    if (grant) granted = grant();
    commitChecked(transaction);
  });
  if (!ok) {
    fail("the grant was rolled back");
    if (done) done(FAILED, {});
    return;
  }
  if (done) done(DONE, granted);
}

ShopPurchase::Items ShopPurchase::grantItems(const Items& items) {
  UserManager* users = UserManager::getInstance();
  for (const ItemDefine::ItemInfo& item : items) {
    if (item.qty <= 0) continue;
    const std::int64_t before = countOf(item);
    users->gainItem(item);
    if (before < 0) continue;
    if (countOf(item) < expectedAfter(item, before)) {
      log()->error(kLogFile, __LINE__, "the grant of %lld of item type %d (%s) did not reach the database",
                   static_cast<long long>(item.qty), item.type, item.id.c_str());
      throw -1;
    }
  }
  return items;
}

void ShopPurchase::showError() {
  DialogConductor::getInstance().showSimpleAlert(MsgManager::getInstance().getMsg("shop_error"));
}

void ShopPurchase::fail(const std::string& cause) {
  log()->error(kLogFile, __LINE__, "%s", cause.c_str());
  // Memory may still hold what the rollback undid.
  UserManager::getInstance()->reloadItemCounts();
}
