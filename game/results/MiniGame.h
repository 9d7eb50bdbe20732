#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class MiniGameBound;
class MiniGameBoundsTriggerReceiver;
class SkinMover;

// The win panel's walking meter: the skin walks over the sections and the
// claim takes the multiplier of the section it entered last.
class MiniGame : public engine::Behaviour {
 public:
  engine::Ref<SkinMover> skinMover;
  engine::Ref<MiniGameBoundsTriggerReceiver> boundsTriggerReceiver;
  // The last section entered; it stays when the skin walks out of it.
  engine::Ref<MiniGameBound> bound;
  // Sections lit now (by index), for the highlighter.
  int highlighted = -1;

  // The last section's multiplier, 1 before any.
  int GetBonusValue() const;
  // The skin stops where it is and dances.
  void Stop();
  bool stopped() const { return stopped_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Detect(MiniGameBound* b);
  void Exit(MiniGameBound* b);

  bool stopped_ = false;
  engine::EventToken detect_, exit_;
};
