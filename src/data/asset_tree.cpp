/*
 * Tests that each name listed in the folder's manifest.txt exists as a regular file, without
 * comparing sizes or contents.
 */
#include "data/asset_tree.h"

#include <sys/stat.h>

#include <fstream>

namespace asset_tree {

bool check(const std::string& dir, std::string& error) {
  // An empty dir stays empty and means the current folder; adding the slash would turn it into the
  // file system's root.
  const std::string root = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  std::ifstream manifest(root + "manifest.txt");
  if (!manifest) {
    error = "the asset folder " + dir + " is not a baked asset tree (it has no manifest.txt); build the game, or "
            "give --assets the build's assets folder";
    return false;
  }
  std::string line, first_missing;
  int listed = 0, missing = 0;
  while (std::getline(manifest, line)) {
    if (line.empty()) continue;
    ++listed;
    struct stat st {};
    // A directory under a listed name counts as missing.
    if (::stat((root + line).c_str(), &st) == 0 && S_ISREG(st.st_mode)) continue;
    // Counting goes on after the first gap, for the message's total.
    if (missing++ == 0) first_missing = line;
  }
  if (listed == 0) {
    error = "the asset folder " + dir + " has an empty manifest.txt; build the game again";
    return false;
  }
  if (missing > 0) {
    error = "the asset folder " + dir + " lacks " + std::to_string(missing) + " of its " + std::to_string(listed) +
            " files (" + first_missing + (missing > 1 ? " and more" : "") + "); build the game again";
    return false;
  }
  return true;
}

}  // namespace asset_tree
