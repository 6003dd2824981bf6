/*
 * Builds the program's settings in layers: built-in defaults, then the environment, then the
 * arguments, each overwriting the one before. Values that follow from others are filled in after
 * that, and the addresses and the renderer name are checked by their form alone. parseSettings()
 * works on the caller's object and never touches the shared copy; setGameSettings() has to be
 * called for gameSettings() to answer with the result.
 */
#include "app/settings.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "table/match_modes.h"
#include "table/play_speed.h"

namespace rd {

namespace {
// The web host and store link that follow from the server when they are not set.
Settings withDerivedDefaults(Settings s) {
  if (s.webHost.empty()) s.webHost = s.server;
  if (s.storeLink.empty()) s.storeLink = "http://" + s.webHost + "/";
  return s;
}

// Derived values are filled in here too, so a reader that comes before setGameSettings() finds a
// web host and a store link; the two folders are still empty then.
Settings g_settings = withDerivedDefaults(Settings{});  // what gameSettings() answers

// The host goes into URLs: refuse anything that could change the request's meaning.
bool validHost(const std::string& host) {
  // Brackets and colons are let through for IPv6 addresses, while "/", "@", "?", "#" and spaces
  // are refused. The cast is needed because isalnum is undefined for negative char values.
  if (host.empty()) return false;
  for (char c : host)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '[' || c == ']' || c == ':'))
      return false;
  return true;
}

bool validPort(const std::string& port) {
  // Limiting the text to five digits first means strtol cannot overflow; "65536" gets past this
  // line and fails the range test below.
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
  long p = std::strtol(port.c_str(), nullptr, 10);
  return p >= 1 && p <= 65535;
}

// HOST:PORT with a non-empty host and a port 1..65535.
bool validServer(const std::string& s) {
  // The last colon separates the port, so "[::1]:8765" splits into "[::1]" and "8765".
  std::size_t colon = s.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= s.size()) return false;
  return validPort(s.substr(colon + 1)) && validHost(s.substr(0, colon));
}

// HOST or HOST:PORT (a bracketed IPv6 address may stand for the host).
bool validWebHost(const std::string& s) {
  if (validServer(s)) return true;
  // Reached when the text is no valid HOST:PORT. A colon is then accepted only after an opening
  // bracket: "[::1]" passes, "host:99999" does not. validHost() runs first and refuses an empty
  // string, which front() needs.
  return validHost(s) && (s.front() == '[' || s.find(':') == std::string::npos);
}

// local@domain of plain characters: the address goes into a mailto: link.
bool validMail(const std::string& s) {
  std::size_t at = s.find('@');
  // Exactly one "@" is allowed, with at least one character on either side.
  if (at == std::string::npos || at == 0 || at + 1 >= s.size() || s.find('@', at + 1) != std::string::npos) return false;
  for (char c : s.substr(0, at))
    if (!(std::isalnum(static_cast<unsigned char>(c)) || std::strchr(".-_+", c))) return false;
  // The domain follows the host rule but may hold no colon, so a port or an IPv6 address is
  // refused here.
  return validHost(s.substr(at + 1)) && s.find(':', at) == std::string::npos;
}

// An SDL render driver name: a short word of lower-case letters and digits.
bool validRenderer(const std::string& s) {
  // Only the form is checked, so "auto" passes like a driver name, and a driver SDL does not have
  // passes too.
  if (s.empty() || s.size() > 32) return false;
  for (char c : s)
    if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)))) return false;
  return true;
}

// An http or https address of printable characters without quotes, spaces or angle brackets.
bool validLink(const std::string& s) {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  if (s.rfind("http://", 0) != 0 && s.rfind("https://", 0) != 0) return false;
  for (char c : s)
    if (c <= ' ' || c >= 127 || std::strchr("\"'<>\\`", c)) return false;
  return s.size() > s.find("//") + 2;
}
}  // namespace

std::string defaultDataDir(const EnvLookup& env) {
  const char* xdg = env("XDG_DATA_HOME");
  // An empty variable counts as unset, here and for HOME; with neither the folder lies under the
  // current directory.
  if (xdg && *xdg) return std::string(xdg) + "/riichi-duel";
  const char* home = env("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/riichi-duel";
}

const char* usageText() {
  return "usage: riichi-duel [--server HOST:PORT] [--data DIR] [--assets DIR] [--headless] [--screenshot FILE]\n"
         "  --server HOST:PORT  game server (or RIICHI_DUEL_SERVER; default 127.0.0.1:8765)\n"
         "  --web-host HOST[:PORT]  help, rules and review pages (or RIICHI_DUEL_WEB_HOST; default the game server)\n"
         "  --support-mail ADDR the inquiry address (or RIICHI_DUEL_SUPPORT_MAIL; default support@localhost)\n"
         "  --store-link URL    the link a share carries (or RIICHI_DUEL_STORE_LINK; default http://WEB-HOST/)\n"
         "  --data DIR          writable folder (default $XDG_DATA_HOME/riichi-duel)\n"
         "  --assets DIR        asset tree (default the tree baked by the build)\n"
         "  --headless          no window (SDL dummy video, software renderer, silent audio)\n"
         "  --renderer NAME     the window's renderer (or RIICHI_DUEL_RENDERER): auto (a graphics card's with\n"
         "                      vsync, else SDL's software one), software, opengl, opengles2\n"
         "  --screenshot FILE   headless: render the first scene to FILE (PNG) and quit\n"
         "  --script FILE       headless: run the commands of FILE (tap, tapbutton, key, background, foreground,\n"
         "                      until, frames, wait, shot, match, seed, dump; see README)\n"
         "  --match C,I,S       open the table with opponent C (0..4, or an installed add-on), stacking item I\n"
         "                      (-1..16) and table S (1..3)\n"
         "  --autoplay N        headless: a bot plays N hands through the table's touches; JSON lines out\n"
         "  --seed S            fixed randomness, so a hand can be replayed\n"
         "  --runs              with --autoplay: stake after every win (runs of up to five wins)\n"
         "  --window            with --autoplay: show the hands in a window as they are played (unpaced)\n"
         "  --speed SPEED       normal, fast (x2) or fastest (x4) for this run (the options keep one too)\n"
         "  --history           list the hands kept (the newest 200): number, date, opponent, result, points\n"
         "  --replay N          play hand N of the history back (0 the newest), in a window or --headless,\n"
         "                      on a scratch profile, and say whether it ended as it was played\n"
         "  --export-replay N FILE  write hand N as a script for --script\n"
         "  --help              this text\n"
         "environment:\n"
         "  RIICHI_DUEL_TAPJOY_KEY, RIICHI_DUEL_ADG_BOTTOM, RIICHI_DUEL_ADG_TOP, RIICHI_DUEL_APPC_KEY\n"
         "                      offerwall key, banner location ids, vendor plug-in key (default empty)\n"
         "  RIICHI_DUEL_OPENER  program that opens web pages and mail links (default xdg-open)\n"
         "  XDG_DATA_HOME       where the default writable folder lies\n";
}

bool parseSettings(int argc, const char* const* argv, const EnvLookup& env, Settings& out, std::string& error) {
  // Starting from fresh defaults keeps values from an earlier use of the caller's object out of
  // the result.
  out = Settings{};
#ifdef RD_ASSET_DIR
  out.assetDir = RD_ASSET_DIR;
#endif
  out.dataDir = defaultDataDir(env);
  auto fromEnv = [&env](const char* name, std::string& slot) {
    // An empty variable leaves the default in place instead of clearing it.
    if (const char* v = env(name); v && *v) slot = v;
  };
  fromEnv("RIICHI_DUEL_SERVER", out.server);
  fromEnv("RIICHI_DUEL_WEB_HOST", out.webHost);
  fromEnv("RIICHI_DUEL_SUPPORT_MAIL", out.supportMail);
  fromEnv("RIICHI_DUEL_STORE_LINK", out.storeLink);
  fromEnv("RIICHI_DUEL_RENDERER", out.renderer);
  // Only the exact value "1" counts, and no option switches headless off again.
  if (const char* headless = env("RD_HEADLESS"); headless && std::strcmp(headless, "1") == 0) out.headless = true;

  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the argument after the option and moves i onto it, so the loop does not read it as an
    // option. A missing or empty argument sets the error, and the caller must return false at
    // once.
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
    } else if (arg == "--web-host") {
      if (!value(out.webHost)) return false;
    } else if (arg == "--support-mail") {
      if (!value(out.supportMail)) return false;
    } else if (arg == "--store-link") {
      if (!value(out.storeLink)) return false;
    } else if (arg == "--data") {
      if (!value(out.dataDir)) return false;
    } else if (arg == "--assets") {
      if (!value(out.assetDir)) return false;
    } else if (arg == "--renderer") {
      if (!value(out.renderer)) return false;
    } else if (arg == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--speed") {
      std::string word;
      if (!value(word)) return false;
      out.speed = play_speed::parse(word.c_str());
      // Speed 0 is refused because in Settings it stands for no speed given. The comma sets the
      // error and then returns false.
      if (!out.speed) return error = "--speed wants normal, fast or fastest", false;
    } else if (arg == "--history") {
      out.history = true;
    } else if (arg == "--replay" || arg == "--export-replay") {
      std::string word;
      long long n = 0;
      if (!value(word)) return false;
      // The bounds match the 200 hands the history keeps, counted from 0, and fit an int, so the
      // casts below lose nothing.
      if (!parseWhole(word, 0, 199, n)) return error = arg + " wants a hand number 0..199 (0 the newest)", false;
      if (arg == "--replay") {
        out.replay = int(n);
      } else {
        out.exportReplay = int(n);
        // A second call takes the next argument, so "--export-replay 3 hand.txt" uses up three
        // entries of argv.
        if (!value(out.exportFile)) return false;
      }
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad argument elsewhere still makes the call fail.
      out.help = true;
    } else {
      // The script, match and autoplay options have no branch here; they must be taken out of argv
      // beforehand or they end up as unknown.
      error = "unknown option " + arg;
      return false;
    }
  }
  // The server is checked before the web host is derived from it; otherwise a bad server would be
  // reported as a bad web host the user never gave.
  if (!validServer(out.server)) {
    error = "the server must be HOST:PORT, not \"" + out.server + "\"";
    return false;
  }
  // This must come before the checks below, which refuse an empty web host or store link.
  out = withDerivedDefaults(out);
  if (!validWebHost(out.webHost)) {
    error = "the web host must be HOST or HOST:PORT, not \"" + out.webHost + "\"";
    return false;
  }
  if (!validMail(out.supportMail)) {
    error = "the support mail must be a plain NAME@HOST address, not \"" + out.supportMail + "\"";
    return false;
  }
  if (!validLink(out.storeLink)) {
    error = "the store link must be an http:// or https:// address, not \"" + out.storeLink + "\"";
    return false;
  }
  if (!validRenderer(out.renderer)) {
    error = "the renderer must be auto or an SDL render driver name such as software, not \"" + out.renderer + "\"";
    return false;
  }
  if (!out.screenshot.empty() && !out.headless) out.headless = true;  // a screenshot needs no window
  return true;
}

const Settings& gameSettings() { return g_settings; }

// The shared object is overwritten in place, so references obtained earlier from gameSettings()
// see the new values as well.
void setGameSettings(const Settings& settings) { g_settings = settings; }

}  // namespace rd
