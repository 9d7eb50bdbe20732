#pragma once

namespace content::arenas {

// Registers the end stage, the multiplier gate and the floor button that the
// arenas' element spawners place.
void RegisterStageElements();

}  // namespace content::arenas
