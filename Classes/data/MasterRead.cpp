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

// Where a read goes: its key, and how to ask the cloud for it again.
struct ReadKey {
  std::string collection;
  std::string document;
  std::string query;
  std::vector<FirestoreManager::Order> orderList;
  bool isCache = true;
};

void askCloud(const ReadKey& key, MasterRead::Handler handler);

// Runs the reader's handler. A document that does not fit its reader (the int -1) is never kept in the
// cache and never ends the game: a cached copy counts as a miss, so the cloud is asked instead; an answer
// from the cloud that does not fit is logged and reported to the store's error callback (the title's
// error dialog), and the read stays unanswered.
FirestoreManager::Callback guard(MasterRead::Handler handler, ReadKey key, std::shared_ptr<bool> insideRead) {
  return [=](const rapidjson::Document& answer) {
    try {
      handler(answer);
    } catch (int code) {
      if (key.isCache) forgetCachedCopies(key.collection, key.document, key.query);
      // Inside the read means the answer came from the cache.
      if (*insideRead) {
        Singleton<Log>::getInstance()->warning(kFile, __LINE__, "cached master document %s/%s does not fit (%d): read again",
                                               key.collection.c_str(), key.document.c_str(), code);
        askCloud(key, handler);
        return;
      }
      Singleton<Log>::getInstance()->error(kFile, __LINE__, "broken master document %s/%s: dropped (%d)",
                                           key.collection.c_str(), key.document.c_str(), code);
      FirestoreManager::getInstance().reportReadFailure();
    }
  };
}

void askCloud(const ReadKey& key, MasterRead::Handler handler) {
  // Never inside a read any more: whatever comes back is the cloud's.
  auto insideRead = std::make_shared<bool>(false);
  FirestoreManager& store = FirestoreManager::getInstance();
  if (key.document.empty()) {
    store.getFromCloud(key.collection, key.orderList, guard(std::move(handler), key, insideRead), key.isCache);
  } else {
    store.getFromCloud(key.collection, key.document, guard(std::move(handler), key, insideRead), key.isCache);
  }
}

}  // namespace

void MasterRead::collection(const std::string& name, const std::string& orderKey, Handler handler) {
  ReadKey key;
  key.collection = name;
  if (!orderKey.empty()) key.orderList.push_back(FirestoreManager::Order{orderKey, 0});
  key.query = FirestoreManager::makeQueryJson({}, key.orderList, -1);
  auto insideRead = std::make_shared<bool>(true);
  FirestoreManager::getInstance().get(name, key.orderList, guard(std::move(handler), key, insideRead), true);
  *insideRead = false;
}

void MasterRead::document(const std::string& collection, const std::string& document, Handler handler,
                          bool isCache) {
  ReadKey key;
  key.collection = collection;
  key.document = document;
  key.isCache = isCache;
  auto insideRead = std::make_shared<bool>(true);
  FirestoreManager::getInstance().get(collection, document, guard(std::move(handler), key, insideRead), isCache);
  *insideRead = false;
}
