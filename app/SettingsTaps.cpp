/*
 * Presses the settings controls in one go before level 0, then works the developer screen step by
 * step during a race. BeforeRace decides through wantDevVisit whether InRace has anything to do,
 * and resets visit so that each race starts the sequence again. InRace takes at most one step per
 * call, from None to Done, and so relies on being called frame after frame.
 */
#include "app/SettingsTaps.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/ui/AdaptiveSettings.h"
#include "game/ui/DevAccess.h"
#include "game/ui/DevCanvas.h"
#include "game/ui/SettingsCanvas.h"

namespace app {
namespace {

// The developer screen's visit during one race.
enum class DevVisit { None, Opening, Open, Closing, Done };
DevVisit visit = DevVisit::None;
bool wantDevVisit = false;

engine::Button* ButtonNamed(engine::Transform* root, const std::string& path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// A missing control is logged and skipped, so the remaining presses of the visit still happen.
void Press(engine::Transform* root, const std::string& path, int times = 1) {
  auto* b = ButtonNamed(root, path);
  if (!b) {
    engine::Log::Warning("Autoplay: no control '" + path + "' on " + (root ? root->gameObject()->name() : "?"));
    return;
  }
  for (int i = 0; i < times; ++i) b->Click();
}

void TypePassPhrase(engine::Transform* screen) {
  engine::Transform* t = screen->Find("DebugPassPhrase");
  auto* field = t ? t->gameObject()->GetComponent<engine::InputField>() : nullptr;
  if (!field) return;
  const std::string phrase = engine::Settings::GetString(DevAccess::kPassPhraseKey, "");
  field->ActivateInputField();
  // One character at a time, as typed: only the whole phrase matches.
  for (char c : phrase) field->ProcessTyped(std::string(1, c));
  // Clears the text without notifying, so that emptying the field is not handled as more typing.
  field->SetTextWithoutNotify("");
  field->DeactivateInputField();
  engine::Log::Info(std::string("Autoplay: developer flag ") + (Kvh::Save::SaveSystem::IsDebug() ? "on" : "off"));
}

void KeyU(bool down) {
  engine::Input::Enqueue(down ? engine::InputEvent::KeyDown(engine::KeyCode::U)
                              : engine::InputEvent::KeyUp(engine::KeyCode::U));
}

}  // namespace

void SettingsTaps::BeforeRace(int levelIndex) {
  visit = DevVisit::None;
  // Later levels stop here, after visit is reset. A wantDevVisit set at level 0 stays set, so
  // later races repeat the developer visit.
  if (levelIndex != 0) return;
  wantDevVisit = false;
  const std::string choice = engine::Settings::GetString("autoplay.settings", "");
  const bool restore = engine::Settings::GetBool("autoplay.restorePurchases", false);
  if (choice.empty() && !restore) return;
  // An unknown choice ends the visit unless a restore is wanted too; then the screen is opened for
  // the restore button alone.
  if (!choice.empty() && choice != "flip") {
    engine::Log::Warning("autoplay.settings: unknown choice '" + choice + "', leaving the settings alone");
    if (!restore) return;
  }
  auto* ui = ::UIManager::instance.get();
  if (!ui || !ui->settingsCanvas) return;
  ui->SettingsCanvasToggle(true);
  engine::Transform* screen = ui->settingsCanvas->transform();
  if (choice == "flip") {
    // Variant 2 of the interface has Toggle components; otherwise the switches are buttons found
    // by their path.
    const bool toggles = Kvh::Save::SaveSystem::NewUiAB() == 2;
    if (toggles) {
      auto* canvas = ui->settingsCanvas->GetComponent<SettingsCanvas>();
      // Two rounds bring a switch back: on, off, on. A missing canvas ends the loop at once.
      for (int i = 0; canvas && i < 2; ++i) {
        if (canvas->soundToggle) canvas->soundToggle->SetIsOn(!canvas->soundToggle->isOn());
        if (canvas->vibrationToggle) canvas->vibrationToggle->SetIsOn(!canvas->vibrationToggle->isOn());
      }
    } else {
      Press(screen, "Sliders/Sound", 2);
      Press(screen, "Sliders/Vibration", 2);
    }
    // Looked up without Press because this button may rightly be absent or inactive: it is then
    // passed over with no warning and no click.
    if (auto* consent = ButtonNamed(screen, "DataSettings"); consent && consent->gameObject()->activeSelf())
      consent->Click();
    Press(screen, "PrivacySettings");
    Press(screen, "PrivacyPolicy");
    // Setting the tier to its own current index applies it again without changing the player's
    // quality; with no tier chosen there is nothing to apply.
    if (auto* tier = screen->gameObject()->GetComponentInChildren<UI::Settings::AdaptiveSettings>();
        tier && tier->currentIndex != UI::Settings::AdaptiveSettings::kNoTier)
      tier->SetQuality(tier->currentIndex);
    // With the developer flag already on, the typing is skipped, but the visit below is still
    // requested.
    if (DevAccess::PassPhraseConfigured() && !Kvh::Save::SaveSystem::IsDebug()) TypePassPhrase(screen);
    wantDevVisit = DevAccess::PassPhraseConfigured();
  }
  if (restore) Press(screen, "RestorePurchases");
  ui->SettingsCanvasToggle(false);
}

void SettingsTaps::InRace() {
  auto* ui = ::UIManager::instance.get();
  if (!wantDevVisit || !ui || !ui->isDebug || !ui->gameCanvas || visit == DevVisit::Done) return;
  auto* dev = ui->gameCanvas->GetComponentInChildren<DevCanvas>(true);
  if (!dev || !dev->transform()->parent()) return;
  // The developer canvas sits in a parent object, and that parent's active state tells whether the
  // screen is open.
  engine::GameObject* holder = dev->transform()->parent()->gameObject();
  switch (visit) {
    // Key down and key up are queued in separate calls, so the key is held from one step to the
    // next.
    case DevVisit::None:
      KeyU(true);
      visit = DevVisit::Opening;
      break;
    case DevVisit::Opening:
      KeyU(false);
      visit = DevVisit::Open;
      break;
    case DevVisit::Open:
      // The state stays Open and the check repeats on the next call, so the switches are not
      // pressed before the screen is up.
      if (!holder->activeSelf()) return;
      engine::Log::Info("Autoplay: developer screen open");
      Press(dev->transform(), "FPS", 2);
      Press(dev->transform(), "Fog", 2);
      // The same key shuts the screen; its release follows in Closing.
      KeyU(true);
      visit = DevVisit::Closing;
      break;
    case DevVisit::Closing:
      KeyU(false);
      visit = DevVisit::Done;
      break;
    case DevVisit::Done:
      break;
  }
}

}  // namespace app
