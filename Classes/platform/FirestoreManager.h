#pragma once
// The client of the cloud document store, reached through the main Java activity.
//
// A read of a document or a query of a collection is answered from the master cache table when it allows
// caching and a copy is there: the callback then runs at once, before get() returns, and no request number
// is taken. Otherwise the read takes the next request number (from 1), its callback waits under that
// number, and the Java method is called. The answer arrives on a Java thread, is posted to the main thread,
// parsed, stored in the cache (when allowed) and handed to the callback.
//
// An answer that is not JSON is logged and dropped: nothing is cached and the callback is not called (the
// request stays pending, as one Java never answers). A cached copy that does not parse is deleted and the
// read goes to the cloud instead.
//
// The query JSON is both what Java receives and the cache key, so its text is fixed: members in the order
// "whereList", "orderList", "limit", no spaces, e.g. for a read sorted by "disp_order":
//   {"whereList":[],"orderList":[{"key":"disp_order","orderType":0}],"limit":-1}
//
// Main thread only, except onJniCallback.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/document.h>

class FirestoreManager {
 public:
  using Callback = std::function<void(const rapidjson::Document& answer)>;

  struct QueryData {
    std::string collectionName;
    std::string documentName;  // empty for a query
    std::string queryJson;     // empty for a document read
    bool isCache = false;
  };

  // One condition; valueType says which value counts, whereType how it compares (both the Java side's).
  struct Where {
    std::string key;
    std::string valueStr;
    int valueNum = 0;
    int valueType = 0;
    int whereType = 0;
  };

  struct Order {
    std::string key;
    int orderType = 0;
  };

  static FirestoreManager& getInstance();

  void initialize() {}

  // Reads one document.
  void get(const std::string& collection, const std::string& document, Callback callback, bool isCache);
  // Runs a query; a limit of -1 means none.
  void get(const std::string& collection, const std::vector<Where>& whereList, const std::vector<Order>& orderList,
           int limit, Callback callback, bool isCache);
  void get(const std::string& collection, const std::vector<Where>& whereList, const std::vector<Order>& orderList,
           Callback callback, bool isCache);
  void get(const std::string& collection, const std::vector<Order>& orderList, Callback callback, bool isCache);
  void get(const std::string& collection, Callback callback, bool isCache);
  // The same reads, asked from the cloud even when the cache holds a copy (one the reader could not use);
  // the answer is cached as usual when isCache is set.
  void getFromCloud(const std::string& collection, const std::string& document, Callback callback, bool isCache);
  void getFromCloud(const std::string& collection, const std::vector<Order>& orderList, Callback callback,
                    bool isCache);

  // Records a spend of paid medals on the server; the callback runs whatever the answer. The user id stays
  // here (the Java side knows its user).
  void useMedal(const std::string& userId, int medalCount, std::function<void()> callback);
  // Marks the user rewards up to the index received; the callback gets whether the server agreed.
  void receiveUserReward(const std::string& userId, int rewardIndex, std::function<void(bool)> callback);

  void cacheToSqlite(const std::string& collection, const std::string& document, const std::string& queryJson,
                     const std::string& dataJson);

  // From the exported callbacks, on the Java thread: copies the answer and posts its handling.
  void onJniCallback(int requestNo, const std::string& json);

  // The title's; the Java side reports no read failures, but an answer that its reader cannot use is one.
  void setErrorCallback(std::function<void()> callback) { _errorCallback = std::move(callback); }
  // Runs the error callback, if one is set.
  void reportReadFailure();

  static std::string makeQueryJson(const std::vector<Where>& whereList, const std::vector<Order>& orderList,
                                   int limit);

  // Requests still waiting for their answer.
  size_t getPendingCount() const { return _callbacks.size(); }
  bool isPending(int requestNo) const { return _callbacks.count(requestNo) != 0; }
  // Tests only: forgets every pending request; numbering starts again from 1.
  void reset();

 private:
  FirestoreManager() = default;

  // Answers from the cache when allowed and possible; true when the callback ran.
  bool answerFromCache(const QueryData& query, const Callback& callback);
  // Takes a request number for the query and calls the Java method of its kind.
  void ask(const QueryData& query, Callback callback);
  int request(Callback callback, const QueryData* query);
  void handleAnswer(int requestNo, const std::string& json);

  int _requestCount = 0;
  std::map<int, Callback> _callbacks;
  std::map<int, QueryData> _queries;
  std::function<void()> _errorCallback;
};
