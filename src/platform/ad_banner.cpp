/*
 * Turns each banner call into one log line. The static methods of the two classes pass a fixed
 * slot word, "bottom" or "top", to three shared helpers that format the text. Nothing is kept
 * between calls, so they need no order: a show before an init logs just the same.
 */
#include "platform/ad_banner.h"

#include "engine/log.h"

namespace {

// The slot word leads the line, so the two banners can be told apart in the log. A size of 320 by
// 50 at scale 1.5 is printed as "320x50 x1.50".
void initBanner(const char* slot, const std::string& location_id, const std::string& ad_type,
                const std::string& horizontal, const std::string& vertical, int width, int height, float scale) {
  // The location id is a vendor setting: only its length is logged.
  eng::log("banner %s: init (location id of %zu characters) %s %s %s %dx%d x%.2f (no ads on the desktop)", slot,
           location_id.size(), ad_type.c_str(), horizontal.c_str(), vertical.c_str(), width, height,
           static_cast<double>(scale));
}

void bannerCall(const char* slot, const char* what) { eng::log("banner %s: %s", slot, what); }

void moveBanner(const char* slot, const std::string& horizontal, const std::string& vertical) {
  eng::log("banner %s: move to %s %s", slot, horizontal.c_str(), vertical.c_str());
}

}  // namespace

// This class passes "bottom" in all five methods; a different word in one of them would split the
// banner's lines in the log.
void ADGConnectionForAndroid::initADGWithScale(const std::string& location_id, const std::string& ad_type,
                                               const std::string& horizontal, const std::string& vertical,
                                               int width, int height, float scale) {
  initBanner("bottom", location_id, ad_type, horizontal, vertical, width, height, scale);
}
void ADGConnectionForAndroid::showADG() { bannerCall("bottom", "show"); }
void ADGConnectionForAndroid::hideADG() { bannerCall("bottom", "hide"); }
void ADGConnectionForAndroid::changeLocationADG(const std::string& horizontal, const std::string& vertical) {
  moveBanner("bottom", horizontal, vertical);
}
void ADGConnectionForAndroid::finishADG() { bannerCall("bottom", "finish"); }

// The "top" twin of the class above: both share the helpers, so a change to a helper's text shows
// for both slots.
void ADGConnectionForAndroid2::initADGWithScale(const std::string& location_id, const std::string& ad_type,
                                                const std::string& horizontal, const std::string& vertical,
                                                int width, int height, float scale) {
  initBanner("top", location_id, ad_type, horizontal, vertical, width, height, scale);
}
void ADGConnectionForAndroid2::showADG() { bannerCall("top", "show"); }
void ADGConnectionForAndroid2::hideADG() { bannerCall("top", "hide"); }
void ADGConnectionForAndroid2::changeLocationADG(const std::string& horizontal, const std::string& vertical) {
  moveBanner("top", horizontal, vertical);
}
void ADGConnectionForAndroid2::finishADG() { bannerCall("top", "finish"); }
