/*
 * Plays the game's sound effects through one shared AudioSource. A typical effect checks the saved
 * "SoundOn" flag, lets Pick find its clip and hands it to Play, which sets the pitch and fires a
 * one-shot. Block sounds first ask SkinClipIndex for the selected skin's clip and volume, while
 * drop-like sounds go through PlayRising, whose pitch run Update ends after a pause. The metal
 * slide is the exception: it occupies the source's own clip and loop settings until it is stopped.
 */
#include "game/core/SoundManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/ui/UnlockableObjectBase.h"

namespace Kvh::Core {

// Maps a skin to a clip index and volume, with several skins sharing one clip: skins 8 and 11 both
// give clip 4 at 0.55. The position in the table is the skin index, so entries must not be
// reordered.
SoundManager::SkinSound SoundManager::SkinSoundOf(int skin) {
  static constexpr SkinSound kTable[] = {
      {0, 0.75f}, {1, 1.f},  {2, 0.85f}, {2, 0.85f}, {1, 1.f}, {3, 0.85f}, {1, 1.f}, {3, 0.85f}, {4, 0.55f},
      {1, 1.f},   {5, 1.f},  {4, 0.55f}, {5, 1.f},   {1, 1.f}, {1, 1.f},   {1, 1.f}, {6, 1.f},   {3, 0.85f},
      {6, 1.f},   {1, 1.f},  {6, 1.f},   {6, 1.f},   {6, 1.f}, {6, 1.f},   {1, 1.f}, {5, 1.f},   {1, 1.f},
  };
  // The table holds 27 entries, 0 to 26; an index outside them gets the values of skin 0. The
  // bound must grow along with the table.
  if (skin < 0 || skin > 26) return {0, 0.75f};
  return kTable[skin];
}

void SoundManager::Awake() {
  // A second manager destroys its own object and returns before touching the shared instance or
  // looking up a source.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  // Leaves its parent before DontDestroyOnLoad, so the object that is kept is a root of its own.
  if (transform()->parent()) transform()->SetParent(nullptr, true);
  engine::DontDestroyOnLoad(gameObject());
  soundSource = GetComponent<engine::AudioSource>();
  // Only logged: Play and both metal slide methods check the source for null, so the game goes on
  // silently.
  if (!soundSource) engine::Log::Error("SoundManager: no audio source on '" + gameObject()->name() + "'");
}

// Times the gap since the last rising sound, which PlayRising sets back to zero. Once the gap
// passes 1 the run is marked as over, and the next Update clears the pitch offset.
void SoundManager::Update() {
  if (dropStarted) {
    dropSoundResetCounter += engine::Time::deltaTime() * engine::Time::timeScale();
    if (dropSoundResetCounter > 1.f) dropStarted = false;
  } else {
    dropSoundResetCounter = 0.f;
    dropSoundPitchCounter = 0.f;
  }
}

// Read from the store on every call, so a changed setting applies from the next sound. Without a
// stored value sound is on.
bool SoundManager::SoundOn() { return Save::SavedRange::Flag("SoundOn", true); }

SoundManager::Clip SoundManager::Pick(const Clip& clip, const char* name) {
  if (clip) return clip;
  // insert reports true only for a new name, which keeps a sound played every few frames from
  // flooding the log. Both overloads share the set, so a list lacking several indexes logs just
  // the first one met.
  if (reported_.insert(name).second) engine::Log::Warning(std::string("SoundManager: no clip for ") + name);
  return nullptr;
}

SoundManager::Clip SoundManager::Pick(const Clips& clips, int index, const char* name) {
  if (index >= 0 && index < static_cast<int>(clips.size()) && clips[index]) return clips[index];
  if (reported_.insert(name).second)
    engine::Log::Warning(std::string("SoundManager: ") + name + " has no clip " + std::to_string(index) + " (" +
                         std::to_string(clips.size()) + " entries)");
  return nullptr;
}

// Pitch belongs to the source and outlasts the call, so it is set before every one-shot; otherwise
// a plain effect would inherit the pitch of the last rising one.
void SoundManager::Play(const Clip& clip, float volume, float pitch) {
  engine::AudioSource* source = soundSource.get();
  if (!clip || !source) return;
  source->SetPitch(pitch);
  source->PlayOneShot(clip, volume);
}

void SoundManager::PlayPlain(const Clip& clip, const char* name, float volume) {
  // Pick runs only when sound is on, so a muted game logs no missing clips.
  if (SoundOn()) Play(Pick(clip, name), volume);
}

// Successive calls play at 1.00, 1.02, 1.04 and so on, reaching the cap of 3 after about 100
// steps. A null clip returns first and neither starts nor prolongs a run.
void SoundManager::PlayRising(const Clip& clip, float volume) {
  if (!clip) return;
  dropStarted = true;
  dropSoundResetCounter = 0.f;
  Play(clip, volume, std::min(1.f + dropSoundPitchCounter, kMaxPitch));
  // Raised after playing, so that a run's first sound has the normal pitch.
  dropSoundPitchCounter += 0.02f;
}

// Also stores the skin's volume in soundValue. Callers keep the index in a local first, because
// inside one argument list soundValue might be read before this call has updated it.
int SoundManager::SkinClipIndex() {
  const SkinSound s = SkinSoundOf(Unlockables::UnlockableObjectBase::GetSelectedIndex(Unlockables::UnlockableType::Collectible));
  soundValue = s.volume;
  return s.clipIndex;
}

// ---- block and climbing sounds ----

void SoundManager::PlayCollectSound() {
  if (!SoundOn()) return;
  const int i = SkinClipIndex();
  Play(Pick(brickCollectSoundClips, i, "brickCollectSoundClips"), soundValue, engine::Random::Range(0.8f, 1.5f));
}

void SoundManager::PlayGrayCollectSound() {
  if (!SoundOn()) return;
  const int i = SkinClipIndex();
  // Uses a fixed volume; only the clip follows the skin here.
  Play(Pick(brickGraySoundClips, i, "brickGraySoundClips"), 0.75f);
}

void SoundManager::PlayDropSound() {
  if (!SoundOn()) return;
  const int i = SkinClipIndex();
  PlayRising(Pick(brickDropSoundClips, i, "brickDropSoundClips"), soundValue);
}

void SoundManager::PlayWheelTickSound() {
  if (!SoundOn()) return;
  // Wheel ticks, block drops and gold-bar drops share one pitch counter, so mixing them continues
  // the same climb.
  PlayRising(Pick(wheelTick, 0, "wheelTick"), 1.f);
}

void SoundManager::PlayGoldbarDropSound() {
  if (!SoundOn()) return;
  PlayRising(Pick(placeGoldbarSoundClip, "placeGoldbarSoundClip"), 0.75f);
}

void SoundManager::PlayGoldbarBounceSound() {
  // Plays once until dropSoundPlayed is cleared. The flag is set only with sound on, so a muted
  // bounce does not use up the one play.
  if (!SoundOn() || dropSoundPlayed) return;
  dropSoundPlayed = true;
  Play(Pick(placeGoldbarSoundClip, "placeGoldbarSoundClip"), 0.45f);
}

void SoundManager::PlaySnowWalkSound() {
  if (!SoundOn()) return;
  // An empty list skips the random draw and passes 0, which Pick rejects and logs.
  const int i = snowWalkSfx.empty() ? 0 : engine::Random::Range(0, static_cast<int>(snowWalkSfx.size()));
  Play(Pick(snowWalkSfx, i, "snowWalkSfx"), 0.01f);
}

void SoundManager::PlayKillTextSound() {
  if (!SoundOn()) return;
  const int theme = Save::SaveSystem::CurrentThemeIndex();
  const bool noWater = theme == 2 || theme == 5 || theme == 6 || theme == 7;
  if (noWater)
    Play(Pick(noWaterKillTextSoundClip, "noWaterKillTextSoundClip"), 0.55f);
  else
    Play(Pick(killTextSoundClip, "killTextSoundClip"), 0.55f);
}

// ---- looping slide ----

void SoundManager::PlayMetalSlidingSound() {
  if (!SoundOn()) return;
  engine::AudioSource* source = soundSource.get();
  const Clip clip = Pick(metalSliding, "metalSliding");
  // Checked before the source is changed, so a missing clip leaves its pitch, clip and loop
  // setting as they were.
  if (!source || !clip) return;
  source->SetPitch(1.f);
  source->clip = clip;
  source->loop = true;
  source->PlayDelayed(44100.f / 44100.f);  // 44100 samples at 44.1 kHz
}

// Works with sound switched off too, so a loop started earlier can still be ended after muting.
void SoundManager::StopMetalSlidingSound() {
  engine::AudioSource* source = soundSource.get();
  if (!source) return;
  source->loop = false;
  source->Stop();
}

// ---- plain effects ----

void SoundManager::PlayCollectKeySound() { PlayPlain(collectKeySoundClip, "collectKeySoundClip", 0.65f); }
void SoundManager::PlayWinSound() { PlayPlain(winSoundClip, "winSoundClip", 1.f); }
void SoundManager::PlayFailSound() { PlayPlain(failSoundClip, "failSoundClip", 0.4f); }
void SoundManager::PlayCoinCollectOneByOneMenuSound() { PlayPlain(coinSingleCollectOnMenuSoundClip, "coinSingleCollectOnMenuSoundClip", 0.4f); }
void SoundManager::PlayCoinCollectOnMenuSound() { PlayPlain(coinCollectOnMenuSoundClip, "coinCollectOnMenuSoundClip", 0.85f); }
void SoundManager::PlayFidgetPopSound() { PlayPlain(fidgetPopSoundClip, "fidgetPopSoundClip", 0.85f); }
void SoundManager::PlayGoldbarCollectSound() { PlayPlain(collectGoldbarSoundClip, "collectGoldbarSoundClip", 0.75f); }
void SoundManager::PlaySkinProgressFillSound() { PlayPlain(skinProgressFillingSoundClip, "skinProgressFillingSoundClip", 0.55f); }
void SoundManager::PlaySkinProgressFullSound() { PlayPlain(skinProgressFullSoundClip, "skinProgressFullSoundClip", 0.75f); }
void SoundManager::PlayChestOpeningCoinSound() { PlayPlain(chestOpeningCoinSoundClip, "chestOpeningCoinSoundClip", 0.75f); }
void SoundManager::PlayChestOpeningBrickSound() { PlayPlain(chestOpeningBrickSoundClip, "chestOpeningBrickSoundClip", 0.75f); }
void SoundManager::PlayChestOpeningSound() { PlayPlain(chestOpeningSoundClip, "chestOpeningSoundClip", 0.75f); }
void SoundManager::PlayButtonPressSound() { PlayPlain(buttonPressSoundClip, "buttonPressSoundClip", 0.75f); }
void SoundManager::PlaySkinUnlockSound() { PlayPlain(skinUnlockSoundClip, "skinUnlockSoundClip", 0.55f); }
void SoundManager::PlayTrambolineSound() { PlayPlain(trambolineBounceSoundClip, "trambolineBounceSoundClip", 0.75f); }
void SoundManager::PlaySliderSound() { PlayPlain(sliderSlideSoundClip, "sliderSlideSoundClip", 0.75f); }
void SoundManager::PlayStackExplosionSound() { PlayPlain(stackExplosionSoundClip, "stackExplosionSoundClip", 0.75f); }
void SoundManager::PlayReviveSound() { PlayPlain(reviveSoundClip, "reviveSoundClip", 0.75f); }
void SoundManager::PlayGateOpenSound() { PlayPlain(gateOpenSoundClip, "gateOpenSoundClip", 0.75f); }
void SoundManager::PlayConfettiPopSound() { PlayPlain(confettiPopSoundClip, "confettiPopSoundClip", 0.35f); }
void SoundManager::PlayHitSound() { PlayPlain(hitSoundClip, "hitSoundClip", 0.75f); }
void SoundManager::PlayGotHitSound() { PlayPlain(gotHitSoundClip, "gotHitSoundClip", 0.75f); }

}  // namespace Kvh::Core
