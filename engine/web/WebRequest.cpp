/*
 * The public face of a request: it creates the object and handles late subscribers, while
 * WebClient does the transfer work.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/Application.h"
#include "engine/web/WebClient.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, float timeoutSeconds) {
  auto r = std::make_shared<WebRequest>(url, timeoutSeconds > 0 ? timeoutSeconds : kDefaultTimeoutSeconds);
  // WebClient shares ownership from here, so the request lives until it is told even if the caller
  // drops the result.
  WebClient::Start(r);
  return r;
}

void WebRequest::OnCompleted(std::function<void(WebRequest&)> fn, const Object* owner) {
  if (!isDone()) {
    completed.Add(owner, [fn = std::move(fn)](AsyncOperation& op) { fn(static_cast<WebRequest&>(op)); });
    return;
  }
  // Already over: told on the next frame, as a fresh subscriber would be.
  Application::Post(
      [fn = std::move(fn), weak = weak_from_this()] {
        if (auto self = weak.lock()) fn(*self);
      },
      1, owner);
}

void WebRequest::Abort() { WebClient::Abort(*this); }

void WebRequest::Settle() { WebClient::Settle(*this); }

void WebRequest::SetResponder(Responder responder) { WebClient::SetResponder(std::move(responder)); }

int WebRequest::ActiveCount() { return WebClient::ActiveCount(); }

}  // namespace engine
