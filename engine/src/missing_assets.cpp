/*
 * Keeps one process-wide list of reported asset names, storing and logging a name once until the
 * list is cleared, with a mutex around each access.
 */
#include "engine/missing_assets.h"

#include <algorithm>
#include <mutex>

#include "engine/log.h"

namespace eng {
namespace {
std::mutex g_mutex;
std::vector<std::string>& record() {
  static auto* v = new std::vector<std::string>();
  return *v;
}
}  // namespace

void reportMissingAsset(const std::string& what) {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto& v = record();
  if (std::find(v.begin(), v.end(), what) != v.end()) return;
  v.push_back(what);
  log("missing asset: %s", what.c_str());
}

std::size_t missingAssetCount() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return record().size();
}

std::vector<std::string> missingAssets() {
  std::lock_guard<std::mutex> lock(g_mutex);
  // The copy is made under the lock, so later reports do not change the caller's list.
  return record();
}

void clearMissingAssets() {
  std::lock_guard<std::mutex> lock(g_mutex);
  record().clear();
}

}  // namespace eng
