/*
 * Serves canned HTTP replies over a loopback socket from one background thread, handling one
 * connection at a time. Start binds, listens and launches Serve, which reads a request head, looks
 * up the reply by path, records the request line and then answers or holds the connection. The
 * mutex guards the replies, routes and recorded requests shared with the calling thread. The
 * sockets are left to the server thread until Stop has joined it.
 */
#include "engine/testing/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>

namespace engine::testing {

namespace {
using Clock = std::chrono::steady_clock;

// The server ends by itself this long after a start.
constexpr auto kLifetime = std::chrono::seconds(30);
// A request head that has not arrived by then is served as it is.
constexpr auto kHeadWait = std::chrono::seconds(2);
// Bounds each wait, so the loops notice a stop request soon after it is made.
constexpr int kPollMs = 10;

// A TCP socket bound to 127.0.0.1:`port` (0: the system picks, written back).
int BindLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  // A restart on the same port must not wait for the old connections.
  int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t len = sizeof addr;
  // getsockname reads back the address after the bind, which is how a port of 0 turns into the
  // number the system chose.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return -1;
  }
  port = ntohs(addr.sin_port);
  return fd;
}

const char* ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}
}  // namespace

LoopbackHttpServer::RefusingPort::RefusingPort() { fd_ = BindLoopback(port_); }

LoopbackHttpServer::RefusingPort::~RefusingPort() {
  if (fd_ >= 0) ::close(fd_);
}

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(Reply{}) {}

LoopbackHttpServer::LoopbackHttpServer(Reply reply) : reply_(std::move(reply)) { Start(); }

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

void LoopbackHttpServer::SetReply(Reply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  reply_ = std::move(reply);
}

void LoopbackHttpServer::Route(const std::string& path, Reply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_[path] = std::move(reply);
}

bool LoopbackHttpServer::Start() {
  if (running()) return true;
  // port_ is 0 only before the first successful bind. Later starts ask for the same number again,
  // so URLs handed out earlier keep working.
  fd_ = BindLoopback(port_);
  if (fd_ < 0) return false;
  if (::listen(fd_, 8) != 0) {
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
  }
  // Must be cleared before the thread starts, or Serve would leave its loop at once after an
  // earlier Stop.
  stop_ = false;
  thread_ = std::thread([this] { Serve(); });
  return true;
}

void LoopbackHttpServer::Stop() {
  stop_ = true;
  // The join comes before any close because the thread still uses fd_ and held_. A second Stop
  // finds nothing to join and nothing to close.
  if (thread_.joinable()) thread_.join();
  for (int c : held_) ::close(c);
  held_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

int LoopbackHttpServer::RequestCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(requests_.size());
}

void LoopbackHttpServer::Serve() {
  const auto end = Clock::now() + kLifetime;
  while (!stop_ && Clock::now() < end) {
    pollfd p{fd_, POLLIN, 0};
    // Polling first keeps accept from blocking indefinitely, which would leave Stop waiting in its
    // join.
    if (::poll(&p, 1, kPollMs) <= 0) continue;
    const int c = ::accept(fd_, nullptr, nullptr);
    if (c < 0) continue;
    const std::string head = ReadHead(c);
    const std::string line = head.substr(0, head.find("\r\n"));
    // ReplyFor takes and releases the mutex itself. Calling it inside the locked block below would
    // deadlock, as std::mutex is not recursive.
    const Reply reply = ReplyFor(line);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Recorded before the answer is sent, so a client that has its reply can already find the
      // request in Requests().
      requests_.push_back(line);
    }
    if (reply.silent) {
      held_.push_back(c);
      continue;
    }
    // The delay is slept in short slices so that Stop need not wait it out; a stop cuts the delay
    // short and the reply is still sent.
    for (const auto until = Clock::now() + reply.delay; !stop_ && Clock::now() < until;)
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    // Content-Length counts the bytes of the body, 2 for "ok", and tells the client where it ends.
    const std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonPhrase(reply.status) +
                            "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(reply.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + reply.body;
    ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
    ::close(c);
  }
}

// Up to the blank line that ends the request head, the peer closing, a stop,
// or the wait running out.
std::string LoopbackHttpServer::ReadHead(int connection) const {
  std::string head;
  char buf[1024];
  const auto end = Clock::now() + kHeadWait;
  // Searches all the text gathered so far, because the blank line may be split between two reads.
  while (head.find("\r\n\r\n") == std::string::npos && !stop_ && Clock::now() < end) {
    pollfd p{connection, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) <= 0) continue;
    const ssize_t n = ::recv(connection, buf, sizeof buf, 0);
    // Zero means the peer has closed and a negative value is an error; what has arrived so far is
    // still returned.
    if (n <= 0) break;
    head.append(buf, static_cast<size_t>(n));
  }
  return head;
}

// The reply routed for the path of "GET <path> HTTP/1.1", else the default.
LoopbackHttpServer::Reply LoopbackHttpServer::ReplyFor(const std::string& requestLine) const {
  const size_t start = requestLine.find(' ');
  std::string path = "/";
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so 2 characters are taken: "/a". Without a
  // second space the length is huge and substr stops at the end of the line. A query string stays
  // part of the path and must match the route exactly.
  if (start != std::string::npos) path = requestLine.substr(start + 1, requestLine.find(' ', start + 1) - start - 1);
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = routes_.find(path);
  // Returns a copy made under the lock, so SetReply and Route can change the originals while this
  // one is being sent.
  return it != routes_.end() ? it->second : reply_;
}

}  // namespace engine::testing
