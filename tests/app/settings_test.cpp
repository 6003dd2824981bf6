// Start-up settings from the command line and the environment.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {
// Stands in for the process environment, so a test sees exactly the variables it lists. The lookup
// keeps a pointer to this Env and hands out pointers into its strings, so the Env must outlive the
// lookup and its map must stay unchanged while a result is in use. A name not in the map gives
// null, as getenv does.
struct Env {
  std::map<std::string, std::string> vars;
  rd::EnvLookup lookup() const {
    return [this](const char* name) -> const char* {
      auto it = vars.find(name);
      return it == vars.end() ? nullptr : it->second.c_str();
    };
  }
};

// Puts the program name in front as argv[0], so `args` holds just the options a user would type.
// An empty `args` still gives a count of 1.
bool parse(const std::vector<const char*>& args, const Env& env, rd::Settings& s, std::string& error) {
  std::vector<const char*> argv{"riichi-duel"};
  argv.insert(argv.end(), args.begin(), args.end());
  return rd::parseSettings(int(argv.size()), argv.data(), env.lookup(), s, error);
}
}  // namespace

TEST(SettingsTest, DefaultsComeFromTheEnvironmentAndTheBuild) {
  rd::Settings s;
  std::string error;
  ASSERT_TRUE(parse({}, Env{{{"HOME", "/home/p"}}}, s, error)) << error;
  EXPECT_EQ(s.server, "127.0.0.1:8765");
  EXPECT_EQ(s.dataDir, "/home/p/.local/share/riichi-duel");
  EXPECT_EQ(s.assetDir, RD_ASSET_DIR);
  EXPECT_FALSE(s.headless);

  // The same `s` is parsed into again, so these checks also need the second parse to replace the
  // values left by the first.
  ASSERT_TRUE(parse({}, Env{{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/x"}, {"RIICHI_DUEL_SERVER", "example.org:80"}}},
                    s, error));
  EXPECT_EQ(s.dataDir, "/x/riichi-duel");
  EXPECT_EQ(s.server, "example.org:80");
}

TEST(SettingsTest, OptionsWinOverTheEnvironment) {
  rd::Settings s;
  std::string error;
  Env env{{{"RIICHI_DUEL_SERVER", "example.org:80"}}};
  ASSERT_TRUE(parse({"--server", "127.0.0.1:9000", "--data", "/d", "--assets", "/a", "--screenshot", "out.png"}, env,
                    s, error))
      << error;
  EXPECT_EQ(s.server, "127.0.0.1:9000");
  EXPECT_EQ(s.dataDir, "/d");
  EXPECT_EQ(s.assetDir, "/a");
  EXPECT_EQ(s.screenshot, "out.png");
  EXPECT_TRUE(s.headless);  // a screenshot needs no window
}

TEST(SettingsTest, BadArgumentsAreRefusedWithAReason) {
  struct Case { std::vector<const char*> args; const char* error; };
  const std::vector<Case> cases = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--data"}, "--data needs a value"},
      {{"--server", "nohost"}, "HOST:PORT"},
      {{"--server", "host:99999"}, "HOST:PORT"},
      {{"--server", "host:80/../x?"}, "HOST:PORT"},
      {{"--server", "a b:80"}, "HOST:PORT"},
  };
  // `c.error` is looked for inside the message, so its wording may change around that part. Port
  // 99999 is refused because a TCP port ends at 65535.
  for (const Case& c : cases) {
    rd::Settings s;
    std::string error;
    EXPECT_FALSE(parse(c.args, Env{}, s, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}
