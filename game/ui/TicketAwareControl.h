#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

// What a control gives before its rewarded video.
enum class TicketFeedback { None, Vibration, ClickSound, Both };
// When a control without a ticket waits for one instead of playing its video.
enum class TicketWait {
  FromMode5,   // ticket modes 5 and above
  Modes5To7,   // 5 to 7; 8 and above play the video
  Never,       // always the video
};

// One paid choice that costs a rewarded video or, in ticket mode, a ticket.
// The owner keeps one per control and calls Press; the reward is the same
// operation on both paths. Destroying it (with its owner) ends any wait and
// drops a video success that lands later.
//
// With a ticket: the ticket is taken, the reward runs and the owner's class
// event OnTicketClick is raised, all in the frame of the press. Without one,
// by ticket mode: the video, or a wait until a ticket arrives (ticket video,
// bought tickets) or the wait is cancelled; a press that starts or keeps a
// wait raises TicketAbClick::NotEnoughtTicket itself. A ticket that arrives
// pays one waiting control; the others keep waiting for the next.
class TicketAwareControl {
 public:
  TicketAwareControl(engine::Event<>& onTicketClick, std::string placement, std::function<void()> reward,
                     TicketFeedback feedback = TicketFeedback::Both, TicketWait wait = TicketWait::FromMode5);
  ~TicketAwareControl();
  TicketAwareControl(const TicketAwareControl&) = delete;
  TicketAwareControl& operator=(const TicketAwareControl&) = delete;

  void Press();
  // Ends the wait, if any.
  void Unsub();
  bool Waiting() const { return waiting_; }

  // Replaces the plain rewarded request (a control that asks later, say);
  // it gets the reward to pass as the video's success.
  std::function<void(std::function<void()>)> requestVideo;

 private:
  void PayWithTicket();
  void StartWaiting();
  void TicketObtained();
  bool WaitsIn(int ticketAb) const;

  engine::Event<>& onTicketClick_;
  std::string placement_;
  std::function<void()> reward_;
  TicketFeedback feedback_;
  TicketWait wait_;
  bool waiting_ = false;
  engine::EventToken rvDone_, purchase_, unsubUi_, unsubPopup_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
