/*
 * Sends real HTTP requests to a server on the loopback interface and checks what HttpManager
 * reports and what went over the wire. A request counts as pending from send until its callback
 * has run, and the callback runs from the main-thread queue, so a test must drain that queue to
 * get an answer. Only status 200 counts as success; other outcomes arrive as a failure with an
 * empty body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "platform/HttpManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainThreadWait.h"

namespace {

using testsupport::LoopbackHttpServer;

LoopbackHttpServer::Reply route(const LoopbackHttpServer::Request& request) {
  LoopbackHttpServer::Reply reply;
  if (request.target == "/banner.png") {
    // The length is given because the body contains a zero byte, where a plain C string would end:
    // 8 signature bytes, the zero and 4 letters make 13.
    reply.body = std::string("\x89PNG\r\n\x1a\n\0body", 13);
  } else if (request.target == "/created") {
    reply.status = 201;
    reply.reason = "Created";
    reply.body = "made";
  } else {
    reply.status = 404;
    reply.reason = "Not Found";
    // Has a body on purpose, so the tests can tell that a failed answer does not pass the server's
    // text on.
    reply.body = "<h1>no such page</h1>";
  }
  return reply;
}

struct Answer {
  int calls = 0;
  bool ok = false;
  std::string body;
};

class HttpManagerTest : public ::testing::Test {
 protected:
  // Cleared before and after each test: left-over work could call a callback that refers to
  // variables of a finished test.
  void SetUp() override { engine::MainThreadQueue::getInstance().clear(); }
  void TearDown() override { engine::MainThreadQueue::getInstance().clear(); }

  static HttpManager& http() { return HttpManager::getInstance(); }

  // Sends one request and waits for its answer. The callback writes into a local variable, so the
  // wait has to come before the return. It runs on this thread during the drain, so the fields
  // need no lock.
  Answer exchange(const std::string& address, int method, const HttpManager::Fields& fields = {}) {
    Answer answer;
    const size_t before = http().getPendingCount();
    http().send(address, method, fields, [&answer](bool ok, const HttpManager::Data& body) {
      ++answer.calls;
      answer.ok = ok;
      answer.body.assign(body.begin(), body.end());
    });
    EXPECT_EQ(http().getPendingCount(), before + 1);
    EXPECT_TRUE(testsupport::drainMainThreadUntil([&answer] { return answer.calls > 0; }));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(http().getPendingCount(), before) << "forgotten once answered";
    return answer;
  }

  LoopbackHttpServer server_{route};
};

TEST_F(HttpManagerTest, OnlyAnAnswerWithStatus200CountsAndCarriesItsBody) {
  struct Case {
    const char* path;
    bool ok;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"/banner.png", true, std::string("\x89PNG\r\n\x1a\n\0body", 13)},
      {"/missing", false, ""},
      {"/created", false, ""},
  };
  for (const Case& c : cases) {
    const Answer answer = exchange(server_.url(c.path), HttpManager::GET);
    EXPECT_EQ(answer.ok, c.ok) << c.path;
    EXPECT_EQ(answer.body, c.body) << c.path;
  }
}

TEST_F(HttpManagerTest, AnExchangeThatNeverCompletesIsAFailure) {
  testsupport::RefusingPort closed;
  const Answer answer = exchange("http://127.0.0.1:" + std::to_string(closed.port()) + "/banner.png", 0);
  EXPECT_FALSE(answer.ok);
  EXPECT_TRUE(answer.body.empty());
}

TEST_F(HttpManagerTest, MethodsFieldsAndHeader) {
  struct Case {
    const char* what;
    int method;
    HttpManager::Fields fields;
    const char* sentMethod;
    std::string body;
  };
  // Filled in reverse order to show that the body lists the fields by name and not by insertion.
  HttpManager::Fields unordered;
  unordered["b"] = "2";
  unordered["a"] = "1";
  const std::vector<Case> cases = {
      {"POST with fields added b then a", HttpManager::POST, unordered, "POST", R"({"a":"1","b":"2"})"},
      {"POST without fields", HttpManager::POST, {}, "POST", ""},
      {"GET without fields", HttpManager::GET, {}, "GET", ""},
      {"any other method is a GET", 2, {}, "GET", ""},
      {"a negative method too", -1, {}, "GET", ""},
      {"texts are escaped", HttpManager::POST, {{"q", "say \"hi\"\n"}, {"id", "7"}}, "POST",
       R"({"id":"7","q":"say \"hi\"\n"})"},
  };
  for (const Case& c : cases) {
    exchange(server_.url("/banner.png"), c.method, c.fields);
    // The exchange has already been answered, so the last recorded request is the one just sent.
    const LoopbackHttpServer::Request sent = server_.requests().back();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sent.method, c.sentMethod);
    EXPECT_EQ(sent.body, c.body);
    if (!c.fields.empty()) {
      EXPECT_EQ(sent.header("Content-Type"), "application/json");
    } else if (std::string(c.sentMethod) == "GET") {
      EXPECT_FALSE(sent.hasHeader("Content-Type"));
    } else {
      // The client's own default for an empty POST, not ours.
      EXPECT_NE(sent.header("Content-Type"), "application/json");
    }
  }
}

TEST_F(HttpManagerTest, ManyRequestsAreAllAnsweredAndAllForgotten) {
  std::vector<int> answered;
  for (int n = 0; n < 5; ++n) {
    // Odd numbers ask for the missing page and are logged as negatives.
    http().send(server_.url(n % 2 ? "/missing" : "/banner.png"), HttpManager::GET,
                [&answered, n](bool ok, const HttpManager::Data&) { answered.push_back(ok ? n : -n); });
  }
  // No callback can run before the drain below, so the count is exactly 5 even if the server has
  // already answered.
  EXPECT_EQ(http().getPendingCount(), 5u);
  ASSERT_TRUE(testsupport::drainMainThreadUntil([&answered] { return answered.size() == 5; }));
  // Also fixes the order: answers arrive in the order the requests were sent.
  EXPECT_EQ(answered, (std::vector<int>{0, -1, 2, -3, 4}));
  EXPECT_EQ(http().getPendingCount(), 0u);
}

}  // namespace
