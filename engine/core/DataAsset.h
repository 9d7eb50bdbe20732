#pragma once
#include <string>

#include "engine/core/JsonReader.h"

namespace engine {

// Designer-tuned data loaded from content/resources/<path>.json by
// Resources::Load. One shared instance per path for the whole run.
struct DataAsset {
  virtual ~DataAsset();
  std::string name;  // file stem, e.g. "3" for "ArenaData/3"
  std::string path;  // resource path without extension, e.g. "ArenaData/3"
  // Fills the fields; throws ContentError (through the reader) on bad data.
  virtual void FromJson(const JsonReader& r) = 0;
};

}  // namespace engine
