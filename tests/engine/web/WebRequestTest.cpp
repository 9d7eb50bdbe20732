/*
 * Runs web requests through frames of a test world, first against a loopback server and then with
 * a responder standing in for the network. Requests are started, the world is stepped, and results
 * and callbacks are checked afterwards, since completion is delivered by a frame and not by the
 * call that starts the request. The checks cover each kind of ending: an answer, an error status,
 * a refusal, a time-out, an unsupported scheme and an abort.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/testing/World.h"
#include "engine/web/WebRequest.h"

using engine::WebRequest;
using engine::WebResult;
using engine::testing::LoopbackHttpServer;
using Clock = std::chrono::steady_clock;

namespace {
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
  // The loop can also end at the deadline with requests still open, so the caller has to check
  // each result itself.
  while (!allDone() && Clock::now() < deadline) {
    world.Step();
    ++frames;
    // The pause leaves the processor to the network and the server, yet is short enough for many
    // frames to pass within the 0.3 second time-out.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return frames;
}
}  // namespace

TEST(WebRequestTest, LoopbackAnswersRefusalsAndTimeOutsArriveOnTheMainThread) {
  engine::testing::World world;
  // "/ok" answers 200 "hello", "/silent" never answers, anything else 404.
  LoopbackHttpServer server({.status = 404, .body = "gone"});
  server.Route("/ok", {.status = 200, .body = "hello"});
  server.Route("/silent", LoopbackHttpServer::Silent());
  ASSERT_TRUE(server.running());
  const LoopbackHttpServer::RefusingPort closed;  // bound, never listening: refuses
  ASSERT_TRUE(closed.valid());

  auto ok = WebRequest::Get(server.Url("/ok"), 5);
  auto missing = WebRequest::Get(server.Url("/missing"), 5);
  auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(closed.port()) + "/", 5);
  auto silent = WebRequest::Get(server.Url("/silent"), 0.3f);
  auto badScheme = WebRequest::Get("file:///etc/hostname", 5);

  const auto mainThread = std::this_thread::get_id();
  bool onMain = false;
  // The -1 values mean "not told yet"; if a callback never ran, the frame comparisons below would
  // fail.
  int askedAt = engine::Time::frameCount(), toldAt = -1, silentEndedAt = -1;
  // The callbacks write to locals of this test by reference, so the requests must finish while the
  // test is still running.
  ok->OnCompleted([&](WebRequest& r) {
    onMain = std::this_thread::get_id() == mainThread;
    toldAt = engine::Time::frameCount();
    EXPECT_EQ(r.text(), "hello");
  });
  silent->OnCompleted([&](WebRequest&) { silentEndedAt = engine::Time::frameCount(); });
  EXPECT_FALSE(ok->isDone());  // never finished inside Get

  StepUntilDone(world, {ok, missing, refused, silent, badScheme});

  EXPECT_EQ(ok->result(), WebResult::Success);
  EXPECT_EQ(ok->responseCode(), 200);
  EXPECT_EQ(ok->text(), "hello");
  EXPECT_TRUE(onMain);
  // Strictly later: the callback may not run in the frame that made the request.
  EXPECT_GT(toldAt, askedAt);

  EXPECT_EQ(missing->result(), WebResult::ProtocolError);
  EXPECT_EQ(missing->responseCode(), 404);
  // An error status still carries its body.
  EXPECT_EQ(missing->text(), "gone");

  EXPECT_EQ(refused->result(), WebResult::ConnectionError);
  // Zero stands for no HTTP answer at all, unlike the 404 above.
  EXPECT_EQ(refused->responseCode(), 0);
  EXPECT_FALSE(refused->error().empty());

  EXPECT_EQ(silent->result(), WebResult::Timeout);
  // Frames kept coming while the silent server held the request.
  EXPECT_GT(silentEndedAt - askedAt, 10);

  EXPECT_EQ(badScheme->result(), WebResult::ConnectionError);
  // Finished requests leave the active count even though this test still holds pointers to them.
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

namespace {
struct Prober : engine::Behaviour {
  std::string seen;
  // The request is taken by value so that the coroutine keeps it alive while it is suspended.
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
    // Logging the URLs shows when the responder is asked, and for which requests.
    asked.push_back(url);
    return engine::WebResponse{WebResult::Success, 200, "pong", {}};
  });
  auto* prober = engine::GameObject::Create("prober")->AddComponent<Prober>();
  auto r = WebRequest::Get("https://example.invalid/ping");
  prober->StartRoutine(prober->Probe(r));
  auto aborted = WebRequest::Get("https://example.invalid/slow");
  aborted->Abort();
  // Starting a request does not consult the responder; that happens in the next step. The abort
  // came before it, so "/slow" is never asked for.
  EXPECT_TRUE(asked.empty());
  world.Step();
  EXPECT_EQ(asked, std::vector<std::string>{"https://example.invalid/ping"});
  EXPECT_EQ(r->result(), WebResult::Success);
  EXPECT_EQ(aborted->result(), WebResult::ConnectionError);
  EXPECT_EQ(aborted->error(), "aborted");
  world.Step();
  // The waiting routine has resumed by the end of this second step.
  EXPECT_EQ(prober->seen, "pong");

  // A subscriber that comes after the end is told on the next frame.
  int late = 0;
  r->OnCompleted([&](WebRequest&) { ++late; });
  EXPECT_EQ(late, 0);
  world.Step();
  EXPECT_EQ(late, 1);
}
