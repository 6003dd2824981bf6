#include "app/script_driver.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/director.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "rules/random.h"
#include "table/main_scene.h"
#include "table/match_modes.h"
#include "table/table_sound.h"

namespace rd {

namespace {

bool parse_float(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  if (errno || *end != '\0' || !std::isfinite(v)) return false;
  out = float(v);
  return true;
}

// One command from its words; false with the reason.
bool parse_command(const std::vector<std::string>& w, ScriptCommand& c, std::string& why) {
  const std::string& name = w[0];
  auto want = [&](size_t n) {
    if (w.size() == n + 1) return true;
    why = name + " takes " + std::to_string(n) + (n == 1 ? " value" : " values");
    return false;
  };
  long long n = 0;
  if (name == "tap") {
    c.kind = ScriptCommand::Kind::Tap;
    if (!want(2)) return false;
    if (!parse_float(w[1], c.x) || !parse_float(w[2], c.y)) return why = "tap wants two numbers", false;
  } else if (name == "frames") {
    c.kind = ScriptCommand::Kind::Frames;
    if (!want(1)) return false;
    if (!parseWhole(w[1], 0, 10'000'000, n)) return why = "frames wants a whole number 0..10000000", false;
    c.frames = int(n);
  } else if (name == "wait") {
    c.kind = ScriptCommand::Kind::Wait;
    if (!want(1)) return false;
    if (!parse_float(w[1], c.seconds) || c.seconds < 0 || c.seconds > 100000)
      return why = "wait wants seconds 0..100000", false;
  } else if (name == "shot") {
    c.kind = ScriptCommand::Kind::Shot;
    if (!want(1)) return false;
    c.file = w[1];
  } else if (name == "match") {
    c.kind = ScriptCommand::Kind::Match;
    if (!want(1)) return false;
    if (!parseGameInfo(w[1], c.game)) return why = "match wants CHARA,ITEM,SEAT (item -1..16, seat 1..3)", false;
  } else if (name == "seed") {
    c.kind = ScriptCommand::Kind::Seed;
    if (!want(1)) return false;
    if (!parseWhole(w[1], 0, INT64_MAX, n)) return why = "seed wants a whole number", false;
    c.seed = uint64_t(n);
  } else if (name == "dump") {
    c.kind = ScriptCommand::Kind::Dump;
    if (!want(0)) return false;
  } else {
    why = "unknown command " + name;
    return false;
  }
  return true;
}

template <class T>
std::string json_ints(const T* v, int n) {
  std::string s = "[";
  for (int i = 0; i < n; i++) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
  out.clear();
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); number++) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w[0][0] == '#') continue;
    ScriptCommand c;
    c.line = number;
    std::string why;
    if (!parse_command(w, c, why)) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    out.push_back(c);
  }
  return true;
}

bool takeScriptArg(int& argc, char** argv, std::string& file, std::string& error) {
  int kept = 1;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--script") != 0) {
      argv[kept++] = argv[i];
      continue;
    }
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
      error = "--script needs a file";
      return false;
    }
    file = argv[++i];
  }
  argc = kept;
  argv[argc] = nullptr;
  return true;
}

std::string scriptDump() {
  eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
  MainScene* t = MainScene::fromScene(scene);
  std::string s = "{\"scene\": \"";
  s += t ? "MainScene" : scene ? "other" : "none";
  s += "\"";
  if (t) {
    s += ", \"game_mode\": " + std::to_string(t->game_mode) + ", \"teban\": " + std::to_string(t->teban) +
         ", \"turn_step\": " + std::to_string(t->turn_step);
    s += ", \"tehai\": [" + json_ints(t->tehai[0], 14) + ", " + json_ints(t->tehai[1], 14) + "]";
    s += ", \"sutehai\": [" + json_ints(t->sutehai[0], std::min(t->sute_cnt[0], 40)) + ", " +
         json_ints(t->sutehai[1], std::min(t->sute_cnt[1], 40)) + "]";
    s += ", \"ten\": " + json_ints(t->ten, 2);
  }
  s += ", \"chip\": " + std::to_string(Global::p_chip) + "}";
  return s;
}

int runScript(const std::string& file) {
  std::string text, error;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    std::fprintf(stderr, "riichi-duel: cannot read the script %s\n", file.c_str());
    return 2;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::vector<ScriptCommand> commands;
  if (!parseScript(text, commands, error)) {
    std::fprintf(stderr, "riichi-duel: %s: %s\n", file.c_str(), error.c_str());
    return 2;
  }
  if (!eng::Headless::start("")) {
    std::fprintf(stderr, "riichi-duel: the engine cannot start headless\n");
    return 1;
  }
  table_sound_mute(true);
  Global::loadData();
  eng::Director* director = eng::Director::getInstance();
  int status = 0;
  for (const ScriptCommand& c : commands) {
    switch (c.kind) {
      case ScriptCommand::Kind::Tap:  // down and up; the frames after it show what it did
        eng::Headless::touchDown(c.x, c.y);
        eng::Headless::touchUp(c.x, c.y);
        break;
      case ScriptCommand::Kind::Frames:
        eng::Headless::step(c.frames);
        break;
      case ScriptCommand::Kind::Wait:
        eng::Headless::stepSeconds(c.seconds);
        break;
      case ScriptCommand::Kind::Shot:
        if (!eng::Headless::savePNG(c.file)) {
          std::fprintf(stderr, "riichi-duel: line %d: cannot write %s\n", c.line, c.file.c_str());
          status = 1;
        }
        break;
      case ScriptCommand::Kind::Match: {
        Global::game_info = c.game;
        eng::Scene* scene = MainScene::createScene();
        if (!scene) {
          std::fprintf(stderr, "riichi-duel: line %d: the table could not be built\n", c.line);
          status = 1;
          break;
        }
        if (director->getRunningScene()) {
          director->replaceScene(scene);
          eng::Headless::step(1);  // the new table is the running scene from here on
        } else {
          director->runWithScene(scene);
        }
        break;
      }
      case ScriptCommand::Kind::Seed:
        seed_random(c.seed);
        break;
      case ScriptCommand::Kind::Dump:
        std::printf("%s\n", scriptDump().c_str());
        std::fflush(stdout);
        break;
    }
  }
  Global::saveData();
  eng::Headless::shutdown();
  return status;
}

}  // namespace rd
