/*
 * Sends real requests to a loopback server and checks the answers the client brings back. A
 * request goes out through send(), its answer is posted to the main-thread queue, and the callback
 * runs only when the test drains that queue. Most of this path is wrapped in exchange(), which
 * also checks the thread and the number of calls. The client is one shared object, so a setting
 * changed by a test has to be put back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/base/MainThreadQueue.h"
#include "engine/network/HttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainThreadWait.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using testsupport::LoopbackHttpServer;

// Answers by path alone. An unknown path gets a 404 with a body, so tests can tell an HTTP error
// from a failed connection.
LoopbackHttpServer::Reply route(const LoopbackHttpServer::Request& request) {
  LoopbackHttpServer::Reply reply;
  if (request.target == "/hello") {
    reply.body = "hello, world";
  } else if (request.target.rfind("/bytes/", 0) == 0) {
    // "/bytes/<n>" or "/bytes/<n>/unsized": n bytes, with or without a declared length.
    const std::string rest = request.target.substr(7);
    // std::stoul stops at the first character that is not a digit, so "100000/unsized" gives
    // 100000 and the suffix only decides whether the length is declared.
    reply.body.assign(std::stoul(rest), 'b');
    reply.withLength = rest.find("/unsized") == std::string::npos;
  } else if (request.target == "/echo") {
    reply.status = 201;
    reply.reason = "Created";
    reply.body = request.method + ":" + request.body;
  } else {
    reply.status = 404;
    reply.reason = "Not Found";
    reply.body = "<h1>no such page</h1>";
  }
  return reply;
}

// Sends one request and collects its answer, checking that it arrives only through the main-thread queue.
class HttpClientTest : public ::testing::Test {
 protected:
  // Work left in the shared queue by an earlier test would end the wait in exchange() too early.
  void SetUp() override { engine::MainThreadQueue::getInstance().clear(); }

  std::shared_ptr<HttpResponse> exchange(const std::shared_ptr<HttpRequest>& request) {
    std::shared_ptr<HttpResponse> received;
    std::thread::id calledOn;
    int calls = 0;
    // The callback captures locals by reference, so exchange() has to stay in scope until it has
    // run.
    request->setResponseCallback([&](HttpClient* client, const std::shared_ptr<HttpResponse>& response) {
      EXPECT_EQ(client, HttpClient::getInstance());
      received = response;
      calledOn = std::this_thread::get_id();
      ++calls;
    });
    HttpClient::getInstance()->send(request);
    // This waits until the answer is queued but does not run it, so a count of 0 afterwards proves
    // that the client did not call back from another thread.
    EXPECT_TRUE(testsupport::waitForPostedWork());
    EXPECT_EQ(calls, 0) << "the answer must wait for the main thread";
    EXPECT_TRUE(testsupport::drainMainThreadUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    if (received) {
      EXPECT_EQ(received->getHttpRequest(), request);
    }
    return received;
  }

  static std::string body(const HttpResponse& response) {
    return std::string(response.getResponseData().begin(), response.getResponseData().end());
  }

  // Each test gets a new fixture and so a new server, which is why the recorded requests can be
  // counted from zero.
  LoopbackHttpServer server_{route};
};

TEST_F(HttpClientTest, GetReturnsStatusAndBody) {
  auto request = HttpRequest::create();
  request->setUrl(server_.url("/hello"));
  auto response = exchange(request);
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->isSucceed());
  EXPECT_EQ(response->getResponseCode(), 200);
  EXPECT_EQ(body(*response), "hello, world");
  ASSERT_EQ(server_.requests().size(), 1u);
  EXPECT_EQ(server_.requests()[0].method, "GET");
  EXPECT_TRUE(server_.requests()[0].body.empty());
  // No request type was set, so GET is the default, and a request without a body must not announce
  // a content type.
  EXPECT_FALSE(server_.requests()[0].hasHeader("Content-Type"));
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
  const std::string json = R"({"a":"1","b":"x y"})";
  auto request = HttpRequest::create();
  request->setUrl(server_.url("/echo"));
  request->setRequestType(HttpRequest::Type::POST);
  request->setRequestData(json.data(), json.size());
  request->setHeaders({"Content-Type: application/json", "X-Request-Number: 7"});
  auto response = exchange(request);
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->isSucceed());
  EXPECT_EQ(response->getResponseCode(), 201);
  EXPECT_EQ(body(*response), "POST:" + json);
  const auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& seen = requests[0];
  EXPECT_EQ(seen.body, json);
  EXPECT_EQ(seen.header("Content-Type"), "application/json");
  EXPECT_EQ(seen.header("X-Request-Number"), "7");
  // An Expect header would ask the server for a go-ahead before the body is sent, so the client
  // must not add one.
  EXPECT_FALSE(seen.hasHeader("Expect"));
}

TEST_F(HttpClientTest, NotFoundCompletesWithItsStatusAndBody) {
  auto request = HttpRequest::create();
  request->setUrl(server_.url("/missing"));
  auto response = exchange(request);
  ASSERT_TRUE(response);
  // Success means that an HTTP answer arrived, whatever its status. Callers have to look at the
  // response code to notice a 404.
  EXPECT_TRUE(response->isSucceed());
  EXPECT_EQ(response->getResponseCode(), 404);
  EXPECT_EQ(body(*response), "<h1>no such page</h1>");
}

TEST_F(HttpClientTest, RefusedConnectionFailsWithAnErrorText) {
  // The object must outlive the exchange, as it provides the port that refuses the connection.
  testsupport::RefusingPort closed;
  auto request = HttpRequest::create();
  request->setUrl("http://127.0.0.1:" + std::to_string(closed.port()) + "/hello");
  auto response = exchange(request);
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->isSucceed());
  // No status line was ever received, so the code is 0 and the reason is found only in the error
  // text.
  EXPECT_EQ(response->getResponseCode(), 0);
  EXPECT_TRUE(response->getResponseData().empty());
  EXPECT_FALSE(response->getErrorBuffer().empty());
}

TEST_F(HttpClientTest, NonWebAddressesAreRefusedWithoutTouchingFiles) {
  auto request = HttpRequest::create();
  request->setUrl("file:///etc/hostname");
  // A refused scheme is still answered through the callback as a failure, so callers need no
  // separate path for it.
  auto response = exchange(request);
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->isSucceed());
  EXPECT_TRUE(response->getResponseData().empty());
}

TEST_F(HttpClientTest, RequestsAnswerInTheOrderSent) {
  std::vector<std::string> order;
  // All three are sent before any answer is handled, and the 404 in the middle must not hold up or
  // reorder the others. The tag carries the path through to the callback.
  for (const char* path : {"/hello", "/missing", "/echo"}) {
    auto request = HttpRequest::create();
    request->setUrl(server_.url(path));
    request->setTag(path);
    request->setResponseCallback([&order](HttpClient*, const std::shared_ptr<HttpResponse>& response) {
      order.push_back(response->getHttpRequest()->getTag());
    });
    HttpClient::getInstance()->send(request);
  }
  ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return order.size() == 3; }));
  EXPECT_EQ(order, (std::vector<std::string>{"/hello", "/missing", "/echo"}));
}

TEST_F(HttpClientTest, AnAnswerLargerThanTheLimitFailsWithAnEmptyBody) {
  EXPECT_EQ(HttpClient::getInstance()->getMaxResponseSize(), 8u * 1024 * 1024);
  HttpClient::getInstance()->setMaxResponseSize(100000);
  struct Case {
    const char* path;
    bool succeeds;
  };
  // The limit is inclusive: 100000 bytes pass and 100001 fail. Without a declared length the
  // client cannot judge by the header and has to notice the excess from the bytes it receives.
  for (const Case& c : {Case{"/bytes/100000", true}, Case{"/bytes/100001", false}, Case{"/bytes/100000/unsized", true},
                        Case{"/bytes/3000000/unsized", false}}) {
    auto request = HttpRequest::create();
    request->setUrl(server_.url(c.path));
    auto response = exchange(request);
    ASSERT_TRUE(response) << c.path;
    EXPECT_EQ(response->isSucceed(), c.succeeds) << c.path;
    if (c.succeeds) {
      EXPECT_EQ(response->getResponseData().size(), 100000u) << c.path;
    } else {
      // A body over the limit is dropped whole, so callers never see a truncated answer.
      EXPECT_TRUE(response->getResponseData().empty()) << c.path;
      EXPECT_EQ(response->getErrorBuffer(), "the answer is larger than 100000 bytes") << c.path;
    }
  }
  HttpClient::getInstance()->setMaxResponseSize(HttpClient::kDefaultMaxResponseSize);
}

// This needs no server and so no fixture. It reads the shared client, so it holds only while no
// other test changes the timeouts.
TEST(HttpClientSettings, TimeoutsDefaultToTenAndThirtySeconds) {
  EXPECT_EQ(HttpClient::getInstance()->getTimeoutForConnect(), 10);
  EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 30);
}

}  // namespace
