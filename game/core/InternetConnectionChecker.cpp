/*
 * Polls a web page in one routine and shows or hides the no-connection object by each result. The
 * handle in loop_ bars a second loop; OnDisable empties it, so a later StartCheck can begin
 * afresh.
 */
#include "game/core/InternetConnectionChecker.h"

#include "engine/core/Settings.h"
#include "engine/web/WebRequest.h"

void InternetConnectionChecker::StartCheck() {
  if (loop_ || !isActiveAndEnabled()) return;
  loop_ = StartRoutine(CheckLoop());
}

void InternetConnectionChecker::OnDisable() {
  StopRoutine(loop_);
  loop_ = {};
  if (request_) request_->Abort();
  request_.reset();
}

engine::Routine InternetConnectionChecker::CheckLoop() {
  while (true) {
    // Settings are read anew each round, so a change applies without restarting the loop.
    const std::string url = engine::Settings::GetString(kUrlSetting, kDefaultUrl);
    // Said in the log, where the request would quietly swap a bad one for its own.
    const float timeout = engine::Settings::GetFloat(kTimeoutSetting, kDefaultTimeoutSeconds, 0.1f, 3600.f);
    request_ = engine::WebRequest::Get(url, timeout);
    co_await engine::WaitFor(request_);
    const bool offline = request_->result() != engine::WebResult::Success;
    request_.reset();
    if (noConnectionObject) noConnectionObject->SetActive(offline);
    co_await engine::WaitRealtime(kPauseSeconds);
  }
}
