#include "platform/vendor_settings.h"

#include <cstdlib>

std::string VendorSettings::tapjoy_sdk_key;
std::string VendorSettings::adg_location_id_bottom;
std::string VendorSettings::adg_location_id_top;
std::string VendorSettings::appc_media_key;

namespace {
void fromEnv(const char* name, std::string& value) {
  if (const char* v = std::getenv(name)) value = v;
}
}  // namespace

void VendorSettings::loadFromEnvironment() {
  fromEnv("RIICHI_DUEL_TAPJOY_KEY", tapjoy_sdk_key);
  fromEnv("RIICHI_DUEL_ADG_BOTTOM", adg_location_id_bottom);
  fromEnv("RIICHI_DUEL_ADG_TOP", adg_location_id_top);
  fromEnv("RIICHI_DUEL_APPC_KEY", appc_media_key);
}
