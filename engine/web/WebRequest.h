#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/web/WebResult.h"

namespace engine {

class Object;

// An HTTP(S) GET on libcurl. It starts at once and never blocks a frame: the
// transfer runs on curl's multi interface, polled once per frame at the async
// completion point, and the result is delivered there, on the main thread.
// Routines wait with engine::WaitFor(request); callbacks go on `completed`
// or OnCompleted.
//
// Every request has a time-out (the default when none is given): a server
// that never answers ends as Timeout, not as a request that hangs forever.
// Only http and https URLs are fetched; redirects are followed (up to 5);
// a body is kept up to 16 MiB.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  static constexpr float kDefaultTimeoutSeconds = 10.f;

  // timeoutSeconds <= 0 uses the default.
  static std::shared_ptr<WebRequest> Get(const std::string& url, float timeoutSeconds = kDefaultTimeoutSeconds);

  const std::string& url() const { return url_; }
  float timeout() const { return timeout_; }
  WebResult result() const { return result_; }
  // The HTTP status; 0 without a response.
  long responseCode() const { return responseCode_; }
  const std::string& text() const { return text_; }
  const std::string& error() const { return error_; }

  // Runs when the request ends (on the main thread); skipped once `owner` was freed.
  void OnCompleted(std::function<void(WebRequest&)> fn, const Object* owner = nullptr);
  // Ends the request as a ConnectionError ("aborted") at the next poll.
  void Abort();
  // Blocks until the request has its outcome, then completes it at once: a
  // transfer still running is waited for until it ends or its time-out
  // (counted from its start) runs out. Lets a caller that waited a fixed
  // number of frames take the real outcome, however fast those frames ran.
  void Settle();

  // Answers every request from this function instead of the network (tests
  // and offline runs), one frame after it was made. Empty: the network again.
  using Responder = std::function<WebResponse(const std::string& url)>;
  static void SetResponder(Responder responder);

  // Requests still running.
  static int ActiveCount();

  WebRequest(std::string url, float timeout) : url_(std::move(url)), timeout_(timeout) {}

 private:
  friend class WebClient;
  std::string url_;
  float timeout_;
  WebResult result_ = WebResult::InProgress;
  long responseCode_ = 0;
  std::string text_;
  std::string error_;
};

}  // namespace engine
