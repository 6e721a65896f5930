#pragma once
// Lists the store products sold for real money and runs a purchase with the screen blocked by the
// transparent touch mask, reporting its outcome as a result code. Main thread only.
//
// The product list is kept in the order of each product's store master record ("disp_order"); products
// the master does not know are dropped (logged). Once a list is kept, every later request is answered
// from it at once.
#include <functional>
#include <string>
#include <vector>

#include "platform/Billing.h"
#include "platform/BillingInfo.h"

class BillingManager {
 public:
  enum eRESULT_TYPE : int {
    BOUGHT = 0,
    CANCELLED = 2,
    NETWORK_ERROR = 3,
    OTHER_ERROR = 4,
  };
  using ResultCallback = std::function<void(eRESULT_TYPE result)>;
  using ListCallback = std::function<void(const std::vector<BillingInfo>& products)>;

  static BillingManager& getInstance();

  // Checks the purchases (onSuccess or onError), then asks for the products and keeps them.
  void initialize(const std::vector<std::string>& productIds, Billing::Callback onSuccess, Billing::Callback onError);
  // The kept list at once when there is one (whatever the ids); otherwise asks Java, keeps its answer and
  // hands on the kept list.
  void getBillingList(const std::vector<std::string>& productIds, ListCallback callback);
  // Keeps the known products, sorted by their master record's display order.
  void setBillingInfoVlist(const std::vector<BillingInfo>& products);
  const std::vector<BillingInfo>& getBillingInfoVlist() const { return _billingInfoVlist; }

  // Every outcome clears the in-progress flag and the mask before the callback runs.
  void purchase(const std::string& productId, ResultCallback callback);
  // Asks Java to retry the last purchase; its outcome reaches the last purchase's callback.
  void purchaseRetry();
  bool isPurchasing() const { return _isPurchasing; }

  // Tests only: no list, no purchase.
  void reset();

 private:
  BillingManager() = default;

  void setPurchaseOutcomes();
  void finishPurchase(eRESULT_TYPE result);

  ResultCallback _resultCallback;
  std::vector<BillingInfo> _billingInfoVlist;
  bool _isPurchasing = false;
};
