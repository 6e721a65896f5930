/*
 * Runs HTTP transfers on a worker thread and hands the results to the main-thread queue. send()
 * adds to queue_ under mutex_ and wakes run(), which takes the oldest request, lets perform() do
 * the blocking transfer and posts the response. Failures travel the same way as successes. The
 * destructor sets stopping_, which ends both the waiting and a transfer in progress.
 */
#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

namespace engine {
namespace {

// Curl expects the full byte count back; another number would end the transfer.
size_t appendBytes(char* data, size_t size, size_t count, void* target) {
  auto* buffer = static_cast<std::vector<char>*>(target);
  buffer->insert(buffer->end(), data, data + size * count);
  return size * count;
}

// The body, up to a limit: a larger one ends the transfer (curl then reports a write error).
struct LimitedBody {
  std::vector<char>* buffer;
  size_t limit;
  bool exceeded = false;
};

size_t appendLimited(char* data, size_t size, size_t count, void* target) {
  auto* body = static_cast<LimitedBody*>(target);
  const size_t n = size * count;
  // Tested before appending, so the buffer never passes the limit: with a limit of 100 and 90
  // bytes held, a chunk of 20 is refused, while one of 10 still fits.
  if (body->buffer->size() + n > body->limit) {
    // Tells perform() that the limit caused the write error.
    body->exceeded = true;
    return 0;
  }
  body->buffer->insert(body->buffer->end(), data, data + n);
  return n;
}

// Lets a transfer in flight end early when the client shuts down.
int checkStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A non-zero answer makes curl abort the transfer.
  return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
  static HttpClient instance;
  return &instance;
}

HttpClient::HttpClient() {
  // The queue must outlive the worker, which may post while the program ends.
  MainThreadQueue::getInstance();
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // Started last, because run() uses curl and the queue at once.
  worker_ = std::thread([this] { run(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep. Requests still waiting are dropped without a callback.
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  // The worker must be finished before curl is cleaned up and the members it uses are destroyed.
  if (worker_.joinable()) worker_.join();
  curl_global_cleanup();
}

void HttpClient::send(std::shared_ptr<HttpRequest> request) {
  if (!request) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(request));
  }
  wake_.notify_one();
}

void HttpClient::run() {
  for (;;) {
    std::shared_ptr<HttpRequest> request;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The condition covers false wake-ups and requests queued before the wait began.
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      request = std::move(queue_.front());
      queue_.pop_front();
    }
    // Outside the lock, so send() does not wait for a transfer.
    std::shared_ptr<HttpResponse> response = perform(request);
    if (stopping_) return;
    // The captured response holds its request, which keeps the callback alive until it has run.
    MainThreadQueue::getInstance().post([this, response] {
      const auto& callback = response->getHttpRequest()->getResponseCallback();
      if (callback) callback(this, response);
    });
  }
}

std::shared_ptr<HttpResponse> HttpClient::perform(const std::shared_ptr<HttpRequest>& request) {
  auto response = std::make_shared<HttpResponse>(request);
  CURL* curl = curl_easy_init();
  if (!curl) {
    response->setErrorBuffer("cannot start a transfer");
    return response;
  }
  // Zeroed so that an empty text can be recognised after the transfer.
  char error[CURL_ERROR_SIZE] = {0};
  curl_slist* headers = nullptr;
  for (const std::string& line : request->getHeaders()) headers = curl_slist_append(headers, line.c_str());
  // No "Expect: 100-continue" round trip before a body.
  headers = curl_slist_append(headers, "Expect:");

  curl_easy_setopt(curl, CURLOPT_URL, request->getUrl().c_str());
  // Addresses come from downloaded data: only web protocols, also after a redirect.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // Keeps curl from using signals for timeouts, which suits a worker thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout_.load()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(totalTimeout_.load()));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // The limit is read once, so the checks and the error text agree even if the setting changes
  // meanwhile.
  LimitedBody body{&response->responseData(), maxResponseSize_.load()};
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendLimited);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  // A declared length above the limit is refused before any of the body comes.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body.limit));
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendBytes);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response->responseHeader());
  // Curl calls the progress function only when this is off.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkStopping);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping_);
  if (request->getRequestType() == HttpRequest::Type::POST) {
    const std::vector<char>& body = request->getRequestData();
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // An explicit size lets the body contain zero bytes. Curl does not copy the data, so the
    // request must outlive the transfer.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
  } else {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  }

  CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response->setResponseCode(status);
  if (code == CURLE_OK) {
    response->setSucceed(true);
  } else if (body.exceeded || code == CURLE_FILESIZE_EXCEEDED) {
    response->responseData().clear();
    // clear() alone would keep the capacity.
    response->responseData().shrink_to_fit();
    response->setErrorBuffer("the answer is larger than " + std::to_string(body.limit) + " bytes");
    log("HttpClient: %s failed: %s", request->getUrl().c_str(), response->getErrorBuffer().c_str());
  } else {
    // The buffer's text is usually more specific; the general text for the code fills in when it
    // is empty.
    response->setErrorBuffer(error[0] ? error : curl_easy_strerror(code));
    log("HttpClient: %s failed: %s", request->getUrl().c_str(), response->getErrorBuffer().c_str());
  }
  // Curl uses this list during the transfer without copying it, so it is freed only now.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return response;
}

}  // namespace engine
