/*
 * Picks one random line from the loading text table and shows it, and has a routine that types a
 * line out in an endless loop. Start fills textToUse and listIndex; PlayText applies listIndex to
 * the list it is handed, so that list has to match the one the index was drawn for.
 */
#include "game/localization/LoadingScreenScene.h"

#include <algorithm>

#include "game/localization/TextRandom.h"
#include "engine/ui/Text.h"
#include "game/localization/TextLists.h"

namespace {
// Length of the UTF-8 sequence that starts with `lead`, so typing never
// shows half a character.
std::size_t CodePointLength(unsigned char lead) {
  // The tests go from the highest lead byte down because 0xF0 would pass the later ones too: 0xE4
  // fails here, passes the next test and gives 3.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}
}  // namespace

void LoadingScreenScene::Start() {
  using namespace Kvh::Translation;
  auto table = TextLists::Load(kPath);
  textToUse = table->List(TextLanguages::Selected());
  if (textToUse.empty()) textToUse = table->List(LocaleTable::English);
  if (textToUse.empty()) return;
  listIndex = Kvh::Translation::TextRandom::Range(0, static_cast<int>(textToUse.size()));
  if (loadingText) loadingText->SetText(textToUse[static_cast<std::size_t>(listIndex)]);
}

engine::Routine LoadingScreenScene::PlayText(std::vector<std::string> list) {
  // Also ends the routine for an empty list, where index 0 is not below size 0.
  if (listIndex < 0 || listIndex >= static_cast<int>(list.size())) co_return;
  const std::string line = list[static_cast<std::size_t>(listIndex)];
  for (;;) {
    std::string shown;
    for (std::size_t i = 0; i < line.size();) {
      // The cap keeps a cut-off last character inside the string: a lead of 0xE4 with two bytes
      // left gives n = 2, not 3.
      const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(line[i])), line.size() - i);
      shown.append(line, i, n);
      i += n;
      if (loadingText) loadingText->SetText(shown);
      co_await engine::Wait(0.05f);
    }
    co_await engine::Wait(2.f);
    if (loadingText) loadingText->SetText("");
  }
}
