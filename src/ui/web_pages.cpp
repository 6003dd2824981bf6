/*
 * Builds page and mail addresses from the game settings and opens them through the platform.
 */
#include "ui/web_pages.h"

#include <thread>

#include "app/settings.h"
#include "engine/log.h"
#include "platform/native_launcher.h"

namespace web_pages {

std::string pageUrl(const char* path) { return "http://" + rd::gameSettings().webHost + path; }

std::string supportMailUrl() { return "mailto:" + rd::gameSettings().supportMail; }

void open(const std::string& url) {
  // The address is copied into the lambda because the detached thread can outlive the caller's
  // string.
  std::thread([url] {
    if (!NativeLauncher::openURL(url)) eng::log("the page %s could not be opened", url.c_str());
  }).detach();
}

}  // namespace web_pages
