/*
 * Numbers each request, sends it to Java and uses the number to match the JSON answer to its
 * callback, so several requests can be open and be answered in any order. A cached get() first
 * looks for a stored copy and goes to the cloud only when there is none. Answers are posted to the
 * main thread, where handleAnswer parses them, stores them if the query asked for it, and runs the
 * callback. The request maps have no lock, so requests must be made on that thread too.
 */
#include "platform/FirestoreManager.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/MasterCacheData.h"
#include "engine/jni/JniHelper.h"
#include "platform/JniCallbackUtil.h"
#include "platform/JniClassName.h"
#include "util/JsonText.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kFile = "Classes/platform/FirestoreManager";
// Takes an int and two Strings and returns void. Both read methods in ask() share it, so their
// arguments must keep these types and this order.
constexpr const char* kReadSignature = "(ILjava/lang/String;Ljava/lang/String;)V";

bool parse(const std::string& json, rapidjson::Document& document) { return JsonText::parse(json, document); }

}  // namespace

FirestoreManager& FirestoreManager::getInstance() {
  static FirestoreManager instance;
  return instance;
}

void FirestoreManager::get(const std::string& collection, const std::string& document, Callback callback,
                           bool isCache) {
  const QueryData query{collection, document, std::string(), isCache};
  // On a hit the callback runs before get() returns, on a miss only after Java's answer, so a
  // caller must cope with both. The callback is moved only after a miss, because the cache lookup
  // needs it intact.
  if (isCache && answerFromCache(query, callback)) return;
  ask(query, std::move(callback));
}

void FirestoreManager::get(const std::string& collection, const std::vector<Where>& whereList,
                           const std::vector<Order>& orderList, int limit, Callback callback, bool isCache) {
  // The query text is also part of the cache key, so the same filters in another order count as a
  // different query.
  const QueryData query{collection, std::string(), makeQueryJson(whereList, orderList, limit), isCache};
  if (isCache && answerFromCache(query, callback)) return;
  ask(query, std::move(callback));
}

void FirestoreManager::getFromCloud(const std::string& collection, const std::string& document, Callback callback,
                                    bool isCache) {
  // The cache is not read here; isCache only has the answer stored, where a later cached get()
  // looks for it.
  ask(QueryData{collection, document, std::string(), isCache}, std::move(callback));
}

void FirestoreManager::getFromCloud(const std::string& collection, const std::vector<Order>& orderList,
                                    Callback callback, bool isCache) {
  // Gives the same text as get() with only an order list, so a copy stored here is found by that
  // overload.
  ask(QueryData{collection, std::string(), makeQueryJson({}, orderList, -1), isCache}, std::move(callback));
}

void FirestoreManager::ask(const QueryData& query, Callback callback) {
  // Registered before Java is called, so the number is already known however soon the answer
  // comes.
  const int requestNo = request(std::move(callback), &query);
  // Only document reads leave queryJson empty. makeQueryJson writes at least an object with its
  // three keys, so a query without filters still takes the other branch.
  if (query.queryJson.empty()) {
    engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "getFirestoreDocData", kReadSignature,
                                            requestNo, query.collectionName, query.documentName);
  } else {
    engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "getFirestoreData", kReadSignature,
                                            requestNo, query.collectionName, query.queryJson);
  }
}

// Takes no request number and leaves _callbacks and _queries alone, so open reads stay registered.
void FirestoreManager::reportReadFailure() {
  // Copied: the callback may replace itself (a new title sets its own).
  const std::function<void()> callback = _errorCallback;
  if (callback) callback();
}

void FirestoreManager::get(const std::string& collection, const std::vector<Where>& whereList,
                           const std::vector<Order>& orderList, Callback callback, bool isCache) {
  get(collection, whereList, orderList, -1, std::move(callback), isCache);
}

void FirestoreManager::get(const std::string& collection, const std::vector<Order>& orderList, Callback callback,
                           bool isCache) {
  get(collection, std::vector<Where>(), orderList, -1, std::move(callback), isCache);
}

void FirestoreManager::get(const std::string& collection, Callback callback, bool isCache) {
  get(collection, std::vector<Where>(), std::vector<Order>(), -1, std::move(callback), isCache);
}

void FirestoreManager::useMedal(const std::string& userId, int medalCount, std::function<void()> callback) {
  (void)userId;
  // The null query keeps the answer out of the cache. Its content is ignored: an answer that
  // parses as JSON runs the callback.
  const int requestNo = request(
      [callback = std::move(callback)](const rapidjson::Document&) {
        if (callback) callback();
      },
      nullptr);
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "useMedal", "(II)V", requestNo, medalCount);
}

void FirestoreManager::receiveUserReward(const std::string& userId, int rewardIndex,
                                         std::function<void(bool)> callback) {
  (void)userId;
  const int requestNo = request(
      [callback = std::move(callback)](const rapidjson::Document& answer) {
        bool success = false;
        if (answer.IsObject()) {
          auto it = answer.FindMember("isSuccess");
          // Only the integer 1 counts as success: {"isSuccess":1} gives true, while 0, true, "1"
          // or a missing member give false.
          success = it != answer.MemberEnd() && it->value.IsInt() && it->value.GetInt() == 1;
        }
        if (callback) callback(success);
      },
      nullptr);
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "receiveUserReward", "(II)V", requestNo,
                                          rewardIndex);
}

void FirestoreManager::cacheToSqlite(const std::string& collection, const std::string& document,
                                     const std::string& queryJson, const std::string& dataJson) {
  // Collection, document and query text are the keys that answerFromCache looks up, so both places
  // must change together.
  MasterCacheData::insert(collection, document, queryJson, dataJson);
}

void FirestoreManager::onJniCallback(int requestNo, const std::string& json) {
  // The text is captured by value because the reference may be gone when the lambda runs. The maps
  // are left to handleAnswer, since this call may come from another thread.
  JniCallbackUtil::postToMainThread([this, requestNo, json] { handleAnswer(requestNo, json); });
}

// The text doubles as a cache key, so a change to the key names or their order would leave copies
// stored earlier unfound. No filters, one order with key "a" and orderType 0, and limit 5 give
// {"whereList":[],"orderList":[{"key":"a","orderType":0}],"limit":5}.
std::string FirestoreManager::makeQueryJson(const std::vector<Where>& whereList, const std::vector<Order>& orderList,
                                            int limit) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  writer.Key("whereList");
  writer.StartArray();
  for (const Where& where : whereList) {
    writer.StartObject();
    writer.Key("key");
    // The explicit length keeps a zero byte inside the text from cutting it short; the writer
    // escapes quotes and control characters.
    writer.String(where.key.c_str(), static_cast<rapidjson::SizeType>(where.key.size()));
    // Number and string are both written whatever valueType is, so each filter has the same five
    // keys.
    writer.Key("valueNum");
    writer.Int(where.valueNum);
    writer.Key("valueStr");
    writer.String(where.valueStr.c_str(), static_cast<rapidjson::SizeType>(where.valueStr.size()));
    writer.Key("valueType");
    writer.Int(where.valueType);
    writer.Key("whereType");
    writer.Int(where.whereType);
    writer.EndObject();
  }
  writer.EndArray();
  writer.Key("orderList");
  writer.StartArray();
  for (const Order& order : orderList) {
    writer.StartObject();
    writer.Key("key");
    writer.String(order.key.c_str(), static_cast<rapidjson::SizeType>(order.key.size()));
    writer.Key("orderType");
    writer.Int(order.orderType);
    writer.EndObject();
  }
  writer.EndArray();
  writer.Key("limit");
  writer.Int(limit);
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}

void FirestoreManager::reset() {
  // Numbering starts at 1 again, so no answer to an earlier request may still be on its way when
  // new requests are made.
  _requestCount = 0;
  _callbacks.clear();
  _queries.clear();
  _errorCallback = nullptr;
}

bool FirestoreManager::answerFromCache(const QueryData& query, const Callback& callback) {
  bool found = false;
  MasterCache cache =
      MasterCacheData::selectMasterCache(query.collectionName, query.documentName, query.queryJson, found);
  if (!found) return false;
  rapidjson::Document answer;
  if (!parse(cache.data_json_str, answer)) {
    // A broken copy would fail every start for ever; drop it and ask the cloud again.
    Singleton<Log>::getInstance()->warning(kFile, __LINE__, "cached %s/%s does not parse: read again",
                                           query.collectionName.c_str(), query.documentName.c_str());
    MasterCacheData::deleteMasterCache(cache);
    return false;
  }
  // An empty callback still counts as answered, so no cloud read follows.
  if (callback) callback(answer);
  return true;
}

int FirestoreManager::request(Callback callback, const QueryData* query) {
  // Numbers are not reused until reset(), so a late or repeated answer cannot reach the callback
  // of another request.
  const int requestNo = ++_requestCount;
  _callbacks[requestNo] = std::move(callback);
  // Stored as a copy, because the caller's query is gone by the time the answer arrives.
  if (query) _queries[requestNo] = *query;
  return requestNo;
}

void FirestoreManager::handleAnswer(int requestNo, const std::string& json) {
  rapidjson::Document answer;
  std::string problem;
  // Parsed before anything else, so that only valid JSON text can reach the cache.
  if (!JsonText::parse(json, answer, &problem)) {
    Singleton<Log>::getInstance()->error(kFile, __LINE__, "answer %d is not JSON (%zu bytes, %s): dropped", requestNo,
                                         json.size(), problem.c_str());
    return;
  }
  auto callback = _callbacks.find(requestNo);
  // Reached for a number already answered or cleared by reset(); such an answer is not cached
  // either.
  if (callback == _callbacks.end()) {
    Singleton<Log>::getInstance()->warning(kFile, __LINE__, "answer %d matches no request", requestNo);
    return;
  }
  auto query = _queries.find(requestNo);
  if (query != _queries.end()) {
    if (query->second.isCache) {
      // Stored before the callback runs, so a cached get() made inside the callback looks after
      // the insert.
      cacheToSqlite(query->second.collectionName, query->second.documentName, query->second.queryJson, json);
    }
    // Erased whether or not the answer was cached. Requests made without a query have no entry and
    // skip this block.
    _queries.erase(query);
  }
  // Taken out first: the callback may start further reads.
  Callback handler = std::move(callback->second);
  _callbacks.erase(callback);
  // The document lives only until this function returns, so a callback must copy what it wants to
  // keep.
  if (handler) handler(answer);
}
