/*
 * Fills the static settings from environment variables and describes them by length, both by
 * walking one table of names and targets.
 */
#include "platform/vendor_settings.h"

#include <cstdlib>

std::string VendorSettings::tapjoy_sdk_key;
std::string VendorSettings::adg_location_id_bottom;
std::string VendorSettings::adg_location_id_top;
std::string VendorSettings::appc_media_key;

namespace {
struct Entry {
  const char* name;
  std::string* value;
};
// A new setting needs a row here to be both loaded and described.
const Entry kEntries[] = {
    {"RIICHI_DUEL_TAPJOY_KEY", &VendorSettings::tapjoy_sdk_key},
    {"RIICHI_DUEL_ADG_BOTTOM", &VendorSettings::adg_location_id_bottom},
    {"RIICHI_DUEL_ADG_TOP", &VendorSettings::adg_location_id_top},
    {"RIICHI_DUEL_APPC_KEY", &VendorSettings::appc_media_key},
};
}  // namespace

void VendorSettings::loadFromEnvironment() {
  loadFromEnvironment([](const char* name) { return std::getenv(name); });
}

void VendorSettings::loadFromEnvironment(const std::function<const char*(const char*)>& env) {
  // Null means unset and leaves the value alone, while a variable set to empty text clears it. The
  // text is copied into the string.
  for (const Entry& e : kEntries)
    if (const char* v = env(e.name)) *e.value = v;
}

std::string VendorSettings::describe() {
  std::string line = "vendor settings:";
  for (const Entry& e : kEntries)
    line += std::string(" ") + e.name + " " + std::to_string(e.value->size()) + " characters";
  return line;
}
