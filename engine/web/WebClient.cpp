/*
 * Runs web requests on one curl multi handle, or answers them from a responder when one is set.
 * Start puts a request in `transfers` or `answers`; Poll advances curl, asks the responder for
 * answers that are due, and completes whatever has ended. An outcome is set first and told by
 * Complete as a separate step. Settle does the same for a single request while blocking, and parks
 * others that end meanwhile in `ended` for the next Poll.
 */
#include "engine/web/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr const char* kSystem = "engine.web";
constexpr size_t kMaxBody = 16u << 20;

// Held by unique_ptr because curl keeps raw pointers to the struct and to its error buffer: its
// address must not change while the easy handle lives.
struct Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  std::string body;
  bool overflow = false;
  char error[CURL_ERROR_SIZE] = {};
};

// A request still InProgress here gets its outcome from the responder when due; one with an
// outcome already set is only completed.
struct Answer {
  std::shared_ptr<WebRequest> request;
  int dueFrame = 0;
};

struct ClientState {
  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::vector<Answer> answers;  // responder answers and aborts, told at their frame
  // Ended while a settle waited for another request: told at the next poll.
  std::vector<std::shared_ptr<WebRequest>> ended;
  WebRequest::Responder responder;
};

ClientState& S() {
  static ClientState s;
  return s;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Checked before appending, so the body never passes the limit, even when the server declared no
  // length for curl to refuse up front.
  if (t->body.size() + n > kMaxBody) {
    t->overflow = true;
    return 0;  // curl ends the transfer with a write error
  }
  t->body.append(data, n);
  return n;
}

// Sets the outcome but does not complete the request; the caller does that later. Must run before
// Drop, since the status is read from the easy handle. A 404 becomes ProtocolError with "HTTP
// 404", a 204 Success with an empty error. After a failure, text keeps the part of the body that
// had arrived.
void EndTransfer(Transfer& t, CURLcode code, std::vector<std::shared_ptr<WebRequest>>& finished) {
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  std::string error = t.error[0] ? t.error : curl_easy_strerror(code);
  WebResult result;
  if (code == CURLE_OK) {
    result = status >= 400 ? WebResult::ProtocolError : WebResult::Success;
    error = status >= 400 ? "HTTP " + std::to_string(status) : std::string();
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    result = WebResult::Timeout;
  } else {
    result = WebResult::ConnectionError;
    if (t.overflow) error = "response larger than 16 MiB";
  }
  WebClient::SetOutcome(*t.request, result, status, std::move(t.body), std::move(error));
  finished.push_back(t.request);
}

// libcurl wants an easy handle taken out of the multi handle before its cleanup. The caller still
// has to erase the map entry.
void Drop(Transfer& t) {
  curl_multi_remove_handle(S().multi, t.easy);
  curl_easy_cleanup(t.easy);
}

// Moves the transfers curl reports done into `finished`, outcome set.
void CollectDone(std::vector<std::shared_ptr<WebRequest>>& finished) {
  auto& s = S();
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = s.transfers.find(msg->easy_handle);
    if (it == s.transfers.end()) continue;
    const CURLcode code = msg->data.result;  // read before the handle goes
    EndTransfer(*it->second, code, finished);
    Drop(*it->second);
    s.transfers.erase(it);
  }
}

bool InFlight(const WebRequest& request) {
  for (const auto& [easy, t] : S().transfers)
    if (t->request.get() == &request) return true;
  return false;
}
}  // namespace

void WebClient::SetOutcome(WebRequest& r, WebResult result, long code, std::string text, std::string error) {
  r.result_ = result;
  r.responseCode_ = code;
  r.text_ = std::move(text);
  r.error_ = std::move(error);
}

void WebClient::EnsureSystem() {
  if (Application::HasSystem(kSystem)) return;
  // A function static, so curl is initialised once per process even if the system is registered
  // again.
  static bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!curlReady) Log::Error("WebRequest: libcurl could not be initialised");
  Application::AddSystem(FramePhase::AsyncCompletion, kSystem, [] { Poll(); });
  Application::OnShutdown(kSystem, [] { Reset(); });
}

void WebClient::Start(const std::shared_ptr<WebRequest>& request) {
  EnsureSystem();
  auto& s = S();
  if (s.responder) {
    // The responder is not asked here but when the answer falls due: a request made in frame 10 is
    // answered in frame 11.
    s.answers.push_back({request, Time::frameCount() + 1});
    return;
  }
  if (!s.multi) s.multi = curl_multi_init();
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->easy = curl_easy_init();
  if (!s.multi || !t->easy) {
    if (t->easy) curl_easy_cleanup(t->easy);
    // With the outcome already set, Poll only completes the request, a frame later, which leaves
    // the caller time to subscribe.
    WebClient::SetOutcome(*request, WebResult::ConnectionError, 0, {}, "libcurl is not available");
    s.answers.push_back({request, Time::frameCount() + 1});
    return;
  }
  const long timeoutMs = static_cast<long>(request->timeout() * 1000.f);
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, request->url().c_str());
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  // Keeps libcurl from using signals for its time-outs, which is unsuitable in a program with
  // several threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBody));
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Fennoclide");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_multi_add_handle(s.multi, e);
  // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to curl above
  // stay valid.
  s.transfers.emplace(e, std::move(t));
}

void WebClient::Abort(WebRequest& request) {
  auto& s = S();
  if (request.isDone() || request.result() != WebResult::InProgress) return;
  for (auto it = s.transfers.begin(); it != s.transfers.end(); ++it) {
    if (it->second->request.get() != &request) continue;
    // Erasing the entry drops its reference to the request; this copy keeps the request alive
    // until it is queued again.
    auto keep = it->second->request;
    Drop(*it->second);
    s.transfers.erase(it);
    WebClient::SetOutcome(request, WebResult::ConnectionError, 0, {}, "aborted");
    // Due in the current frame, so the next Poll completes it without further delay.
    s.answers.push_back({keep, Time::frameCount()});
    return;
  }
  // A queued answer keeps its place and due frame; the outcome set here stops the responder from
  // being asked for it.
  for (auto& a : s.answers)
    if (a.request.get() == &request) WebClient::SetOutcome(request, WebResult::ConnectionError, 0, {}, "aborted");
}

void WebClient::SetResponder(WebRequest::Responder responder) {
  EnsureSystem();
  S().responder = std::move(responder);
}

void WebClient::Settle(WebRequest& request) {
  auto& s = S();
  if (request.isDone()) return;
  for (auto it = s.answers.begin(); it != s.answers.end(); ++it) {
    if (it->request.get() != &request) continue;
    auto keep = it->request;
    // Taken off the list before the responder and callbacks run, so Poll cannot complete it a
    // second time and changes they make to the list do no harm here.
    s.answers.erase(it);
    if (keep->result() == WebResult::InProgress) {
      WebResponse answer = s.responder ? s.responder(keep->url()) : WebResponse{WebResult::ConnectionError, 0, {}, "no responder"};
      WebClient::SetOutcome(*keep, answer.result, answer.responseCode, std::move(answer.text), std::move(answer.error));
    }
    keep->Complete();
    return;
  }
  std::shared_ptr<WebRequest> keep;
  for (auto& [easy, t] : s.transfers)
    if (t->request.get() == &request) keep = t->request;
  if (!keep) {
    // Already ended by a settle of another request: tell it now.
    auto it = std::find_if(s.ended.begin(), s.ended.end(), [&](const auto& r) { return r.get() == &request; });
    if (it != s.ended.end()) {
      keep = *it;
      s.ended.erase(it);
      keep->Complete();
    }
    return;
  }
  // curl ends the transfer at its time-out; the deadline is a backstop.
  using Clock = std::chrono::steady_clock;
  // One second beyond the request's own time-out: 10 s gives a deadline 11 s from now.
  const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(request.timeout() * 1000.f) + 1000);
  std::vector<std::shared_ptr<WebRequest>> finished;
  while (InFlight(request)) {
    int running = 0;
    // This drives all transfers, not just the awaited one, so others may end here too.
    curl_multi_perform(s.multi, &running);
    CollectDone(finished);
    if (!InFlight(request)) break;
    if (Clock::now() >= deadline) {
      for (auto it = s.transfers.begin(); it != s.transfers.end(); ++it) {
        if (it->second->request.get() != &request) continue;
        Drop(*it->second);
        s.transfers.erase(it);
        break;
      }
      WebClient::SetOutcome(request, WebResult::Timeout, 0, {}, "no answer within the time-out");
      break;
    }
    // Sleeps until a socket is ready, 20 ms at most, instead of spinning.
    curl_multi_poll(s.multi, nullptr, 0, 20, nullptr);
  }
  // Parked before Complete runs, so a callback that settles one of these finds it in `ended`.
  for (auto& r : finished)
    if (r.get() != &request) s.ended.push_back(r);
  keep->Complete();
}

int WebClient::ActiveCount() {
  // Ended requests that have not been told yet still count as active.
  int n = static_cast<int>(S().transfers.size()) + static_cast<int>(S().ended.size());
  for (auto& a : S().answers)
    if (!a.request->isDone()) ++n;
  return n;
}

void WebClient::Poll() {
  auto& s = S();
  std::vector<std::shared_ptr<WebRequest>> finished;
  // The swap empties `ended`, so requests parked by a Settle inside a callback below wait for the
  // next Poll.
  finished.swap(s.ended);
  if (s.multi && !s.transfers.empty()) {
    int running = 0;
    curl_multi_perform(s.multi, &running);
    CollectDone(finished);
  }
  for (auto it = s.answers.begin(); it != s.answers.end();) {
    if (it->dueFrame > Time::frameCount()) {
      ++it;
      continue;
    }
    auto& r = *it->request;
    if (r.result() == WebResult::InProgress) {
      WebResponse answer = s.responder ? s.responder(r.url()) : WebResponse{WebResult::ConnectionError, 0, {}, "no responder"};
      WebClient::SetOutcome(r, answer.result, answer.responseCode, std::move(answer.text), std::move(answer.error));
    }
    finished.push_back(it->request);
    it = s.answers.erase(it);
  }
  for (auto& r : finished) r->Complete();
}

void WebClient::Reset() {
  auto& s = S();
  std::vector<std::shared_ptr<WebRequest>> ended;
  for (auto& [easy, t] : s.transfers) {
    Drop(*t);
    ended.push_back(t->request);
  }
  for (auto& a : s.answers) ended.push_back(a.request);
  for (auto& r : s.ended) ended.push_back(r);
  if (s.multi) curl_multi_cleanup(s.multi);
  // State is emptied, responder included, before any request completes. Clearing `completed` first
  // means Complete marks each request done with no subscriber left to call.
  s = ClientState{};
  for (auto& r : ended) {
    if (r->result() == WebResult::InProgress) WebClient::SetOutcome(*r, WebResult::ConnectionError, 0, {}, "engine shut down");
    r->completed.Clear();
    r->Complete();
  }
}

}  // namespace engine
