#pragma once
#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/gameplay/world/AtlasHolderSO.h"

namespace Kvh::CharacterBundles {

// One colour set: its records in the order the content author placed them.
//
// JSON: {"atlasMaps": ["<resource path of an AtlasHolderSO>", ...]}
struct ColorBundles : engine::DataAsset {
  std::vector<std::shared_ptr<AtlasHolderSO>> atlasMaps;

  void FromJson(const engine::JsonReader& r) override;
};

}  // namespace Kvh::CharacterBundles
