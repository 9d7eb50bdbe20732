#pragma once

namespace content::themes {

// Decorations of every arena in each theme ("StageThemes/<arena>/<0..5>"),
// the sea ("Sea/Sea0") and the frozen lake ("FrozenLakeTexture").
void RegisterThemeTemplates();

}  // namespace content::themes
