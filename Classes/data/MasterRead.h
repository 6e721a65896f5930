#pragma once
// The cloud reads of the master readers. Every master read allows the cache, except the master version.
// A collection is read whole, sorted by one key (order type 0) or unsorted, with no conditions and no limit.
//
// The handler runs before the read returns when the cache holds the answer, otherwise later on the main
// thread. A document that does not fit its reader (the handler throws the int -1) is dropped from the
// cache either way and never reaches the caller: a cached copy counts as a miss and the cloud is asked
// again; an answer from the cloud that does not fit is logged and reported to the store's error callback
// (the title shows its error dialog), and the read stays unanswered.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "data/MasterJson.h"

class MasterRead {
 public:
  using Handler = std::function<void(const rapidjson::Value& answer)>;

  // An empty order key reads the collection unsorted.
  static void collection(const std::string& name, const std::string& orderKey, Handler handler);
  static void document(const std::string& collection, const std::string& document, Handler handler,
                       bool isCache = true);
  // The same collection read, handing the callback (when set) what make builds from the answer.
  template <class List>
  static void collection(const std::string& name, const std::string& orderKey,
                         List (*make)(const rapidjson::Value& answer), std::function<void(List)> callback) {
    collection(name, orderKey, [make, callback = std::move(callback)](const rapidjson::Value& answer) {
      List list = make(answer);
      if (callback) callback(std::move(list));
    });
  }

  // One record per element of a collection answer, in array order; the answer must be an array of objects.
  template <class Record, class Make>
  static std::vector<Record> makeList(const rapidjson::Value& answer, Make make) {
    std::vector<Record> list;
    for (const rapidjson::Value& element : MasterJson::asArray(answer).GetArray()) {
      list.push_back(make(MasterJson::asObject(element)));
    }
    return list;
  }
};
