#pragma once
// HTTP requests through the engine's HTTP client, answered on the main thread with a success flag (the
// exchange completed with status 200) and a copy of the body (empty otherwise). Fields, when there are
// any, go as one compact JSON object of string members in key order, with "Content-Type: application/json".
// Each request is kept under its number until its answer comes. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/network/HttpRequest.h"

class HttpManager {
 public:
  enum eMETHOD : int {
    GET = 0,
    POST = 1,  // any other value is a GET
  };
  using Data = std::vector<char>;
  using Callback = std::function<void(bool ok, const Data& body)>;
  using Fields = std::map<std::string, std::string>;

  static HttpManager& getInstance();

  void send(const std::string& address, int method, Callback callback);
  void send(const std::string& address, int method, const Fields& fields, Callback callback);
  void send(const std::string& address, int method, const Fields& fields, engine::HttpRequest::Callback callback);

  static std::string makeFieldsJson(const Fields& fields);

  // Requests still waiting for their answer.
  size_t getPendingCount() const { return _requests.size(); }

 private:
  HttpManager() = default;

  int _requestCount = 0;
  std::map<int, std::shared_ptr<engine::HttpRequest>> _requests;
};
