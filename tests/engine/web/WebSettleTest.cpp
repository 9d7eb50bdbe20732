#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Time.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/testing/World.h"
#include "engine/web/WebRequest.h"

using engine::WebRequest;
using engine::WebResult;
using engine::testing::LoopbackHttpServer;

// Settling takes the real outcome, whatever the frames ran meanwhile: a
// slow answer within the time-out succeeds, a silent one times out; another
// request that ends during the wait is told at the next frame, not lost.
TEST(WebSettle, TakesTheRealOutcomeAndKeepsOthersForTheNextFrame) {
  engine::testing::World world;
  LoopbackHttpServer slow({.status = 200, .body = "late", .delay = std::chrono::milliseconds(300)});
  LoopbackHttpServer quick({.status = 200, .body = "quick"});
  LoopbackHttpServer silent(LoopbackHttpServer::Silent());
  ASSERT_TRUE(slow.running() && quick.running() && silent.running());

  auto late = WebRequest::Get(slow.Url(), 5.f);
  auto other = WebRequest::Get(quick.Url(), 5.f);
  int otherToldAt = -1;
  other->OnCompleted([&](WebRequest&) { otherToldAt = engine::Time::frameCount(); });
  world.Step();
  late->Settle();
  ASSERT_TRUE(late->isDone());
  EXPECT_EQ(late->result(), WebResult::Success);
  EXPECT_EQ(late->text(), "late");
  // The other one ended while the settle waited: still told on a frame.
  EXPECT_EQ(otherToldAt, -1);
  world.Step();
  ASSERT_TRUE(other->isDone());
  EXPECT_EQ(other->text(), "quick");
  EXPECT_EQ(otherToldAt, engine::Time::frameCount());

  auto never = WebRequest::Get(silent.Url(), 0.3f);
  never->Settle();
  ASSERT_TRUE(never->isDone());
  EXPECT_EQ(never->result(), WebResult::Timeout);
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
  never->Settle();  // settling again changes nothing
  EXPECT_EQ(never->result(), WebResult::Timeout);
}

// A responder's answer (offline runs) is taken at once, not a frame later.
TEST(WebSettle, ResponderAnswerIsTakenAtOnce) {
  engine::testing::World world;
  WebRequest::SetResponder([](const std::string&) { return engine::WebResponse{WebResult::ProtocolError, 503, "", "busy"}; });
  auto r = WebRequest::Get("http://example.invalid/", 5.f);
  r->Settle();
  ASSERT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), WebResult::ProtocolError);
  EXPECT_EQ(r->responseCode(), 503);
  world.Step(2);
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
}
