#pragma once
// The outcome of one HTTP request.
#include <memory>
#include <string>
#include <vector>

#include "engine/network/HttpRequest.h"

namespace engine {

class HttpResponse {
 public:
  explicit HttpResponse(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}

  const std::shared_ptr<HttpRequest>& getHttpRequest() const { return request_; }

  // True when the exchange with the server completed, whatever its status code; false when no answer came
  // (refused, timed out, bad address...), with the reason in the error text.
  bool isSucceed() const { return succeeded_; }
  long getResponseCode() const { return responseCode_; }
  const std::vector<char>& getResponseData() const { return data_; }
  // The raw header lines of the answer.
  const std::vector<char>& getResponseHeader() const { return header_; }
  const std::string& getErrorBuffer() const { return error_; }

  void setSucceed(bool succeeded) { succeeded_ = succeeded; }
  void setResponseCode(long code) { responseCode_ = code; }
  std::vector<char>& responseData() { return data_; }
  std::vector<char>& responseHeader() { return header_; }
  void setErrorBuffer(const std::string& error) { error_ = error; }

 private:
  std::shared_ptr<HttpRequest> request_;
  bool succeeded_ = false;
  long responseCode_ = 0;
  std::vector<char> data_;
  std::vector<char> header_;
  std::string error_;
};

}  // namespace engine
