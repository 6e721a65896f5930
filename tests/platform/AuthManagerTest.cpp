/*
 * Runs sign-in and token requests through the auth manager against a simulated Java service. A
 * test sets what the service will reply, makes the request, and then calls answer() to deliver the
 * reply to the callback. Manager and service are singletons, so both are reset before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/AuthService.h"
#include "platform/AuthManager.h"
#include "tests/platform/HostedTest.h"

namespace {

class AuthManagerTest : public platformtest::HostedTest {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    service().reset();
    // The service is installed into the host that the base has set up, so the base has to come
    // first.
    service().install(javaHost());
    auth().reset();
  }
  void TearDown() override {
    auth().reset();
    service().reset();
    HostedTest::TearDown();
  }
  static AuthManager& auth() { return AuthManager::getInstance(); }
  static host::AuthService& service() { return host::AuthService::getInstance(); }
};

TEST_F(AuthManagerTest, SignInKeepsTheUserIdAndReportsTheOutcome) {
  struct Case {
    std::string userId;
    bool ok;
  };
  // The last row keeps "user-7" although the sign-in failed: the id is stored as answered, and
  // only the callback's flag tells success from failure.
  for (const Case& c : std::vector<Case>{{"player-0001", true}, {"", false}, {"user-7", false}}) {
    auth().reset();
    service().setSignIn(c.userId, c.ok);
    std::vector<bool> outcomes;
    auth().initialize([&](bool ok) { outcomes.push_back(ok); });
    EXPECT_TRUE(auth().getUserId().empty()) << "not before the answer";
    answer();
    EXPECT_EQ(outcomes, std::vector<bool>{c.ok});
    EXPECT_EQ(auth().getUserId(), c.userId);
  }
  EXPECT_EQ(calls("initAuth").size(), 3u);
}

TEST_F(AuthManagerTest, TheTokenGoesToItsCallback) {
  service().setToken("abc", true);
  std::vector<std::string> tokens;
  auth().getUserToken([&](const std::string& token, bool ok) { tokens.push_back(token + (ok ? " ok" : " failed")); });
  answer();
  service().setToken("", false);
  auth().getUserToken([&](const std::string& token, bool ok) { tokens.push_back(token + (ok ? "ok" : "failed")); });
  answer();
  EXPECT_EQ(tokens, (std::vector<std::string>{"abc ok", "failed"}));
  EXPECT_TRUE(auth().getUserId().empty()) << "a token is not a sign-in";
}

}  // namespace
