#pragma once

namespace content::templates {

// The race block.
inline constexpr const char* kMainCollectible = "Blocks/MainCollectible";

// Registers the block template.
void RegisterBlockTemplates();

}  // namespace content::templates
