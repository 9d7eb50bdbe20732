#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/web/WebRequest.h"

using engine::WebRequest;
using engine::WebResult;
using Clock = std::chrono::steady_clock;

namespace {
// A socket bound to 127.0.0.1 on a port the system picks.
int BoundLoopbackSocket(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return -1;
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

// A tiny HTTP server on 127.0.0.1: "/ok" answers 200 "hello", "/missing"
// answers 404, "/silent" reads the request and never answers. It serves from
// its own thread and stops by itself after 20 s at most.
class LoopbackServer {
 public:
  LoopbackServer() {
    fd_ = BoundLoopbackSocket(port_);
    if (fd_ >= 0 && ::listen(fd_, 8) == 0) thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int c : held_) ::close(c);
    if (fd_ >= 0) ::close(fd_);
  }
  bool running() const { return thread_.joinable(); }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void Serve() {
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (!stop_ && Clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      const std::string request = ReadHead(c);
      const std::string path = request.substr(4, request.find(' ', 4) - 4);  // "GET <path> HTTP/1.1"
      if (path == "/silent") {
        held_.push_back(c);
        continue;
      }
      const bool ok = path == "/ok";
      const std::string body = ok ? "hello" : "gone";
      const std::string reply = std::string(ok ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                                "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\nConnection: close\r\n\r\n" + body;
      ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(c);
    }
  }
  static std::string ReadHead(int c) {
    std::string head;
    char buf[1024];
    const auto end = Clock::now() + std::chrono::seconds(2);
    while (head.find("\r\n\r\n") == std::string::npos && Clock::now() < end) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      head.append(buf, static_cast<size_t>(n));
    }
    return head.size() > 4 ? head : "GET / HTTP/1.1";
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<int> held_;
};

// Steps frames until every request is over; the network needs real time, so
// this one loop waits on the wall clock, with a deadline.
int StepUntilDone(engine::testing::World& world, const std::vector<std::shared_ptr<WebRequest>>& requests) {
  int frames = 0;
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  auto allDone = [&] {
    for (auto& r : requests)
      if (!r->isDone()) return false;
    return true;
  };
  while (!allDone() && Clock::now() < deadline) {
    world.Step();
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return frames;
}
}  // namespace

TEST(WebRequestTest, LoopbackAnswersRefusalsAndTimeOutsArriveOnTheMainThread) {
  engine::testing::World world;
  LoopbackServer server;
  ASSERT_TRUE(server.running());
  int closedPort = 0;
  const int closed = BoundLoopbackSocket(closedPort);  // bound, never listening: refuses
  ASSERT_GE(closed, 0);

  auto ok = WebRequest::Get(server.Url("/ok"), 5);
  auto missing = WebRequest::Get(server.Url("/missing"), 5);
  auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/", 5);
  auto silent = WebRequest::Get(server.Url("/silent"), 0.3f);
  auto badScheme = WebRequest::Get("file:///etc/hostname", 5);

  const auto mainThread = std::this_thread::get_id();
  bool onMain = false;
  int askedAt = engine::Time::frameCount(), toldAt = -1, silentEndedAt = -1;
  ok->OnCompleted([&](WebRequest& r) {
    onMain = std::this_thread::get_id() == mainThread;
    toldAt = engine::Time::frameCount();
    EXPECT_EQ(r.text(), "hello");
  });
  silent->OnCompleted([&](WebRequest&) { silentEndedAt = engine::Time::frameCount(); });
  EXPECT_FALSE(ok->isDone());  // never finished inside Get

  StepUntilDone(world, {ok, missing, refused, silent, badScheme});
  ::close(closed);

  EXPECT_EQ(ok->result(), WebResult::Success);
  EXPECT_EQ(ok->responseCode(), 200);
  EXPECT_EQ(ok->text(), "hello");
  EXPECT_TRUE(onMain);
  EXPECT_GT(toldAt, askedAt);

  EXPECT_EQ(missing->result(), WebResult::ProtocolError);
  EXPECT_EQ(missing->responseCode(), 404);
  EXPECT_EQ(missing->text(), "gone");

  EXPECT_EQ(refused->result(), WebResult::ConnectionError);
  EXPECT_EQ(refused->responseCode(), 0);
  EXPECT_FALSE(refused->error().empty());

  EXPECT_EQ(silent->result(), WebResult::Timeout);
  // Frames kept coming while the silent server held the request.
  EXPECT_GT(silentEndedAt - askedAt, 10);

  EXPECT_EQ(badScheme->result(), WebResult::ConnectionError);
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

namespace {
struct Prober : engine::Behaviour {
  std::string seen;
  engine::Routine Probe(std::shared_ptr<WebRequest> r) {
    co_await engine::WaitFor(r);
    seen = r->text();
  }
};
}  // namespace

TEST(WebRequestTest, AResponderAnswersWithoutTheNetworkAndAbortEndsARequest) {
  engine::testing::World world;
  std::vector<std::string> asked;
  WebRequest::SetResponder([&](const std::string& url) {
    asked.push_back(url);
    return engine::WebResponse{WebResult::Success, 200, "pong", {}};
  });
  auto* prober = engine::GameObject::Create("prober")->AddComponent<Prober>();
  auto r = WebRequest::Get("https://example.invalid/ping");
  prober->StartRoutine(prober->Probe(r));
  auto aborted = WebRequest::Get("https://example.invalid/slow");
  aborted->Abort();
  EXPECT_TRUE(asked.empty());
  world.Step();
  EXPECT_EQ(asked, std::vector<std::string>{"https://example.invalid/ping"});
  EXPECT_EQ(r->result(), WebResult::Success);
  EXPECT_EQ(aborted->result(), WebResult::ConnectionError);
  EXPECT_EQ(aborted->error(), "aborted");
  world.Step();
  EXPECT_EQ(prober->seen, "pong");

  // A subscriber that comes after the end is told on the next frame.
  int late = 0;
  r->OnCompleted([&](WebRequest&) { ++late; });
  EXPECT_EQ(late, 0);
  world.Step();
  EXPECT_EQ(late, 1);
}
