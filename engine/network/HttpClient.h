#pragma once
// The engine's HTTP client: requests run one after another on a worker thread over libcurl, and each answer
// is delivered on the main thread through the posted-function queue.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

class HttpClient {
 public:
  static HttpClient* getInstance();
  ~HttpClient();

  // Queues the request; its callback runs on the main thread once the answer (or the failure) is in.
  void send(std::shared_ptr<HttpRequest> request);

  // Seconds allowed for connecting (10 by default) and for the whole exchange (30 by default).
  void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
  int getTimeoutForConnect() const { return connectTimeout_; }
  void setTimeoutForRead(int seconds) { totalTimeout_ = seconds; }
  int getTimeoutForRead() const { return totalTimeout_; }
  // The largest body accepted (8 MB by default); a larger answer fails the request with an empty body,
  // so a huge or endless answer cannot take the memory.
  void setMaxResponseSize(size_t bytes) { maxResponseSize_ = bytes; }
  size_t getMaxResponseSize() const { return maxResponseSize_; }
  static constexpr size_t kDefaultMaxResponseSize = 8 * 1024 * 1024;

 private:
  HttpClient();
  void run();
  std::shared_ptr<HttpResponse> perform(const std::shared_ptr<HttpRequest>& request);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<HttpRequest>> queue_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connectTimeout_{10};
  std::atomic<int> totalTimeout_{30};
  std::atomic<size_t> maxResponseSize_{kDefaultMaxResponseSize};
  std::thread worker_;
};

}  // namespace engine
