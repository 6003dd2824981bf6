/*
 * Builds the settings in layers, each overwriting the one before: the defaults in Settings, the
 * environment, then the arguments. The server address is checked once after the last layer, so a
 * malformed value is caught whether it came from the variable or the option. The script, match and
 * autoplay options appear in the usage text but are not accepted by parseSettings, so their own
 * parsers must remove them from argv first.
 */
#include "app/settings.h"

#include <cstdlib>
#include <cstring>

namespace rd {

namespace {
// HOST:PORT with a non-empty host and a port 1..65535.
bool validServer(const std::string& s) {
  // The last colon separates the port, so a bracketed IPv6 address works: "[::1]:8765" splits into
  // host "[::1]" and port "8765".
  std::size_t colon = s.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= s.size()) return false;
  const std::string port = s.substr(colon + 1);
  // At most five characters, all digits, so strtol cannot overflow and signs or spaces are
  // refused. "99999" gets past this test and fails the range check below.
  if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
  long p = std::strtol(port.c_str(), nullptr, 10);
  if (p < 1 || p > 65535) return false;
  // The host goes into URLs: refuse anything that could change the request's meaning.
  for (char c : s.substr(0, colon))
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '[' || c == ']' || c == ':'))
      return false;
  return true;
}
}  // namespace

// A variable that is set but empty counts as unset. With neither variable usable the folder is
// relative to the current directory: "./.local/share/riichi-duel".
std::string defaultDataDir(const EnvLookup& env) {
  const char* xdg = env("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/riichi-duel";
  const char* home = env("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/riichi-duel";
}

const char* usageText() {
  return "usage: riichi-duel [--server HOST:PORT] [--data DIR] [--assets DIR] [--headless] [--screenshot FILE]\n"
         "  --server HOST:PORT  game server (or RIICHI_DUEL_SERVER; default 127.0.0.1:8765)\n"
         "  --data DIR          writable folder (default $XDG_DATA_HOME/riichi-duel)\n"
         "  --assets DIR        asset tree (default the tree baked by the build)\n"
         "  --headless          no window (SDL dummy video, software renderer, silent audio)\n"
         "  --screenshot FILE   headless: render the first scene to FILE (PNG) and quit\n"
         "  --script FILE       headless: run the commands of FILE (tap, frames, wait, shot, match, seed, dump)\n"
         "  --match C,I,S       open the table with opponent C, stacking item I (-1..16) and table S (1..3)\n"
         "  --autoplay N        headless: a bot plays N hands through the table's touches; JSON lines out\n"
         "  --seed S            fixed randomness, so a hand can be replayed\n"
         "  --runs              with --autoplay: stake after every win (runs of up to five wins)\n";
}

bool parseSettings(int argc, const char* const* argv, const EnvLookup& env, Settings& out, std::string& error) {
  // Clears what an earlier call left in out, so the result depends on this call's input alone.
  out = Settings{};
#ifdef RD_ASSET_DIR
  out.assetDir = RD_ASSET_DIR;
#endif
  out.dataDir = defaultDataDir(env);
  if (const char* server = env("RIICHI_DUEL_SERVER"); server && *server) out.server = server;
  // Only the exact text "1" switches headless on; "0", "true" or an empty value leave it off.
  if (const char* headless = env("RD_HEADLESS"); headless && std::strcmp(headless, "1") == 0) out.headless = true;

  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Stores the word after the option and moves i onto it, so the loop does not read the value as
    // an option. The word is taken as it is, even when it begins with a dash.
    auto value = [&](std::string& slot) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = arg + " needs a value";
        return false;
      }
      slot = argv[++i];
      return true;
    };
    if (arg == "--server") {
      if (!value(out.server)) return false;
    } else if (arg == "--data") {
      if (!value(out.dataDir)) return false;
    } else if (arg == "--assets") {
      if (!value(out.assetDir)) return false;
    } else if (arg == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a later unknown option or a malformed server still makes
      // the call return false.
      out.help = true;
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  if (!validServer(out.server)) {
    error = "the server must be HOST:PORT, not \"" + out.server + "\"";
    return false;
  }
  if (!out.screenshot.empty() && !out.headless) out.headless = true;  // a screenshot needs no window
  return true;
}

}  // namespace rd
