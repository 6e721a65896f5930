/*
 * Sends sign-in and token requests to Java and passes each answer to the callback stored by the
 * latest request of that kind. The callback is stored before the Java call, so an answer cannot
 * find an older one. Answers carry no request number, so they reach whichever callback is stored
 * when they arrive.
 */
#include "platform/AuthManager.h"

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"

AuthManager& AuthManager::getInstance() {
  static AuthManager instance;
  return instance;
}

void AuthManager::initialize(SignInCallback callback) {
  _signInCallback = std::move(callback);
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "initAuth", "()V");
}

void AuthManager::getUserToken(TokenCallback callback) {
  _tokenCallback = std::move(callback);
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "getUserTokenFromNative", "()V");
}

void AuthManager::execute(std::function<void()> onSuccess, std::function<void()> onFailure) {
  (void)onSuccess;
  (void)onFailure;
}

void AuthManager::startGetUser(std::function<void()> onSuccess, std::function<void()> onFailure) {
  (void)onSuccess;
  (void)onFailure;
}

// The id is stored before the callback runs, so the callback can already read getUserId(). This
// happens whatever ok says: a failed report also replaces the earlier id.
void AuthManager::jniCallbackFinishAuthInit(const std::string& userId, bool ok) {
  _userId = userId;
  if (_signInCallback) _signInCallback(ok);
}

void AuthManager::jniCallbackFinishGetUserToken(const std::string& token, bool ok) {
  if (_tokenCallback) _tokenCallback(token, ok);
}

void AuthManager::reset() {
  _signInCallback = nullptr;
  _tokenCallback = nullptr;
  _userId.clear();
}
