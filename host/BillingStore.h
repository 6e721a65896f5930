#pragma once
// The simulated store behind the main activity's billing methods, answering on the host's Java thread in
// the order of the calls:
//   - "checkPurchaseItems": "billingFinishCheck" with the check's outcome (true by default);
//   - "getPurchaseDetails": "billingDetails" with the JSON array of the listed products whose ids were
//     asked for, in the store's order (or text that is not JSON, when told so);
//   - "purchase" and "purchaseRetry": the purchase outcome ("billingBoughtItem" by default,
//     "billingBoughtCancel", "billingErrorNetWork" or "billingError"); a product the store does not list
//     fails with "billingError".
// The default list holds the sample data set's store products. Tests can also make it stay silent.
#include <mutex>
#include <string>
#include <vector>

#include "platform/BillingInfo.h"

namespace host {

class JavaHost;

class BillingStore {
 public:
  enum class Outcome { BOUGHT, CANCELLED, NETWORK_ERROR, ERROR };

  static constexpr const char* GARBAGE_DETAILS = "<html>Service Unavailable</html>";

  static BillingStore& getInstance();
  static std::vector<BillingInfo> defaultProducts();

  // Registers the billing methods on the host.
  void install(JavaHost& host);
  // Default products, every request answered, purchases bought.
  void reset();

  void setProducts(std::vector<BillingInfo> products);
  void setCheckSucceeds(bool succeeds);
  void setOutcome(Outcome outcome);
  void setDetailsGarbage(bool garbage);
  // No billing answer at all.
  void setSilent(bool silent);

  // Product ids bought (or tried), in order; "retry" for each retry.
  std::vector<std::string> getPurchases() const;

  static std::string makeDetailsJson(const std::vector<BillingInfo>& products);

 private:
  BillingStore();

  struct Settings {
    std::vector<BillingInfo> products;
    bool checkSucceeds = true;
    Outcome outcome = Outcome::BOUGHT;
    bool detailsGarbage = false;
    bool silent = false;
  };
  Settings settings() const;
  void check();
  void details(const std::string& joinedIds);
  void purchase(const std::string& productId, bool retry);

  mutable std::mutex mutex_;
  Settings settings_;
  std::vector<std::string> purchases_;
};

}  // namespace host
