// The process-wide record of assets the game asked for but that were not found (pictures, font files,
// glyphs missing from a bitmap font, movies). Each is logged once; tests read the list to fail on any.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

// Records a missing asset (logged the first time a name is seen).
void reportMissingAsset(const std::string& what);
// Number of distinct missing assets recorded so far.
std::size_t missingAssetCount();
// The distinct missing assets in the order first seen.
std::vector<std::string> missingAssets();
// Forgets the record (tests).
void clearMissingAssets();

}  // namespace eng
