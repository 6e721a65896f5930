#pragma once
// The static bridge to in-app billing on the main activity. Each request keeps its callbacks, replacing
// those of the previous request of its kind, so one check, one detail request and one purchase are in
// flight at a time. Java's answers are posted to the main thread; everything here runs there.
#include <functional>
#include <string>
#include <vector>

#include "platform/BillingInfo.h"

class Billing {
 public:
  using Callback = std::function<void()>;
  using DetailCallback = std::function<void(const std::vector<BillingInfo>& products)>;
  using SuccessCallback = std::function<void(bool restored)>;

  // Keeps the callbacks and asks Java to check the purchases ("checkPurchaseItems").
  static void initialize(Callback onSuccess, Callback onError);
  // Keeps the callback and asks Java for the products, ids joined by "," ("getPurchaseDetails").
  static void getDetail(const std::vector<std::string>& productIds, DetailCallback callback);
  // Keeps the four outcomes and asks Java to buy ("purchase").
  static void purchase(const std::string& productId, SuccessCallback onSuccess, Callback onCancel,
                       Callback onNetworkError, Callback onError);
  // The four outcomes of the next purchase answer, without asking anything.
  static void setPurchaseCallbacks(SuccessCallback onSuccess, Callback onCancel, Callback onNetworkError,
                                   Callback onError);

  // The products of a details answer, in array order; the int 1 when the text is not an array of objects
  // whose four members are strings.
  static std::vector<BillingInfo> parseDetails(const std::string& productsJson);

  // Java's reports, posted to the main thread by the exported callbacks. Details that do not parse are
  // logged and handed on as an empty list.
  static void jniCallbackFinishCheck(bool ok);
  static void jniCallbackDetails(const std::string& productsJson);
  static void jniCallbackBoughtItem();
  static void jniCallbackBoughtCancel();
  static void jniCallbackErrorNetWork();
  static void jniCallbackError();

  // Tests only: forgets every callback.
  static void reset();

 private:
  struct Callbacks {
    Callback initSuccess;
    Callback initError;
    DetailCallback detail;
    SuccessCallback purchaseSuccess;
    Callback purchaseCancel;
    Callback purchaseNetworkError;
    Callback purchaseError;
  };
  static Callbacks& callbacks();
};
