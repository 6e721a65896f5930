/*
 * Answers the two sign-in requests of the main activity with canned results that tests can change.
 * Each handler copies the settings under the mutex, then queues a callback on the Java thread that
 * carries the copy. A setter or reset called after a request therefore changes later answers, not
 * the one already queued.
 */
#include "host/AuthService.h"

#include "engine/jni/JavaRuntime.h"
#include "host/ActivityMethods.h"
#include "host/JavaHost.h"
#include "host/JavaString.h"
#include "host/JavaThread.h"
#include "platform/JniCallbacks.h"

namespace host {

AuthService& AuthService::getInstance() {
  static AuthService instance;
  return instance;
}

AuthService::AuthService() = default;

void AuthService::install(JavaHost& host) {
  host.registerVoidMethod(kMainActivity, "initAuth", "()V", [this](const JavaArgs&) {
    const Settings now = settings();
    JavaThread::getInstance().call([now](JNIEnv* env) {
      // The Java string is built inside the queued callback because a JNIEnv is valid only on its
      // own thread.
      JavaString id(env, now.userId);
      Java_jp_qorvix_wumbleton_MainActivity_finishAuthInit(env, engine::jni::classRef(kMainActivity), id,
                                                           now.signInOk ? JNI_TRUE : JNI_FALSE);
    });
  });
  host.registerVoidMethod(kMainActivity, "getUserTokenFromNative", "()V", [this](const JavaArgs&) {
    const Settings now = settings();
    JavaThread::getInstance().call([now](JNIEnv* env) {
      JavaString token(env, now.token);
      Java_jp_qorvix_wumbleton_MainActivity_finishGetUserToken(env, engine::jni::classRef(kMainActivity), token,
                                                               now.tokenOk ? JNI_TRUE : JNI_FALSE);
    });
  });
}

void AuthService::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_ = Settings();
}

void AuthService::setSignIn(const std::string& userId, bool ok) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.userId = userId;
  settings_.signInOk = ok;
}

void AuthService::setToken(const std::string& token, bool ok) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.token = token;
  settings_.tokenOk = ok;
}

// Returns a copy, so the lock is released before a handler queues its answer. The mutex is not
// recursive: don't call this while holding it.
AuthService::Settings AuthService::settings() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return settings_;
}

}  // namespace host
