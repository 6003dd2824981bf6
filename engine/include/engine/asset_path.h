// Where the engine finds its pictures, fonts and movies: a relative name is looked up in the asset
// tree first, then in the writable folder (downloaded add-ons live there). The app sets both roots at
// start-up; the writable folder is injected here so the engine core does not depend on file utilities.
#pragma once

#include <string>

namespace eng {

// Sets the asset tree root (the baked tree).
void setAssetRoot(const std::string& dir);
// The asset tree root ("" until set).
const std::string& getAssetRoot();
// Sets the writable folder searched after the asset tree ("" = none).
void setWritableRoot(const std::string& dir);
// The writable folder searched after the asset tree.
const std::string& getWritableRoot();
// Full path of an existing file for `name`: absolute names as they are, relative names in the asset
// tree, then the writable folder (a leading "/" after the writable root is tolerated). "" when absent.
std::string resolveAssetPath(const std::string& name);

}  // namespace eng
