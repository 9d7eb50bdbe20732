#pragma once
#include <memory>
#include <string>
#include <vector>

namespace content::arenas {

struct ArenaLayout;

inline constexpr const char* kArenaTemplateFolder = "ArenaVariants/Main/";
inline constexpr const char* kEndStage = "Arena/EndStage";
inline constexpr const char* kGate = "Arena/Gate";
inline constexpr const char* kPushableButton = "Arena/PushableButton";

// The arena names the scenes choose from, by list.
std::vector<std::string> NormalArenas();
std::vector<std::string> EventArenas();
std::vector<std::string> SnowArenas();

// Names of every arena layout in the content ("ArenaVariants/Main/*.json").
std::vector<std::string> ArenaNames();
// The layout of arena `name` (throws on a damaged file, null when missing).
std::shared_ptr<ArenaLayout> LoadLayout(const std::string& name);

// Registers "ArenaVariants/Main/<name>" for every layout, the end stage, gate
// and floor-button templates the arenas place, and the theme decorations,
// sea and frozen lake.
void RegisterArenaContent();

}  // namespace content::arenas
