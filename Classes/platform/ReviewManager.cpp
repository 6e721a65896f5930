/*
 * Forwards review requests to a bridge object that initialize creates; until then a request is
 * dropped without a log line.
 */
#include "platform/ReviewManager.h"

#include "util/Log.h"
#include "util/Singleton.h"

ReviewManager& ReviewManager::getInstance() {
  static ReviewManager instance;
  return instance;
}

void ReviewManager::initialize() {
  Singleton<Log>::getInstance()->print("Classes/platform/ReviewManager", __LINE__, "initialize ReviewManager");
  _review = std::make_unique<Review>();
}

void ReviewManager::review() {
  if (_review) _review->review();
}
