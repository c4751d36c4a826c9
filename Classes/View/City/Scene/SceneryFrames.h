#pragma once
// The sprite-frame names the city grounds' own decoration shows (trees, guards, townsfolk,
// patrol, crowd, sky), in one list, so a sheet check or a synthetic city can name them all.

#include <string>
#include <vector>

namespace SceneryFrames {

std::vector<std::string> allFrameNames();

} // namespace SceneryFrames
