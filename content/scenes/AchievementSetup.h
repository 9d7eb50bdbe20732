#pragma once

namespace content::scenes {

// Boot: the kept achievement driver with every achievement of
// "Achievements/Catalog". A boot scene loaded again keeps the first driver.
void AddAchievementUnlocker();

}  // namespace content::scenes
