/*
 * Builds the sorted product list and wraps a purchase in a busy state. Product details pass
 * through setBillingInfoVlist, which joins them with the store master's display order. A purchase
 * or a retry raises the flag and the mask, then registers four outcomes that all end in
 * finishPurchase, which undoes both and reports the result.
 */
#include "platform/BillingManager.h"

#include <algorithm>
#include <utility>

#include "data/MasterCacheManager.h"
#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"
#include "ui/MaskManager.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kFile = "Classes/platform/BillingManager";

}  // namespace

BillingManager& BillingManager::getInstance() {
  static BillingManager instance;
  return instance;
}

void BillingManager::initialize(const std::vector<std::string>& productIds, Billing::Callback onSuccess,
                                Billing::Callback onError) {
  Billing::initialize(std::move(onSuccess), std::move(onError));
  // Asked for without waiting for the check's answer, so the list is kept even when the check
  // fails.
  Billing::getDetail(productIds, [this](const std::vector<BillingInfo>& products) { setBillingInfoVlist(products); });
}

void BillingManager::getBillingList(const std::vector<std::string>& productIds, ListCallback callback) {
  // An empty list counts as not fetched: after an answer without known products, the next request
  // asks Java again.
  if (!_billingInfoVlist.empty()) {
    if (callback) callback(_billingInfoVlist);
    return;
  }
  Billing::getDetail(productIds, [this, callback = std::move(callback)](const std::vector<BillingInfo>& products) {
    setBillingInfoVlist(products);
    if (callback) callback(_billingInfoVlist);
  });
}

void BillingManager::setBillingInfoVlist(const std::vector<BillingInfo>& products) {
  std::vector<std::pair<int, BillingInfo>> known;
  for (const BillingInfo& product : products) {
    try {
      // The int thrown by the lookup is caught inside the loop, so it drops this one product and
      // not the whole list.
      known.emplace_back(MasterCacheManager::getInstance()->getShopStore(product.productId).disp_order, product);
    } catch (int) {
      Singleton<Log>::getInstance()->warning(kFile, __LINE__, "product %s is not in the store list: dropped",
                                             product.productId.c_str());
    }
  }
  // Stable, so products with equal disp_order keep the order of the answer: A, B, C with 2, 1, 2
  // become B, A, C.
  std::stable_sort(known.begin(), known.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  _billingInfoVlist.clear();
  for (auto& entry : known) _billingInfoVlist.push_back(std::move(entry.second));
}

void BillingManager::purchase(const std::string& productId, ResultCallback callback) {
  _resultCallback = std::move(callback);
  _isPurchasing = true;
  MaskManager::getInstance().showSkeltonMask();
  Billing::purchase(productId, [this](bool) { finishPurchase(BOUGHT); }, [this] { finishPurchase(CANCELLED); },
                    [this] { finishPurchase(NETWORK_ERROR); }, [this] { finishPurchase(OTHER_ERROR); });
}

// Leaves _resultCallback as it is. With no earlier purchase it is empty, and the outcome only
// clears the flag and the mask.
void BillingManager::purchaseRetry() {
  _isPurchasing = true;
  MaskManager::getInstance().showSkeltonMask();
  // The same outcomes as a purchase, also when none was made before: the mask must come down again.
  setPurchaseOutcomes();
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "purchaseRetry", "()V");
}

void BillingManager::reset() {
  _resultCallback = nullptr;
  _billingInfoVlist.clear();
  _isPurchasing = false;
}

void BillingManager::setPurchaseOutcomes() {
  Billing::setPurchaseCallbacks([this](bool) { finishPurchase(BOUGHT); }, [this] { finishPurchase(CANCELLED); },
                                [this] { finishPurchase(NETWORK_ERROR); }, [this] { finishPurchase(OTHER_ERROR); });
}

void BillingManager::finishPurchase(eRESULT_TYPE result) {
  _isPurchasing = false;
  MaskManager::getInstance().hideSkeltonMask();
  // Copied because the callback may start another purchase, which replaces _resultCallback. The
  // member stays set so that a later retry can report to it.
  const ResultCallback callback = _resultCallback;
  if (callback) callback(result);
}
