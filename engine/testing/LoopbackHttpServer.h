#pragma once
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

// A tiny HTTP server for tests, on 127.0.0.1 only, on a port the system
// picks. Each request gets one reply and the connection is closed; a silent
// reply reads the request and holds the connection without answering. It
// serves from its own thread, stops with the object and in any case 30 s
// after each start, so a hung test never leaves it behind.
class LoopbackHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body = "ok";
    bool silent = false;  // read the request, never answer
    // Answers only after this long (a slow network or a loaded machine);
    // the server serves nothing else meanwhile.
    std::chrono::milliseconds delay{0};
  };
  static Reply Silent() { return Reply{.status = 0, .body = {}, .silent = true}; }

  // A socket bound to 127.0.0.1 that never listens: connecting to its port
  // is refused, and nothing else can take the port while it lives.
  class RefusingPort {
   public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    bool valid() const { return fd_ >= 0; }
    int port() const { return port_; }

   private:
    int fd_ = -1;
    int port_ = 0;
  };

  // Starts serving at once; every path gets `reply` (200 "ok" by default)
  // unless routed otherwise.
  LoopbackHttpServer();
  explicit LoopbackHttpServer(Reply reply);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // Replies may change at any time; they apply to the next request.
  void SetReply(Reply reply);
  void Route(const std::string& path, Reply reply);

  // Closes the port and every held connection; connecting is then refused.
  void Stop();
  // Serves again on the same port (a page that comes back). Clears the
  // recorded requests. True if serving, also when it already was.
  bool Start();

  bool running() const { return thread_.joinable(); }
  int port() const { return port_; }
  std::string Url(const std::string& path = "/") const;

  // Request lines ("GET / HTTP/1.1") received since the last start.
  std::vector<std::string> Requests() const;
  int RequestCount() const;

 private:
  void Serve();
  std::string ReadHead(int connection) const;
  Reply ReplyFor(const std::string& requestLine) const;

  int fd_ = -1;
  int port_ = 0;  // 0 until the first start picks one
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<int> held_;  // only touched by the server thread until it is joined
  mutable std::mutex mutex_;
  Reply reply_;
  std::map<std::string, Reply> routes_;
  std::vector<std::string> requests_;
};

}  // namespace engine::testing
