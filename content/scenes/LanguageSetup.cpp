/*
 * Supplies the fonts, text materials and language list, from two JSON tables and a fixed set of
 * rows. The boot step loads both tables and hands their contents to manager objects; the settings
 * screen loads the font table again to draw the language names. LocalizeScreenText equips one
 * label with its font, material and string components, and later strings reach the label through
 * the handler added there. Locale codes tie the font table to the rows, so both must spell them
 * alike.
 */
#include "content/scenes/LanguageSetup.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/TextShaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/localization/ArabicRightSide.h"
#include "game/localization/ArabicVerticalPositionCorrector.h"
#include "game/localization/FontLoader.h"
#include "game/localization/FontManagerBuiltIn.h"
#include "game/localization/LanguageSelectionMain.h"
#include "game/localization/LanguageSelectorButton.h"
#include "game/localization/Localizer.h"
#include "game/localization/TextMaterialPresetLoader.h"
#include "game/localization/TextMaterialPresetManager.h"

namespace content::scenes {
namespace {

constexpr const char* kFonts = "Localization/Fonts";
constexpr const char* kPresets = "Localization/TextMaterialPresets";
constexpr const char* kScreenTable = "Screens";

// The file entry is expected to be present, while a missing face means 0, the first face in the
// font file.
std::shared_ptr<engine::FontAsset> ReadFont(const engine::JsonReader& r, const std::string& name) {
  auto font = engine::FontAsset::Create(name);
  font->file = r.Get<std::string>("file");
  font->faceIndex = r.GetOr<int>("face", 0);
  return font;
}

// Localization/Fonts.json: {"default": {"file", "face"}, "fonts": [{"localeCode", "file", "face"}…]}
struct FontTable : engine::DataAsset {
  std::shared_ptr<engine::FontAsset> defaultFont;
  std::vector<FontData> fonts;
  void FromJson(const engine::JsonReader& r) override {
    defaultFont = ReadFont(r.Child("default"), "Default");
    for (const auto& f : r.Array("fonts")) {
      const auto code = f.Get<std::string>("localeCode");
      // Entries keep their file order and repeats are not filtered out. The settings list searches
      // to the end, so there a locale listed twice takes its last entry.
      fonts.push_back({code, ReadFont(f, "Font " + code)});
    }
  }
};

// Localization/TextMaterialPresets.json: {"presets": [{"localeCode", "materials": [{"name", …}]}]}
struct PresetTable : engine::DataAsset {
  std::vector<TextMaterialPresetData> presets;
  void FromJson(const engine::JsonReader& r) override {
    for (const auto& p : r.Array("presets")) {
      TextMaterialPresetData data;
      data.LocaleCode = p.Get<std::string>("localeCode");
      for (const auto& m : p.Array("materials")) {
        // The material's name joins locale and preset: "ja" with "Title" gives "ja Title".
        // Materials keep their file order because labels pick them by slot number, so locales need
        // to list matching presets in the same order.
        auto mat = engine::Material::Create(data.LocaleCode + " " + m.Get<std::string>("name"), "UI/Text");
        // With no settings given, neither effect shows: the outline has width 0 and the underlay
        // colour has alpha 0. The outline colour defaults to opaque black, so a width alone is
        // enough to get an outline, while an underlay needs its colour too.
        mat->SetFloat("_OutlineWidth", m.GetOr<float>("outlineWidth", 0.f));
        mat->SetColor("_OutlineColor", engine::Color(m.GetOr<glm::vec4>("outlineColor", {0.f, 0.f, 0.f, 1.f})));
        // The sign is flipped on reading: 0.5 in the table is stored as -0.5.
        mat->SetFloat("_UnderlayOffsetY", -m.GetOr<float>("underlayOffset", 0.f));
        mat->SetColor("_UnderlayColor", engine::Color(m.GetOr<glm::vec4>("underlayColor", {0.f, 0.f, 0.f, 0.f})));
        data.Materials.push_back(mat);
      }
      presets.push_back(std::move(data));
    }
  }
};

// The list's rows: the locale each selects and its name as its speakers write it.
struct Row {
  // Used both as the row object's name and as the name its selector button carries.
  const char* localeName;
  const char* code;  // whose font draws the label
  const char* label;
};
// The order here is the order on screen from top to bottom, and also the order of the list's
// buttons.
constexpr Row kRows[] = {
    {"English (en)", "en", "English"},
    {"Chinese (Simplified) (zh-CN)", "zh-CN", "简体中文"},
    {"Dutch (nl)", "nl", "Nederlands"},
    {"Indonesian (id)", "id", "Bahasa Indonesia"},
    {"Italian (it)", "it", "Italiano"},
    {"French (fr)", "fr", "Français"},
    {"Filipino (fil)", "fil", "Filipino"},
    {"German (de)", "de", "Deutsch"},
    {"Polish (pl)", "pl", "Polski"},
    {"Portuguese (pt)", "pt", "Português"},
    {"Spanish (es)", "es", "Español"},
    {"Turkish (tr)", "tr", "Türkçe"},
    {"Vietnamese (vi)", "vi", "Tiếng Việt"},
    {"Russian (ru)", "ru", "Русский"},
    {"Malay (ms)", "ms", "Bahasa Melayu"},
    {"Japanese (ja)", "ja", "日本語"},
    {"Korean (ko)", "ko", "한국어"},
    {"Arabic (ar)", "ar", "العربية"},
    {"Thai (th)", "th", "ไทย"},
    {"Hindi (hi)", "hi", "हिन्दी"},
};

// One value serves as the title's height, a row's height and the step between rows, so
// neighbouring rows touch without overlapping.
constexpr float kRowHeight = 90.f;

}  // namespace

void AddLanguageManagers() {
  auto* localizer = engine::GameObject::Create("Localizer");
  localizer->AddComponent<Kvh::Translation::Localizer>();

  auto fonts = engine::Resources::Load<FontTable>(kFonts);
  auto* fontGo = engine::GameObject::Create("FontManagerBuiltIn");
  auto* fontManager = fontGo->AddComponent<FontManagerBuiltIn>();
  // If a table does not load, its manager is still created, but without data from it.
  if (fonts) {
    fontManager->_fontDatas = fonts->fonts;
    fontManager->_defaultFont = fonts->defaultFont;
  }

  auto presets = engine::Resources::Load<PresetTable>(kPresets);
  auto* presetGo = engine::GameObject::Create("TextMaterialPresetManager");
  auto* presetManager = presetGo->AddComponent<TextMaterialPresetManager>();
  if (presets) presetManager->_materialPresetDatas = presets->presets;
}

void LocalizeScreenText(engine::Text& text, const std::string& entry, int materialSlot) {
  engine::GameObject* go = text.gameObject();
  auto* preset = go->AddComponent<TextMaterialPresetLoader>();
  preset->_text = &text;
  // The slot is a position in the locale's material list, not a name, so reordering presets in the
  // table changes what this label shows.
  preset->MaterialIndex = materialSlot;
  auto* loader = go->AddComponent<FontLoader>();
  loader->_text = &text;
  loader->_materialLoader = preset;
  // The margin is read at this moment as the corrector's baseline, so a label's margins should be
  // set before it is localized.
  go->AddComponent<ArabicVerticalPositionCorrector>()->_defaultBottomOffset = text.margin.y;
  go->AddComponent<ArabicRightSide>();
  auto* binding = go->AddComponent<engine::LocalizeStringEvent>();
  // The handler holds a Ref and tests it, so a string that arrives after the label is gone is
  // dropped.
  engine::Ref<engine::Text> target = &text;
  binding->OnUpdateString.Add(go, [target](const std::string& s) {
    if (!target) return;
    // Tables hold strings as they are read; the label places them in display order.
    target->SetText(engine::TextShaper::DisplayOrder(s));
  });
  // Set last, so the handler is already listening when the first string arrives.
  binding->SetStringReference(engine::LocalizedString(kScreenTable, entry));
}

void AddSettingsScreen(UIManager& ui, engine::Transform* parent) {
  auto* settings = engine::GameObject::Create("SettingsCanvas", parent);
  settings->AddComponent<engine::Canvas>();
  settings->AddComponent<engine::RectTransform>();
  // Hidden before its children are added, so the title and rows are built under an inactive
  // canvas.
  settings->SetActive(false);
  ui.settingsCanvas = settings;

  auto* title = engine::GameObject::Create("LanguageTitle", settings->transform());
  engine::RectTransform::Of(title)->sizeDelta = {600.f, kRowHeight};
  auto* titleText = title->AddComponent<engine::Text>();
  titleText->alignment = engine::TextAlignment::Center;
  LocalizeScreenText(*titleText, "Language", 1);

  auto* panel = engine::GameObject::Create("LanguagePanel", settings->transform());
  panel->AddComponent<engine::RectTransform>();
  auto* list = panel->AddComponent<LanguageSelectionMain>();
  auto* bar = engine::GameObject::Create("Scrollbar", panel->transform());
  bar->AddComponent<engine::RectTransform>();
  list->scroll = bar->AddComponent<engine::Scrollbar>();

  // Without the table the rows are still built and selectable; their labels just keep the font
  // they were created with.
  auto fonts = engine::Resources::Load<FontTable>(kFonts);
  // Rows are placed downwards from one step below the panel's origin: the first at -90, the second
  // at -180 and the twentieth at -1800.
  float y = -kRowHeight;
  for (const Row& r : kRows) {
    auto* row = engine::GameObject::Create(r.localeName, panel->transform());
    auto* rect = engine::RectTransform::Of(row);
    rect->sizeDelta = {600.f, kRowHeight};
    rect->SetAnchoredPosition({0.f, y});
    y -= kRowHeight;
    auto* label = row->AddComponent<engine::Text>();
    // These names are fixed and not bound to the string table, so they stay readable to their own
    // speakers in any selected language. The Arabic one needs the same display ordering as
    // localized strings.
    label->SetText(engine::TextShaper::DisplayOrder(r.label));
    label->alignment = engine::TextAlignment::Center;
    // Each name in its own script's font, whatever the selected language.
    if (fonts)
      for (const FontData& f : fonts->fonts)
        if (f.localeCode == r.code) label->font = f.font;
    auto* tick = engine::GameObject::Create("Tick", row->transform());
    tick->AddComponent<engine::RectTransform>();
    // Ticks start hidden on all rows; the button receives its tick as selectionObj, so marking the
    // current language is left to the selection code.
    tick->SetActive(false);
    auto* button = row->AddComponent<LanguageSelectorButton>();
    button->localeName = r.localeName;
    button->selectionObj = tick;
    engine::Ref<LanguageSelectorButton> target = button;
    row->AddComponent<engine::Button>()->onClick.Add(row, [target] {
      if (target) target->SelectLocaleButtonClick();
    });
    // Buttons are added in row order, so buttons[0] is English and the index matches kRows.
    list->buttons.push_back(target);
  }
}

}  // namespace content::scenes
