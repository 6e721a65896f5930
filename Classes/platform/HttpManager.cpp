/*
 * Funnels three forms of send into one: the shortest adds an empty field map, the next wraps the
 * caller's callback so that it gets a flag and a body, and the last builds the engine request.
 * That request stays in _requests from just before it is handed to the client until its response
 * callback runs.
 */
#include "platform/HttpManager.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"

HttpManager& HttpManager::getInstance() {
  static HttpManager instance;
  return instance;
}

void HttpManager::send(const std::string& address, int method, Callback callback) {
  send(address, method, Fields(), std::move(callback));
}

void HttpManager::send(const std::string& address, int method, const Fields& fields, Callback callback) {
  send(address, method, fields,
       [callback = std::move(callback)](engine::HttpClient*, const std::shared_ptr<engine::HttpResponse>& response) {
         if (!callback) return;
         // A completed exchange with another status, such as 404, counts as a failure too, and its
         // body is not passed on.
         if (response && response->isSucceed() && response->getResponseCode() == 200) {
           callback(true, response->getResponseData());
         } else {
           callback(false, Data());
         }
       });
}

void HttpManager::send(const std::string& address, int method, const Fields& fields,
                       engine::HttpRequest::Callback callback) {
  auto request = engine::HttpRequest::create();
  request->setUrl(address);
  request->setRequestType(method == POST ? engine::HttpRequest::Type::POST : engine::HttpRequest::Type::GET);
  // Without fields a request carries neither body nor header, even a POST.
  if (!fields.empty()) {
    const std::string body = makeFieldsJson(fields);
    request->setRequestData(body.data(), body.size());
    request->setHeaders({"Content-Type: application/json"});
  }
  const int requestNo = ++_requestCount;
  // Only the number is captured: the request holds this callback.
  request->setResponseCallback([this, requestNo, callback = std::move(callback)](
                                   engine::HttpClient* client, const std::shared_ptr<engine::HttpResponse>& response) {
    // Erased before the caller's callback runs, so getPendingCount() no longer counts this request
    // there, and a send made from inside it simply adds its own entry.
    _requests.erase(requestNo);
    if (callback) callback(client, response);
  });
  // Stored before the send, so the entry is there to erase however soon the answer comes.
  _requests[requestNo] = request;
  engine::HttpClient::getInstance()->send(request);
}

std::string HttpManager::makeFieldsJson(const Fields& fields) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  for (const auto& field : fields) {
    // Passing the lengths keeps a zero byte inside a key or value from ending it early.
    writer.Key(field.first.c_str(), static_cast<rapidjson::SizeType>(field.first.size()));
    writer.String(field.second.c_str(), static_cast<rapidjson::SizeType>(field.second.size()));
  }
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}
