#include "data/MasterRead.h"

#include <memory>

#include "data/MasterCacheData.h"
#include "platform/FirestoreManager.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kFile = "Classes/data/MasterRead";

// Drops the stored copies of a read, so that a broken document is asked from the cloud again instead of
// failing every later start. Bounded: a delete that fails (errors are ignored) must not loop for ever.
void forgetCachedCopies(const std::string& collection, const std::string& document, const std::string& query) {
  for (int i = 0; i < 16; ++i) {
    bool found = false;
    MasterCache row = MasterCacheData::selectMasterCache(collection, document, query, found);
    if (!found) return;
    MasterCacheData::deleteMasterCache(row);
  }
}

// Runs the reader's handler. A broken document (the int -1) is never kept in the cache. Inside the read
// (a cached answer) the failure goes on to the caller; an answer that came later from the cloud runs in a
// posted task, where the failure is logged and the answer dropped, as one that does not parse.
FirestoreManager::Callback guard(MasterRead::Handler handler, std::string collection, std::string document,
                                 std::string query, std::shared_ptr<bool> insideRead, bool isCache) {
  return [=](const rapidjson::Document& answer) {
    try {
      handler(answer);
    } catch (int code) {
      if (isCache) forgetCachedCopies(collection, document, query);
      if (*insideRead) throw;
      Singleton<Log>::getInstance()->error(kFile, __LINE__, "broken master document %s/%s: dropped (%d)",
                                           collection.c_str(), document.c_str(), code);
    }
  };
}

}  // namespace

void MasterRead::collection(const std::string& name, const std::string& orderKey, Handler handler) {
  std::vector<FirestoreManager::Order> orderList;
  if (!orderKey.empty()) orderList.push_back(FirestoreManager::Order{orderKey, 0});
  const std::string query = FirestoreManager::makeQueryJson({}, orderList, -1);
  auto insideRead = std::make_shared<bool>(true);
  FirestoreManager::getInstance().get(name, orderList, guard(std::move(handler), name, "", query, insideRead, true),
                                      true);
  *insideRead = false;
}

void MasterRead::document(const std::string& collection, const std::string& document, Handler handler,
                          bool isCache) {
  auto insideRead = std::make_shared<bool>(true);
  FirestoreManager::getInstance().get(collection, document,
                                      guard(std::move(handler), collection, document, "", insideRead, isCache),
                                      isCache);
  *insideRead = false;
}
