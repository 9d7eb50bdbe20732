#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/web/WebRequest.h"
#include "game/core/InternetConnectionChecker.h"

using Clock = std::chrono::steady_clock;

namespace {
// A tiny HTTP server on 127.0.0.1 that can go away and come back on the same
// port. It answers every request with 200, or in silent mode reads it and
// never answers. Its thread ends by itself after 20 s at most.
class PageServer {
 public:
  ~PageServer() { Stop(); }

  bool Start(bool silent = false) {
    silent_ = silent;
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 8) != 0) return false;
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    served = 0;
    stop_ = false;
    thread_ = std::thread([this] { Serve(); });
    return true;
  }

  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int c : held_) ::close(c);
    held_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::atomic<int> served{0};

 private:
  void Serve() {
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (!stop_ && Clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      ReadHead(c);
      ++served;
      if (silent_) {
        held_.push_back(c);
        continue;
      }
      const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
      ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(c);
    }
  }
  static void ReadHead(int c) {
    std::string head;
    char buf[512];
    const auto end = Clock::now() + std::chrono::seconds(2);
    while (head.find("\r\n\r\n") == std::string::npos && Clock::now() < end) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) continue;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      head.append(buf, static_cast<size_t>(n));
    }
  }

  int fd_ = -1;
  int port_ = 0;  // 0 until the first start picks one
  bool silent_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<int> held_;
};

struct ConnectivityTest : ::testing::Test {
  engine::testing::World world;
  PageServer server;
  engine::GameObject* banner = nullptr;
  InternetConnectionChecker* checker = nullptr;
  int maxInFlight = 0;
  int frames = 0;

  void SetUp() override {
    banner = engine::GameObject::Create("NoConnection");
    auto* obj = engine::GameObject::Create("checker");
    checker = obj->AddComponent<InternetConnectionChecker>();
    checker->noConnectionObject = banner;
  }
  void Configure(float timeout) {
    engine::Settings::Set(InternetConnectionChecker::kUrlSetting, server.Url());
    engine::Settings::Set(InternetConnectionChecker::kTimeoutSetting, timeout);
  }
  // Steps frames until `pred` holds. The network answers in real time, so
  // the loop has a wall-clock deadline; game time only moves by the steps.
  bool StepUntil(const std::function<bool()>& pred) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!pred() && Clock::now() < deadline) {
      world.Step();
      ++frames;
      maxInFlight = std::max(maxInFlight, engine::WebRequest::ActiveCount());
      std::this_thread::yield();
    }
    return pred();
  }
};
}  // namespace

TEST_F(ConnectivityTest, TheBannerFollowsAPageThatGoesAwayAndComesBack) {
  ASSERT_TRUE(server.Start());
  Configure(2.f);
  engine::Time::SetTimeScale(0.f);  // the pause between checks is real time
  world.Step(5);
  EXPECT_EQ(server.served, 0);  // enabling alone starts nothing
  checker->StartCheck();
  checker->StartCheck();  // already running: still one loop
  ASSERT_TRUE(StepUntil([&] { return !banner->activeSelf(); }));
  EXPECT_EQ(server.served, 1);

  // Each check waits for the previous one and the 3 s pause.
  const int before = frames;
  ASSERT_TRUE(StepUntil([&] { return server.served == 2; }));
  EXPECT_GE(frames - before, static_cast<int>(3.f / world.dt()) - 1);

  server.Stop();
  ASSERT_TRUE(StepUntil([&] { return banner->activeSelf(); }));
  // Back again: the first check that reaches it hides the banner.
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(StepUntil([&] { return !banner->activeSelf(); }));
  EXPECT_EQ(server.served, 1);
  EXPECT_EQ(maxInFlight, 1);
}

TEST_F(ConnectivityTest, ASilentPageTimesOutAsOfflineWithoutHoldingUpFrames) {
  ASSERT_TRUE(server.Start(/*silent=*/true));
  Configure(0.3f);
  banner->SetActive(false);
  checker->StartCheck();
  ASSERT_TRUE(StepUntil([&] { return server.served == 1; }));
  const int asked = frames;
  ASSERT_TRUE(StepUntil([&] { return banner->activeSelf(); }));
  EXPECT_GT(frames - asked, 1);  // frames went on while the request hung

  // Disabling ends the loop and drops the request in flight.
  ASSERT_TRUE(StepUntil([&] { return server.served == 2; }));
  checker->SetEnabled(false);
  EXPECT_FALSE(checker->checking());
  world.Step();
  world.Step();
  EXPECT_EQ(engine::WebRequest::ActiveCount(), 0);
  world.StepSeconds(10.f);
  EXPECT_EQ(server.served, 2);
}
