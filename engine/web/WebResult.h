#pragma once
#include <string>

namespace engine {

// How a web request ended.
enum class WebResult {
  InProgress,
  Success,          // a response with a status below 400
  ConnectionError,  // no response: refused, unresolvable, bad URL, aborted
  ProtocolError,    // a response with a status of 400 or more
  Timeout,          // no complete response within the time-out
};

// A whole answer, as a test responder gives it.
struct WebResponse {
  WebResult result = WebResult::Success;
  long responseCode = 200;
  std::string text;
  std::string error;
};

}  // namespace engine
