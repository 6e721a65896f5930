#pragma once
// Signs the player in to the cloud back end. For now only what the Java callbacks reach: the user id that
// sign-in reports. Main thread only.
#include <string>

class AuthManager {
 public:
  static AuthManager& getInstance();

  // Empty until sign-in has finished.
  const std::string& getUserId() const { return _userId; }

  // Java's reports, posted to the main thread by the exported callbacks.
  void jniCallbackFinishAuthInit(const std::string& userId, bool ok);
  void jniCallbackFinishGetUserToken(const std::string& token, bool ok);

 private:
  AuthManager() = default;

  std::string _userId;
};
