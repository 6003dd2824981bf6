/*
 * Turns an asset name into the path of an existing regular file, or an empty string, by trying the
 * asset root and then the writable root that the setters store.
 */
#include "engine/asset_path.h"

#include <sys/stat.h>

namespace eng {
namespace {
// Allocated once and never destroyed, so it stays usable during static destruction.
std::string& assetRoot() {
  static auto* s = new std::string();
  return *s;
}
std::string& writableRoot() {
  static auto* s = new std::string();
  return *s;
}
bool isFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  // Leading slashes are dropped so the name stays under dir: "/data" and "/a/b.png" give
  // "/data/a/b.png".
  std::string n = name;
  while (!n.empty() && n.front() == '/') n.erase(0, 1);
  return dir.back() == '/' ? dir + n : dir + "/" + n;
}
}  // namespace

void setAssetRoot(const std::string& dir) { assetRoot() = dir; }
const std::string& getAssetRoot() { return assetRoot(); }
void setWritableRoot(const std::string& dir) { writableRoot() = dir; }
const std::string& getWritableRoot() { return writableRoot(); }

std::string resolveAssetPath(const std::string& name) {
  if (name.empty()) return "";
  if (name.front() == '/') {
    if (isFile(name)) return name;
    // Names such as "/add_chara/..." are meant relative to the writable folder.
    if (!writableRoot().empty() && isFile(join(writableRoot(), name))) return join(writableRoot(), name);
    return "";
  }
  if (!assetRoot().empty() && isFile(join(assetRoot(), name))) return join(assetRoot(), name);
  if (!writableRoot().empty() && isFile(join(writableRoot(), name))) return join(writableRoot(), name);
  // A bare name is looked up in the working directory only while neither root is set.
  if (assetRoot().empty() && writableRoot().empty() && isFile(name)) return name;
  return "";
}

}  // namespace eng
