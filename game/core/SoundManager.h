#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kvh::Core {

// The game's one sound-effect player: a kept singleton with one audio source
// and one operation per effect. Every effect is silent while "SoundOn" is 0.
// Block sounds follow the selected block skin; drop-like sounds climb in pitch
// while they come less than a second apart.
class SoundManager : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Clips = std::vector<Clip>;

  static inline engine::Ref<SoundManager> instance;

  // Highest pitch a climbing run reaches.
  static constexpr float kMaxPitch = 3.f;

  Clip hitSoundClip, gotHitSoundClip, collectKeySoundClip, winSoundClip, failSoundClip, coinCollectOnMenuSoundClip,
      coinSingleCollectOnMenuSoundClip, skinProgressFillingSoundClip, skinProgressFullSoundClip,
      chestOpeningCoinSoundClip, chestOpeningBrickSoundClip, chestOpeningSoundClip, buttonPressSoundClip,
      skinUnlockSoundClip, trambolineBounceSoundClip, sliderSlideSoundClip, stackExplosionSoundClip,
      killTextSoundClip, noWaterKillTextSoundClip, reviveSoundClip, gateOpenSoundClip, confettiPopSoundClip,
      collectGoldbarSoundClip, placeGoldbarSoundClip, metalSliding, fidgetPopSoundClip;
  // Indexed by the block skin's sound index (at least 7 entries each).
  Clips brickCollectSoundClips, brickDropSoundClips, brickGraySoundClips;
  Clips wheelTick;    // first entry used
  Clips snowWalkSfx;  // any number

  engine::Ref<engine::AudioSource> soundSource;
  float soundValue = 0.75f;  // volume of the current skin's block sounds
  bool dropStarted = false;
  float dropSoundResetCounter = 0.f;
  float dropSoundPitchCounter = 0.f;
  bool dropSoundPlayed = false;  // the gold-bar bounce has played

  void PlayCollectSound();
  void PlayGrayCollectSound();
  void PlayDropSound();
  void PlayWheelTickSound();
  void PlayGoldbarDropSound();
  void PlayGoldbarBounceSound();
  void PlaySnowWalkSound();
  void PlayCollectKeySound();
  void PlayWinSound();
  void PlayFailSound();
  void PlayCoinCollectOneByOneMenuSound();
  void PlayCoinCollectOnMenuSound();
  void PlayFidgetPopSound();
  void PlayGoldbarCollectSound();
  void PlaySkinProgressFillSound();
  void PlaySkinProgressFullSound();
  void PlayChestOpeningCoinSound();
  void PlayChestOpeningBrickSound();
  void PlayChestOpeningSound();
  void PlayButtonPressSound();
  void PlaySkinUnlockSound();
  void PlayTrambolineSound();
  void PlaySliderSound();
  void PlayStackExplosionSound();
  void PlayKillTextSound();
  void PlayReviveSound();
  void PlayGateOpenSound();
  void PlayConfettiPopSound();
  void PlayHitSound();
  void PlayGotHitSound();
  // Loops `metalSliding` on the source itself, starting one second later.
  void PlayMetalSlidingSound();
  // Stops the source (and whatever still sounds from it); not muted-gated.
  void StopMetalSlidingSound();

  // Clip index and volume of a block skin's sounds.
  struct SkinSound {
    int clipIndex;
    float volume;
  };
  static SkinSound SkinSoundOf(int skinIndex);

 protected:
  void Awake() override;
  void Update() override;

 private:
  static bool SoundOn();
  // The clip or null; a missing clip is logged once per name.
  Clip Pick(const Clip& clip, const char* name);
  Clip Pick(const Clips& clips, int index, const char* name);
  void Play(const Clip& clip, float volume, float pitch = 1.f);
  // Plays once at pitch 1 unless muted.
  void PlayPlain(const Clip& clip, const char* name, float volume);
  // Plays at the climbing pitch and climbs.
  void PlayRising(const Clip& clip, float volume);
  int SkinClipIndex();

  std::set<std::string> reported_;
};

}  // namespace Kvh::Core
