/*
 * Builds request addresses by joining strings; only the version is percent-encoded, so host and
 * path must already be fit for a URL.
 */
#include "net/game_server.h"

#include "platform/native_launcher.h"

namespace game_server {

std::string url(const std::string& host, const char* path) { return "http://" + host + path; }

std::string loginUrl(const std::string& host, const std::string& version, int last_update) {
  return url(host, LOGIN_PATH) + "?os=android&ver=" + NativeLauncher::urlEncode(version) +
         "&update=" + std::to_string(last_update);
}

}  // namespace game_server
