/*
 * Forwards billing requests to static Java methods and routes the answers to callbacks held in one
 * static store. A request stores its callbacks before it calls Java, so that the answer finds them
 * in place. Answers carry no request number and run whatever is stored when they arrive.
 */
#include "platform/Billing.h"

#include <rapidjson/document.h>

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"
#include "util/JsonText.h"
#include "util/Log.h"
#include "util/Singleton.h"
#include "util/StringUtil.h"

namespace {

constexpr const char* kFile = "Classes/platform/Billing";
// Thrown as a plain int, so a caller of parseDetails must catch int; a handler for std::exception
// would miss it.
constexpr int kNotParsed = 1;

// A missing key and a non-string value fail alike. The length is passed on so that text holding a
// zero byte is kept whole.
std::string member(const rapidjson::Value& product, const char* key) {
  auto it = product.FindMember(key);
  if (it == product.MemberEnd() || !it->value.IsString()) throw kNotParsed;
  return std::string(it->value.GetString(), it->value.GetStringLength());
}

// Copied first: a callback may make the next request, which replaces it.
template <typename F, typename... Args>
void run(const F& callback, Args&&... args) {
  const F copy = callback;
  // An empty callback is skipped, because calling an empty std::function throws
  // std::bad_function_call.
  if (copy) copy(std::forward<Args>(args)...);
}

}  // namespace

Billing::Callbacks& Billing::callbacks() {
  static Callbacks instance;
  return instance;
}

void Billing::initialize(Callback onSuccess, Callback onError) {
  callbacks().initSuccess = std::move(onSuccess);
  callbacks().initError = std::move(onError);
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "checkPurchaseItems", "()V");
}

void Billing::getDetail(const std::vector<std::string>& productIds, DetailCallback callback) {
  callbacks().detail = std::move(callback);
  // The ids "a" and "b" go out as "a,b", so an id that holds a comma could not be told from two
  // ids.
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "getPurchaseDetails", "(Ljava/lang/String;)V",
                                          StringUtil::join(productIds, ","));
}

void Billing::purchase(const std::string& productId, SuccessCallback onSuccess, Callback onCancel,
                       Callback onNetworkError, Callback onError) {
  setPurchaseCallbacks(std::move(onSuccess), std::move(onCancel), std::move(onNetworkError), std::move(onError));
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "purchase", "(Ljava/lang/String;)V",
                                          productId);
}

void Billing::setPurchaseCallbacks(SuccessCallback onSuccess, Callback onCancel, Callback onNetworkError,
                                   Callback onError) {
  callbacks().purchaseSuccess = std::move(onSuccess);
  callbacks().purchaseCancel = std::move(onCancel);
  callbacks().purchaseNetworkError = std::move(onNetworkError);
  callbacks().purchaseError = std::move(onError);
}

// All or nothing: one bad product throws and the ones already read are lost. An empty array is
// valid and gives an empty list.
std::vector<BillingInfo> Billing::parseDetails(const std::string& productsJson) {
  rapidjson::Document document;
  if (!JsonText::parse(productsJson, document) || !document.IsArray()) throw kNotParsed;
  std::vector<BillingInfo> products;
  for (const rapidjson::Value& product : document.GetArray()) {
    if (!product.IsObject()) throw kNotParsed;
    // The fields are filled by position, so these calls must follow the field order of
    // BillingInfo. All four are strings, so a swapped pair would still compile.
    products.push_back(BillingInfo{member(product, "productId"), member(product, "title"),
                                   member(product, "description"), member(product, "dispPrice")});
  }
  return products;
}

void Billing::jniCallbackFinishCheck(bool ok) {
  if (ok) {
    run(callbacks().initSuccess);
  } else {
    run(callbacks().initError);
  }
}

void Billing::jniCallbackDetails(const std::string& productsJson) {
  // Assigned only when the whole text parses. The callback runs either way, so the requester is
  // not left waiting, but it cannot tell a failed parse from an empty array.
  std::vector<BillingInfo> products;
  try {
    products = parseDetails(productsJson);
  } catch (int) {
    Singleton<Log>::getInstance()->error(kFile, __LINE__, "product details do not parse (%zu bytes): none listed",
                                         productsJson.size());
  }
  run(callbacks().detail, products);
}

void Billing::jniCallbackBoughtItem() { run(callbacks().purchaseSuccess, false); }

void Billing::jniCallbackBoughtCancel() { run(callbacks().purchaseCancel); }

void Billing::jniCallbackErrorNetWork() { run(callbacks().purchaseNetworkError); }

void Billing::jniCallbackError() { run(callbacks().purchaseError); }

void Billing::reset() { callbacks() = Callbacks(); }
