#pragma once
// The simulated sign-in behind "initAuth" and "getUserTokenFromNative": answers "finishAuthInit" (user id,
// ok) and "finishGetUserToken" (token, ok) on the host's Java thread. By default sign-in succeeds as
// "player-0001" with the token "token-0001".
#include <mutex>
#include <string>

namespace host {

class JavaHost;

class AuthService {
 public:
  static AuthService& getInstance();

  void install(JavaHost& host);
  void reset();

  void setSignIn(const std::string& userId, bool ok);
  void setToken(const std::string& token, bool ok);

 private:
  AuthService();

  struct Settings {
    std::string userId = "player-0001";
    bool signInOk = true;
    std::string token = "token-0001";
    bool tokenOk = true;
  };
  Settings settings() const;

  mutable std::mutex mutex_;
  Settings settings_;
};

}  // namespace host
