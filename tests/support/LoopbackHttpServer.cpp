/*
 * Runs a small server on its own thread, which waits in poll() for either a connection or a byte
 * on a pipe. A connection is read, recorded, passed to the handler, answered and closed before the
 * next is accepted. The destructor writes the pipe's byte and joins the thread, so whatever the
 * handler captures must outlive the server object. The handler runs on the server thread, and the
 * recorded requests are shared with the test's thread under a mutex.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace testsupport {
namespace {

constexpr int kIoTimeoutMs = 10000;

int bindLoopback(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, so tests running side by side do not collide;
  // getsockname() below tells which one it was.
  address.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    throw std::runtime_error("bind failed");
  }
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

std::string lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for a negative char value other
  // than EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::string();
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// Reads more bytes into `buffer`; false on timeout, error or a closed connection.
bool readMore(int fd, std::string& buffer) {
  pollfd p{fd, POLLIN, 0};
  // The timeout covers one wait, not the whole request, so a client that keeps sending small
  // pieces is not cut off.
  if (::poll(&p, 1, kIoTimeoutMs) <= 0) return false;
  char chunk[4096];
  ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
  if (n <= 0) return false;
  buffer.append(chunk, static_cast<size_t>(n));
  return true;
}

void sendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
    // closed connection into an error; without it SIGPIPE would end the test process.
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

std::string LoopbackHttpServer::Request::header(const std::string& name) const {
  for (const auto& h : headers) {
    if (lower(h.first) == lower(name)) return h.second;
  }
  return std::string();
}

// Tells an absent header from one with an empty value, which header() returns alike.
bool LoopbackHttpServer::Request::hasHeader(const std::string& name) const {
  for (const auto& h : headers) {
    if (lower(h.first) == lower(name)) return true;
  }
  return false;
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
  listener_ = bindLoopback(port_);
  if (::listen(listener_, 8) != 0 || ::pipe2(stopPipe_, O_CLOEXEC) != 0) {
    ::close(listener_);
    throw std::runtime_error("listen failed");
  }
  // Started last, since serve() uses the listener and the pipe at once.
  thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  char stop = 1;
  (void)!::write(stopPipe_[1], &stop, 1);
  // Waits for a request in progress to be finished; the descriptors are closed only after the
  // thread has stopped using them.
  thread_.join();
  ::close(listener_);
  ::close(stopPipe_[0]);
  ::close(stopPipe_[1]);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void LoopbackHttpServer::serve() {
  for (;;) {
    pollfd fds[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) continue;
    // The stop byte is looked at first, so a connection waiting at the same moment is left
    // unserved.
    if (fds[1].revents) return;
    if (!(fds[0].revents & POLLIN)) continue;
    int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    handle(client);
    ::close(client);
  }
}

void LoopbackHttpServer::handle(int client) {
  std::string buffer;
  size_t headerEnd;
  // One read may bring half a header block or a block with part of the body, so bytes are gathered
  // until the blank line shows up.
  while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
    if (!readMore(client, buffer)) return;
  }
  Request request;
  std::string head = buffer.substr(0, headerEnd);
  size_t lineEnd = head.find("\r\n");
  std::string requestLine = head.substr(0, lineEnd);
  size_t space1 = requestLine.find(' ');
  size_t space2 = requestLine.find(' ', space1 + 1);
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, which gives the method "GET" and the target
  // of 6 - 3 - 1 = 2 characters, "/a".
  request.method = requestLine.substr(0, space1);
  request.target = requestLine.substr(space1 + 1, space2 - space1 - 1);
  size_t contentLength = 0;
  size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
  while (pos < head.size()) {
    size_t end = head.find("\r\n", pos);
    // The last header line has no line break of its own, because head was cut before the blank
    // line.
    if (end == std::string::npos) end = head.size();
    std::string line = head.substr(pos, end - pos);
    size_t colon = line.find(':');
    if (colon != std::string::npos) {
      request.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
      if (lower(line.substr(0, colon)) == "content-length") contentLength = std::stoul(trim(line.substr(colon + 1)));
    }
    pos = end + 2;
  }
  // Skips the four bytes of the blank line; what was already read beyond it is the start of the
  // body.
  request.body = buffer.substr(headerEnd + 4);
  while (request.body.size() < contentLength) {
    if (!readMore(client, request.body)) return;
  }
  {
    // Recorded before the reply goes out, so a client that has its answer finds the request in
    // requests(). A request cut off earlier is not recorded.
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(request);
  }
  Reply reply = handler_(request);
  std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
  for (const std::string& h : reply.headers) out += h + "\r\n";
  if (reply.withLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  // One request is served per connection, and closing it also marks the end of a body sent without
  // a length.
  out += "Connection: close\r\n\r\n" + reply.body;
  sendAll(client, out);
}

RefusingPort::RefusingPort() { socket_ = bindLoopback(port_); }

RefusingPort::~RefusingPort() { ::close(socket_); }

}  // namespace testsupport
