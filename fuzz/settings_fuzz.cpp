// Fuzz target of the command line and environment as the game reads them at start-up
// (table/match_modes.h takes --match, --autoplay and --seed; app/settings.h the rest). The input is
// NUL-separated words: "$NAME=value" sets an environment variable, anything else is an argument.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/settings.h"
#include "table/match_modes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args = {"riichi-duel"};
  std::map<std::string, std::string> env;
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\0', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    size_t eq = word.find('=');
    if (word.size() > 1 && word[0] == '$' && eq != std::string::npos)
      env[word.substr(1, eq - 1)] = word.substr(eq + 1);
    else
      args.push_back(word);
    start = end + 1;
  }
  if (args.size() > 64) return 0;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);  // as main gets it: argv[argc] is null
  int argc = int(args.size());

  MatchModes modes;
  std::string error;
  if (!takeMatchArgs(argc, argv.data(), modes, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (argc < 1 || argc > int(args.size()) || argv[size_t(argc)] != nullptr) std::abort();
  if (modes.match && (modes.game.seat < 1 || modes.game.seat > 3 || modes.game.item < -1 || modes.game.item > 16))
    std::abort();
  if (modes.autoplay && modes.hands < 1) std::abort();

  auto lookup = [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  rd::Settings settings;
  if (!rd::parseSettings(argc, argv.data(), lookup, settings, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  // The server goes into URLs: it is HOST:PORT, nothing more.
  if (settings.server.find_first_of("/?#@ \r\n") != std::string::npos || settings.server.find(':') == std::string::npos)
    std::abort();
  if (settings.dataDir.empty()) std::abort();
  return 0;
}
