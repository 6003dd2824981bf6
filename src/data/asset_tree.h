// The baked asset tree the game runs on: the baker writes "manifest.txt" at its root, one relative
// path a line. A folder without it, or with files of it missing, is not a tree the game can run on.
#pragma once

#include <string>

namespace asset_tree {

// True when `dir` holds the manifest and every file it lists; otherwise false with one sentence.
bool check(const std::string& dir, std::string& error);

}  // namespace asset_tree
