#pragma once
#include <memory>
#include <string>

#include "engine/web/WebRequest.h"

namespace engine {

// The engine side of WebRequest: one curl multi handle, polled once per
// frame at FramePhase::AsyncCompletion (registered with the first request).
// Finished requests are collected first and told afterwards, so a callback
// may start new requests. Main thread only.
class WebClient {
 public:
  static void Start(const std::shared_ptr<WebRequest>& request);
  static void Abort(WebRequest& request);
  static void SetResponder(WebRequest::Responder responder);
  static int ActiveCount();
  // Blocks until `request` has its outcome and tells it (WebRequest::Settle).
  static void Settle(WebRequest& request);
  // The frame system.
  static void Poll();
  // Ends every request without telling anyone (engine shutdown).
  static void Reset();
  // The only writer of a request's outcome.
  static void SetOutcome(WebRequest& r, WebResult result, long code, std::string text, std::string error);

 private:
  static void EnsureSystem();
};

}  // namespace engine
