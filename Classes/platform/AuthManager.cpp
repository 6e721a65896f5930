#include "platform/AuthManager.h"

AuthManager& AuthManager::getInstance() {
  static AuthManager instance;
  return instance;
}

void AuthManager::jniCallbackFinishAuthInit(const std::string& userId, bool ok) {
  (void)ok;
  _userId = userId;
}

// The token goes to the callback of the request that asked for it, which comes with that request.
void AuthManager::jniCallbackFinishGetUserToken(const std::string& token, bool ok) {
  (void)token;
  (void)ok;
}
