/*
 * Plays the store side of the billing methods: a registered handler takes a copy of the settings
 * under the mutex, works out the answer on the calling thread, and queues a callback on the Java
 * thread that delivers it. The answer is fixed when the request is made, so later setters affect
 * later requests only. Silence suppresses the callback, yet a purchase attempt is still recorded.
 */
#include "host/BillingStore.h"

#include <algorithm>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/jni/JavaRuntime.h"
#include "host/ActivityMethods.h"
#include "host/JavaHost.h"
#include "host/JavaString.h"
#include "host/JavaThread.h"
#include "platform/JniCallbacks.h"
#include "util/StringUtil.h"

namespace host {
namespace {

jclass mainActivity() { return engine::jni::classRef(kMainActivity); }

}  // namespace

BillingStore& BillingStore::getInstance() {
  static BillingStore instance;
  return instance;
}

std::vector<BillingInfo> BillingStore::defaultProducts() {
  return {
      {"medal_100", "100 Medals", "A small bag of medals", "¥120"},
      {"medal_550", "550 Medals", "500 medals and 50 more", "¥610"},
      {"medal_1200", "1200 Medals", "1000 medals and 200 more", "¥1,220"},
      {"starter_pack", "Starter Pack", "300 medals with boosts and tickets, once only", "¥370"},
  };
}

// The settings start with an empty product list, so the defaults have to be filled in here and
// again in reset().
BillingStore::BillingStore() { settings_.products = defaultProducts(); }

void BillingStore::install(JavaHost& host) {
  host.registerVoidMethod(kMainActivity, "checkPurchaseItems", "()V", [this](const JavaArgs&) { check(); });
  host.registerVoidMethod(kMainActivity, "getPurchaseDetails", "(Ljava/lang/String;)V",
                          [this](const JavaArgs& args) { details(args[0].asString()); });
  host.registerVoidMethod(kMainActivity, "purchase", "(Ljava/lang/String;)V",
                          [this](const JavaArgs& args) { purchase(args[0].asString(), false); });
  // A retry names no product; the flag makes purchase() ignore the empty id.
  host.registerVoidMethod(kMainActivity, "purchaseRetry", "()V",
                          [this](const JavaArgs&) { purchase(std::string(), true); });
}

void BillingStore::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_ = Settings();
  settings_.products = defaultProducts();
  purchases_.clear();
}

void BillingStore::setProducts(std::vector<BillingInfo> products) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.products = std::move(products);
}

void BillingStore::setCheckSucceeds(bool succeeds) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.checkSucceeds = succeeds;
}

void BillingStore::setOutcome(Outcome outcome) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.outcome = outcome;
}

void BillingStore::setDetailsGarbage(bool garbage) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.detailsGarbage = garbage;
}

void BillingStore::setSilent(bool silent) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.silent = silent;
}

std::vector<std::string> BillingStore::getPurchases() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return purchases_;
}

// Writes one object per product, in the order given; an empty list gives "[]". The writer escapes
// quotes and control characters. Strings are passed as C strings, so text after an embedded null
// character would be dropped.
std::string BillingStore::makeDetailsJson(const std::vector<BillingInfo>& products) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartArray();
  for (const BillingInfo& product : products) {
    writer.StartObject();
    writer.Key("productId");
    writer.String(product.productId.c_str());
    writer.Key("title");
    writer.String(product.title.c_str());
    writer.Key("description");
    writer.String(product.description.c_str());
    writer.Key("dispPrice");
    writer.String(product.dispPrice.c_str());
    writer.EndObject();
  }
  writer.EndArray();
  return std::string(buffer.GetString(), buffer.GetSize());
}

BillingStore::Settings BillingStore::settings() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return settings_;
}

void BillingStore::check() {
  const Settings now = settings();
  if (now.silent) return;
  JavaThread::getInstance().call([ok = now.checkSucceeds](JNIEnv* env) {
    Java_jp_qorvix_wumbleton_MainActivity_billingFinishCheck(env, mainActivity(), ok ? JNI_TRUE : JNI_FALSE);
  });
}

// Goes through the store's list rather than the ids asked for, which fixes the order and drops
// unknown or repeated ids. With the default products, "medal_550,medal_100" lists medal_100 first,
// then medal_550; an id that is not listed adds nothing, and if none matches the answer is "[]".
void BillingStore::details(const std::string& joinedIds) {
  const Settings now = settings();
  if (now.silent) return;
  std::string answer = GARBAGE_DETAILS;
  if (!now.detailsGarbage) {
    const std::vector<std::string> asked = StringUtil::split(joinedIds, ',');
    std::vector<BillingInfo> listed;
    for (const BillingInfo& product : now.products) {
      if (std::find(asked.begin(), asked.end(), product.productId) != asked.end()) listed.push_back(product);
    }
    answer = makeDetailsJson(listed);
  }
  JavaThread::getInstance().call([answer](JNIEnv* env) {
    JavaString text(env, answer);
    Java_jp_qorvix_wumbleton_MainActivity_billingDetails(env, mainActivity(), text);
  });
}

void BillingStore::purchase(const std::string& productId, bool retry) {
  // Recording the attempt and copying the settings share one lock, so no setter can come between
  // them. The copy is taken directly because settings() would lock the same mutex again and
  // deadlock. The block ends before the callback is queued, so the lock is not held during that
  // call.
  Settings now;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    purchases_.push_back(retry ? "retry" : productId);
    now = settings_;
  }
  if (now.silent) return;
  Outcome outcome = now.outcome;
  // An unlisted product overrides the configured outcome, even a cancellation: with the default
  // products, buying "medal_999" while the outcome is BOUGHT still reports ERROR. A retry skips
  // this check, since it has no id to look up, and gets the configured outcome as it is.
  if (!retry && std::none_of(now.products.begin(), now.products.end(),
                             [&](const BillingInfo& product) { return product.productId == productId; })) {
    outcome = Outcome::ERROR;
  }
  JavaThread::getInstance().call([outcome](JNIEnv* env) {
    // Exactly one callback is made per purchase. A new Outcome value needs its own case here, or
    // the caller would get no answer.
    switch (outcome) {
      case Outcome::BOUGHT: Java_jp_qorvix_wumbleton_MainActivity_billingBoughtItem(env, mainActivity()); break;
      case Outcome::CANCELLED: Java_jp_qorvix_wumbleton_MainActivity_billingBoughtCancel(env, mainActivity()); break;
      case Outcome::NETWORK_ERROR:
        Java_jp_qorvix_wumbleton_MainActivity_billingErrorNetWork(env, mainActivity());
        break;
      case Outcome::ERROR: Java_jp_qorvix_wumbleton_MainActivity_billingError(env, mainActivity()); break;
    }
  });
}

}  // namespace host
