#pragma once
// Signs the player in to the cloud back end and keeps the user id that server operations carry. Each
// request keeps its callback until the next request of its kind replaces it; Java's answers are posted to
// the main thread. Main thread only.
#include <functional>
#include <string>

class AuthManager {
 public:
  using SignInCallback = std::function<void(bool ok)>;
  using TokenCallback = std::function<void(const std::string& token, bool ok)>;

  static AuthManager& getInstance();

  // Keeps the callback and asks Java to sign in ("initAuth").
  void initialize(SignInCallback callback);
  // Empty until sign-in has finished.
  const std::string& getUserId() const { return _userId; }
  // Keeps the callback and asks Java for a token ("getUserTokenFromNative").
  void getUserToken(TokenCallback callback);

  // Kept for the callers' interface; the Java side does this work.
  void execute(std::function<void()> onSuccess, std::function<void()> onFailure);
  void startGetUser(std::function<void()> onSuccess, std::function<void()> onFailure);

  // Java's reports, posted to the main thread by the exported callbacks.
  void jniCallbackFinishAuthInit(const std::string& userId, bool ok);
  void jniCallbackFinishGetUserToken(const std::string& token, bool ok);

  // Tests only: no user, no callbacks.
  void reset();

 private:
  AuthManager() = default;

  SignInCallback _signInCallback;
  TokenCallback _tokenCallback;
  std::string _userId;
};
