/*
 * A player knockout event runs PlayAnimation, which picks a line, plays the sound, restarts the
 * clip, grows the text from zero and shows a random emoji. The clip's end message runs
 * AnimationEnded, which hides the emoji and shrinks the text again. The component listens only
 * while enabled and starts out hidden.
 */
#include "game/localization/KillText.h"

#include "engine/animation/Animation.h"
#include "game/localization/TextRandom.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/localization/TextLists.h"
#include "game/results/AILevelEndBehaviour.h"

namespace {
constexpr float kPopSeconds = 0.2f;
}  // namespace

void KillText::Awake() {
  killText = GetComponent<engine::Text>();
  anim = GetComponent<engine::Animation>();
  // The clip's end event finds its handler by this name, so the two must match.
  AddMessage("AnimationEnded", [this](const std::string&) { AnimationEnded(); });
}

void KillText::OnEnable() {
  Kvh::Entity::Environment::LevelEnd::AILevelEndBehaviour::OnPlayerKickOut.Add(this, &KillText::PlayAnimation);
  AnimationEnded();
  // Hides the text at once, without waiting for the shrink that AnimationEnded may have begun.
  transform()->SetLocalScale({0.f, 0.f, 0.f});
}

void KillText::OnDisable() {
  Kvh::Entity::Environment::LevelEnd::AILevelEndBehaviour::OnPlayerKickOut.Remove(this, &KillText::PlayAnimation);
}

void KillText::PlayAnimation() {
  using namespace Kvh::Translation;
  auto table = TextLists::Load(kPath);
  const auto& texts = table->List(LocaleTable::English);
  if (texts.empty()) return;
  const auto index = static_cast<std::size_t>(TextRandom::Range(0, static_cast<int>(texts.size())));
  if (auto* sound = Kvh::Core::SoundManager::instance.get()) sound->PlayKillTextSound();

  const auto& local = table->List(TextLanguages::Selected());
  // A short local list shows the English cheer rather than nothing.
  const std::string& line = index < local.size() ? local[index] : texts[index];
  if (killText) killText->SetText(line);
  if (anim) {
    anim->Stop();
    anim->Play();
  }
  // The clip carries only its end event: the pop itself is a scale tween.
  engine::Tween::Kill(transform());
  // A knockout during an earlier pop starts again from zero; the old tween is killed first so that
  // two tweens do not drive the scale together.
  transform()->SetLocalScale({0.f, 0.f, 0.f});
  engine::Tween::Scale(transform(), 1.f, kPopSeconds);
  if (!smileyAnim) return;
  smileyAnim->SetActive(true);
  // No emoji sprites set: the emoji keeps its current picture.
  if (emojis.empty()) return;
  const int emoji = Kvh::Translation::TextRandom::Range(0, static_cast<int>(emojis.size()));
  if (auto* image = smileyAnim->GetComponent<engine::Image>()) image->sprite = emojis[static_cast<std::size_t>(emoji)];
}

void KillText::AnimationEnded() {
  if (smileyAnim) smileyAnim->SetActive(false);
  // At scale zero there is nothing to shrink.
  if (transform()->localScale().x > 0.f) engine::Tween::Scale(transform(), 0.f, kPopSeconds);
}
