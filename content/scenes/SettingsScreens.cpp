/*
 * Assembles the settings screen, the developer screen and the castle map's two title bars,
 * attaching game components and pointing their fields and events at the new objects.
 * AddSettingsControls leads to the first two: it puts one SettingsCanvas on the settings object
 * and passes it to the helpers that need it. The developer screen is built apart from that, around
 * one DevCanvas that its buttons share. Listeners written as lambdas hold a Ref to their target
 * and test it before the call, so an event does nothing once that Ref is empty.
 */
#include "content/scenes/SettingsScreens.h"

#include <string>

#include "content/scenes/LanguageSetup.h"
#include "content/scenes/ScreenParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/ui/ABColorSwitcher.h"
#include "game/ui/ABDevTool.h"
#include "game/ui/ABImageChanger.h"
#include "game/ui/AbToggle.h"
#include "game/ui/AdaptiveSettings.h"
#include "game/ui/DevCanvas.h"
#include "game/ui/InputFieldEventHandler.h"
#include "game/ui/SettingsCanvas.h"
#include "game/ui/UISwitcherAB_CastleMap.h"

namespace content::scenes {
namespace {

constexpr const char* kRenderTierAnimator = "Animators/RenderTier";
constexpr float kSwipeSpeed = 800.f;  // pixels per second
constexpr int kPassPhraseFieldLimit = 64;
// The developer screen makes one button for each group below this count, so a new group needs a
// higher number here to get its button.
constexpr int kUiGroups = 6;  // "NewUi_AB" 0..5

// A slider switch of the default layout: the press flips it, so the slider
// itself takes no drags.
engine::Slider* SliderSwitch(const std::string& name, engine::Transform* parent, SettingsCanvas* screen,
                             void (SettingsCanvas::*fn)(), engine::Image*& icon) {
  // The handler sits on this outer button, while the slider and the icon are children that only
  // display the state.
  auto* button = Control(name, parent, name, screen, fn);
  auto* slider = Ui("Slider", button->transform())->AddComponent<engine::Slider>();
  slider->SetWholeNumbers(true);
  slider->SetInteractable(false);
  // Handed back through the reference parameter, because the return value is already used for the
  // slider.
  icon = Ui("Icon", button->transform())->AddComponent<engine::Image>();
  return slider;
}

engine::Toggle* ToggleSwitch(const std::string& name, engine::Transform* parent, SettingsCanvas* screen,
                             void (SettingsCanvas::*fn)()) {
  auto* g = Ui(name, parent);
  g->AddComponent<engine::Image>();
  auto* toggle = g->AddComponent<engine::Toggle>();
  engine::Ref<SettingsCanvas> target = screen;
  // The toggle's new value is dropped, because fn takes no argument. The handler has to get the
  // state from somewhere else.
  toggle->onValueChanged.Add(g, [target, fn](bool) {
    if (target) (target.get()->*fn)();
  });
  Label("Label", g->transform(), name);
  return toggle;
}

void AddSwitches(SettingsCanvas* screen, engine::Transform* parent) {
  using S = SettingsCanvas;
  // Off comes first in both lists: index 0 is the off picture and index 1 the on picture.
  screen->soundSprites = {engine::Sprite::Create("SoundOff"), engine::Sprite::Create("SoundOn")};
  screen->vibrationSprites = {engine::Sprite::Create("VibrationOff"), engine::Sprite::Create("VibrationOn")};
  // One layout is shown: toggles in new-UI group 2, sliders otherwise.
  const bool toggles = Kvh::Save::SaveSystem::NewUiAB() == 2;
  auto* sliders = Ui("Sliders", parent);
  // The group is read once, while the screen is built. Group 2 makes toggles true, so this set is
  // hidden and the other shown; group 0 gives the reverse. Both sets are built either way, so the
  // screen's slider and toggle fields are filled whichever layout is visible.
  sliders->SetActive(!toggles);
  engine::Image* icon = nullptr;
  screen->soundSlider = SliderSwitch("Sound", sliders->transform(), screen, &S::SoundToggle, icon);
  // icon is reused for the vibration switch, so it must be stored here before the next
  // SliderSwitch call overwrites it.
  screen->soundImage = icon;
  screen->vibrationSlider = SliderSwitch("Vibration", sliders->transform(), screen, &S::VibrationToggle, icon);
  screen->vibrationImage = icon;
  auto* toggleSet = Ui("Toggles", parent);
  toggleSet->SetActive(toggles);
  // The toggles call the Cmp handlers and the sliders call the plain ones, so each switch has two
  // entry points into SettingsCanvas. A change to what a switch does has to be thought through for
  // both.
  screen->soundToggle = ToggleSwitch("Sound", toggleSet->transform(), screen, &S::CmpSoundToggle);
  screen->vibrationToggle = ToggleSwitch("Vibration", toggleSet->transform(), screen, &S::CmpVibrationToggle);
}

void AddPrivacyButtons(SettingsCanvas* screen, engine::Transform* parent) {
  using S = SettingsCanvas;
  screen->settingsHeader = Label("SettingsHeader", parent, "SETTINGS");
  auto* consent = Control("DataSettings", parent, "DATA SETTINGS", screen, &S::DataSettingsButtonClick);
  screen->dataSettingsButton = consent->gameObject();
  // Control returns only the button, so the label it made is fetched back from the children. It is
  // the one Text below this button.
  screen->dataSettingsText = consent->GetComponentInChildren<engine::Text>();
  auto* privacy = Control("PrivacySettings", parent, "PRIVACY SETTINGS", screen, &S::OpenPrivacySettings);
  screen->privacySettingsText = privacy->GetComponentInChildren<engine::Text>();
  Control("PrivacyPolicy", parent, "PRIVACY POLICY", screen, &S::OpenPrivacyLink);
  auto* restore = Control("RestorePurchases", parent, "RESTORE PURCHASES", screen, &S::RestorePurchaseButton);
  screen->restorePurchasesButton = restore->gameObject();
}

void AddLanguageButtons(SettingsCanvas* screen, engine::GameObject* settings) {
  auto* panel = settings->transform()->Find("LanguagePanel");
  // The panel must already be a direct or named child of the settings object when this runs.
  // Without it neither button is made and languagePanel is not set here.
  if (!panel) return;
  screen->languagePanel = panel->gameObject();
  engine::Ref<SettingsCanvas> target = screen;
  // Control registers FontHandler, and the line after it adds a second listener to the same press.
  // That one is a lambda because LangaugeSettingsToggle takes an argument, which Control has no
  // way to pass.
  auto* open = Control("LanguageOpen", settings->transform(), "LANGUAGE", screen, &SettingsCanvas::FontHandler);
  open->onClick.Add(open->gameObject(), [target] {
    if (target) target->LangaugeSettingsToggle(true);
  });
  // Placed inside the panel, unlike the button that opens it, so it appears and disappears
  // together with the panel.
  auto* close = Control("LanguageClose", panel, "X", screen, &SettingsCanvas::FontHandler);
  close->onClick.Add(close->gameObject(), [target] {
    if (target) target->LangaugeSettingsToggle(false);
  });
}

// The hidden pass-phrase field: it can only match a phrase the run's settings name.
void AddPassPhraseField(SettingsCanvas* screen, engine::Transform* parent) {
  auto* g = Ui("DebugPassPhrase", parent);
  auto* field = g->AddComponent<engine::InputField>();
  field->characterLimit = kPassPhraseFieldLimit;
  engine::Ref<SettingsCanvas> target = screen;
  // Three events feed the screen. Pointer down reports OnPassword(true), each change passes the
  // field's text to OnPasswordChange, and the end of editing reports OnPassword(false).
  field->onValueChanged.Add(g, [target](const std::string& text) {
    if (target) target->OnPasswordChange(text);
  });
  field->onEndEdit.Add(g, [target](const std::string&) {
    if (target) target->OnPassword(false);
  });
  g->AddComponent<engine::EventTrigger>()->onPointerDown.Add(g, [target](engine::PointerEventData&) {
    if (target) target->OnPassword(true);
  });
}

void AddNameField(engine::Transform* parent) {
  auto* g = Ui("PlayerName", parent);
  auto* field = g->AddComponent<engine::InputField>();
  field->contentType = engine::InputContentType::Name;
  auto* handler = g->AddComponent<InputFieldEventHandler>();
  engine::Ref<InputFieldEventHandler> target = handler;
  // Bound to the end of editing and not to each change, so ChangeNick is not called for every
  // letter typed.
  field->onEndEdit.Add(g, [target](const std::string& text) {
    if (target) target->ChangeNick(text);
  });
}

void AddRenderTier(engine::Transform* parent) {
  auto* g = Ui("RenderTier", parent);
  g->AddComponent<engine::Image>();
  auto* anim = g->AddComponent<engine::Animator>();
  anim->SetRuntimeAnimatorController(engine::Resources::Load<engine::AnimatorController>(kRenderTierAnimator));
  auto* tier = g->AddComponent<UI::Settings::AdaptiveSettings>();
  // The Animator is added and given its controller first, so that AdaptiveSettings receives one
  // that is ready to use.
  tier->animator = anim;
  tier->speedThreshold = kSwipeSpeed;
}

// name serves as both the object's name and the visible caption. fn is copied into the listener
// and runs long after this call, so it should capture values or Refs and not local variables by
// reference.
template <class F>
engine::GameObject* DevButton(const std::string& name, engine::Transform* parent, DevCanvas* dev, F fn) {
  auto* g = Ui(name, parent);
  g->AddComponent<engine::Image>();
  engine::Ref<DevCanvas> target = dev;
  g->AddComponent<engine::Button>()->onClick.Add(g, [target, fn] {
    if (target) fn(*target);
  });
  Label("Label", g->transform(), name);
  return g;
}

// The mark shown on the active interface group's button, or on the fire-RV switch while it is on.
engine::Ref<engine::GameObject> Mark(engine::GameObject* button) {
  auto* mark = Ui("Mark", button->transform());
  mark->AddComponent<engine::Image>();
  return mark;
}

void AddDeveloperScreen(engine::GameObject* gameCanvas) {
  auto* holder = Ui("DevPanel", gameCanvas->transform());
  // Hidden before anything is put under it, so DevCanvas and its controls are attached below an
  // inactive parent. DevPanel is the object to activate to bring the screen up.
  holder->SetActive(false);
  auto* g = Ui("DevCanvas", holder->transform());
  auto* dev = g->AddComponent<DevCanvas>();
  auto* input = Ui("LevelName", g->transform())->AddComponent<engine::InputField>();
  dev->inputField = input;
  dev->frameTimeLabel = Label("FrameTime", g->transform(), "");
  auto* p = g->transform();
  auto* background = g->AddComponent<engine::Image>();
  auto* look = g->AddComponent<ABImageChanger>();
  look->oldSprite = engine::Sprite::Create("DevPanelOld");
  look->newSprite = engine::Sprite::Create("DevPanelNew");
  // The old look is the starting picture. ABImageChanger holds both sprites for a later change.
  background->sprite = look->oldSprite;
  auto* title = Ui("Title", p);
  title->AddComponent<engine::Text>()->SetText("DEVELOPER");
  auto* titleColor = title->AddComponent<ABColorSwitcher>();
  titleColor->mainColor = engine::Color::white();
  titleColor->newColor = engine::Color(1.f, 0.85f, 0.3f, 1.f);
  // Created before the group buttons, because their listeners capture a Ref to it.
  auto* marks = g->AddComponent<AbToggle>();
  engine::Ref<AbToggle> markRef = marks;
  DevButton("LoadL", p, dev, [](DevCanvas& d) { d.LoadL(); });
  DevButton("PP", p, dev, [](DevCanvas& d) { d.PP(); });
  DevButton("PP200", p, dev, [](DevCanvas& d) { d.PP200(); });
  DevButton("ChangeTheme", p, dev, [](DevCanvas& d) { d.ChangeTheme(); });
  DevButton("R", p, dev, [](DevCanvas& d) { d.R(); });
  DevButton("BonusScene", p, dev, [](DevCanvas& d) { d.SetABC(0); });
  // The button's number, the group given to SetCBA and the index in toggleUis are one and the
  // same, so the marks must be pushed in loop order. Button UiGroup3 calls SetCBA(3) and then
  // ToggleUpdate(3), and its mark is the fourth one pushed. group is captured by value, since the
  // press comes after the loop has ended.
  for (int group = 0; group < kUiGroups; ++group) {
    auto* b = DevButton("UiGroup" + std::to_string(group), p, dev, [group, markRef](DevCanvas& d) {
      d.SetCBA(group);
      if (markRef) markRef->ToggleUpdate(group);
    });
    marks->toggleUis.push_back(Mark(b));
  }
  DevButton("CancelAbOverride", p, dev, [](DevCanvas& d) { d.CancelAbOverride(); });
  // As with the groups, DevCanvas acts first and the mark is refreshed after it. Keep that order
  // when adding to the listener.
  auto* fire = DevButton("FireAb", p, dev, [markRef](DevCanvas& d) {
    d.ActivateFireAb();
    if (markRef) markRef->TogglFireeUpdate();
  });
  marks->toggleFireUis = Mark(fire);
  auto* uiSwitch = Ui("UiSwitch", p);
  uiSwitch->AddComponent<engine::Image>();
  Label("Label", uiSwitch->transform(), "OLD/NEW UI");
  // This one does not use DevButton: ABDevTool is handed the button itself, and no listener is
  // added here.
  auto* tool = uiSwitch->AddComponent<ABDevTool>();
  tool->uiABSwitchButton = uiSwitch->AddComponent<engine::Button>();
  DevButton("Money", p, dev, [](DevCanvas& d) { d.Money(); });
  DevButton("Deleteticket", p, dev, [](DevCanvas& d) { d.Deleteticket(); });
  DevButton("UnlockAll", p, dev, [](DevCanvas& d) { d.UnlockAll(); });
  DevButton("GetCollectible", p, dev, [](DevCanvas& d) { d.GetCollectible(); });
  DevButton("FillCastle", p, dev, [](DevCanvas& d) { d.FillCastle(); });
  DevButton("Fly", p, dev, [](DevCanvas& d) { d.Fly(); });
  DevButton("SubStages", p, dev, [](DevCanvas& d) { d.SubStages(); });
  DevButton("Fog", p, dev, [](DevCanvas& d) { d.Fog(); });
  DevButton("FPS", p, dev, [](DevCanvas& d) { d.FPS(); });
  DevButton("TargetFrameRate", p, dev, [](DevCanvas& d) { d.SetTargetFrameRate(); });
  DevButton("GC", p, dev, [](DevCanvas& d) { d.GC(); });
}

}  // namespace

// The two canvases are handled independently, so a missing settings canvas still leaves the
// developer screen built, and the other way round. Each call adds a further set of components and
// objects, so one UIManager should get only one call.
void AddSettingsControls(UIManager& ui) {
  if (engine::GameObject* settings = ui.settingsCanvas.get()) {
    auto* screen = settings->AddComponent<SettingsCanvas>();
    auto* p = settings->transform();
    AddSwitches(screen, p);
    AddPrivacyButtons(screen, p);
    AddLanguageButtons(screen, settings);
    AddRenderTier(p);
    AddNameField(p);
    AddPassPhraseField(screen, p);
    engine::Ref<UIManager> switcher = &ui;
    auto* close = Ui("Close", p);
    close->AddComponent<engine::Image>();
    close->AddComponent<engine::Button>()->onClick.Add(close, [switcher] {
      if (switcher) switcher->SettingsCanvasToggle(false);
    });
  }
  if (engine::GameObject* game = ui.gameCanvas.get()) AddDeveloperScreen(game);
}

void AddCastleMapUiSwitch(engine::GameObject* mapCanvas) {
  if (!mapCanvas) return;
  // Both title bars are created active. This component receives them in two separate lists and is
  // what tells the looks apart.
  auto* sw = mapCanvas->AddComponent<UISwitcherAB_CastleMap>();
  // The map's title bar in the old look and in the new one.
  auto* oldLook = Ui("DefaultUi", mapCanvas->transform());
  oldLook->AddComponent<engine::Image>()->color = {0.2f, 0.3f, 0.6f, 1.f};
  Label("Title", oldLook->transform(), "CASTLES");
  auto* newLook = Ui("NewUi", mapCanvas->transform());
  newLook->AddComponent<engine::Image>()->color = {1.f, 0.85f, 0.3f, 1.f};
  Label("Title", newLook->transform(), "MY CASTLES");
  // defaultUi takes the objects of the old look and ab1 those of the new one. An object added to
  // one look has to be put into its list as well.
  sw->defaultUi.emplace_back(oldLook);
  sw->ab1.emplace_back(newLook);
}

}  // namespace content::scenes
