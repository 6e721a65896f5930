#pragma once
// One HTTP request for the engine's HTTP client. Fill it on the main thread, then hand it to
// HttpClient::send and leave it alone until its callback runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest {
 public:
  enum class Type { GET, POST };
  // Runs on the main thread, from the posted-function queue.
  using Callback = std::function<void(HttpClient* client, const std::shared_ptr<HttpResponse>& response)>;

  static std::shared_ptr<HttpRequest> create() { return std::make_shared<HttpRequest>(); }

  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }

  void setRequestType(Type type) { type_ = type; }
  Type getRequestType() const { return type_; }

  // The body (sent with POST).
  void setRequestData(const char* data, size_t size) { data_.assign(data, data + size); }
  const std::vector<char>& getRequestData() const { return data_; }

  // Whole header lines, such as "Content-Type: application/json".
  void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
  const std::vector<std::string>& getHeaders() const { return headers_; }

  void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
  const Callback& getResponseCallback() const { return callback_; }

  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }

 private:
  std::string url_;
  Type type_ = Type::GET;
  std::vector<char> data_;
  std::vector<std::string> headers_;
  Callback callback_;
  std::string tag_;
};

}  // namespace engine
