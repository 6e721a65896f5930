#include "data/MasterRead.h"

#include "platform/FirestoreManager.h"

void MasterRead::collection(const std::string& name, const std::string& orderKey, Handler handler) {
  std::vector<FirestoreManager::Order> orderList;
  if (!orderKey.empty()) orderList.push_back(FirestoreManager::Order{orderKey, 0});
  FirestoreManager::getInstance().get(
      name, orderList, [handler = std::move(handler)](const rapidjson::Document& answer) { handler(answer); }, true);
}

void MasterRead::document(const std::string& collection, const std::string& document, Handler handler,
                          bool isCache) {
  FirestoreManager::getInstance().get(
      collection, document, [handler = std::move(handler)](const rapidjson::Document& answer) { handler(answer); },
      isCache);
}
