// The program's settings, taken from the command line and the environment once at start-up: which
// game server to ask, where the game's web pages, support address and store link are, where the
// writable folder and the asset tree are, and how to show the game (window, headless, screenshot).
// Game code reads them through gameSettings(). The script, match and autoplay modes take their own arguments out
// first (script_driver.h, match_modes.h).
#pragma once

#include <functional>
#include <string>

namespace rd {

struct Settings {
  std::string server = "127.0.0.1:8765";  // HOST:PORT of the game server (the local content server)
  std::string webHost;                    // HOST[:PORT] of the help, rules and review pages; "" = server
  std::string supportMail = "support@localhost";  // the options' inquiry address
  std::string storeLink;                  // the link a share carries; "" = http:// + web host + "/"
  std::string dataDir;                    // the writable folder (profile, downloads)
  std::string assetDir;                   // the baked asset tree
  bool headless = false;                  // no window: dummy video driver, software renderer, silence
  std::string screenshot;                 // headless: draw the scene into this PNG and quit
  std::string renderer = "auto";          // the window's renderer: auto, or an SDL driver (software, opengl...)
  bool help = false;                      // --help was asked for
  int speed = 0;                          // --speed: 1, 2 or 4 for this run; 0 = as kept in the profile
  bool history = false;                   // --history: list the hands kept
  int replay = -1;                        // --replay N: play hand N (0 the newest) back
  int exportReplay = -1;                  // --export-replay N FILE: write hand N as a script
  std::string exportFile;                 // the script's file
};

// Reads an environment variable (null when unset); main passes std::getenv, tests a table.
using EnvLookup = std::function<const char*(const char*)>;

// The default writable folder: $XDG_DATA_HOME/riichi-duel, else $HOME/.local/share/riichi-duel.
std::string defaultDataDir(const EnvLookup& env);

// Fills `out` from the arguments (argv[0] skipped) and the environment; false with a one-line
// `error` for an unknown option or a missing or malformed value. --server wins over
// RIICHI_DUEL_SERVER, which wins over the default.
bool parseSettings(int argc, const char* const* argv, const EnvLookup& env, Settings& out, std::string& error);

// The usage text printed for --help and after a bad argument.
const char* usageText();

// The settings the game runs with (the defaults until main sets them).
const Settings& gameSettings();
void setGameSettings(const Settings& settings);

}  // namespace rd
