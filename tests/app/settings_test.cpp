// Start-up settings from the command line and the environment.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {
// Takes the place of the process environment, so a test's outcome does not hang on what is set on
// the machine that runs it.
struct Env {
  std::map<std::string, std::string> vars;
  // The lambda keeps a pointer to this Env and hands out pointers into its strings, so the Env
  // must outlive the lookup. A temporary Env{} in a call to parse lives until the end of that full
  // statement, which is long enough. A name not in the map gives null, as getenv does, which keeps
  // unset apart from set to empty.
  rd::EnvLookup lookup() const {
    return [this](const char* name) -> const char* {
      auto it = vars.find(name);
      return it == vars.end() ? nullptr : it->second.c_str();
    };
  }
};

// Puts a program name in front, since parseSettings takes its arguments as main gets them:
// {"--data"} becomes a count of 2 with the option at index 1.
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

  // HOME is still set, so this also shows that XDG_DATA_HOME goes before it. The same s is parsed
  // into again, so the second parse has to replace the values of the first.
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
  // Taken as given: the riichi-duel folder is added only to a place found through the environment.
  EXPECT_EQ(s.dataDir, "/d");
  EXPECT_EQ(s.assetDir, "/a");
  EXPECT_EQ(s.screenshot, "out.png");
  EXPECT_TRUE(s.headless);  // a screenshot needs no window
}

TEST(SettingsTest, TheRendererIsChosenUnlessOneIsForced) {
  rd::Settings s;
  std::string error;
  // Parsing succeeds even with no HOME to derive a data folder from.
  ASSERT_TRUE(parse({}, Env{}, s, error)) << error;
  EXPECT_EQ(s.renderer, "auto");
  ASSERT_TRUE(parse({}, Env{{{"RIICHI_DUEL_RENDERER", "software"}}}, s, error)) << error;
  EXPECT_EQ(s.renderer, "software");
  ASSERT_TRUE(parse({"--renderer", "opengl"}, Env{{{"RIICHI_DUEL_RENDERER", "software"}}}, s, error)) << error;
  EXPECT_EQ(s.renderer, "opengl");
}

TEST(SettingsTest, BadArgumentsAreRefusedWithAReason) {
  struct Case { std::vector<const char*> args; const char* error; };
  // Each text is only a fragment looked for in the message, so the rest of the wording may change.
  // 99999 is refused because a port ends at 65535.
  const std::vector<Case> cases = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--data"}, "--data needs a value"},
      {{"--server", "nohost"}, "HOST:PORT"},
      {{"--server", "host:99999"}, "HOST:PORT"},
      {{"--server", "host:80/../x?"}, "HOST:PORT"},
      {{"--server", "a b:80"}, "HOST:PORT"},
      {{"--renderer", "soft ware"}, "render driver name"},
      {{"--renderer", "../gl"}, "render driver name"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a message left by an earlier one cannot satisfy the check below.
    rd::Settings s;
    std::string error;
    EXPECT_FALSE(parse(c.args, Env{}, s, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(SettingsTest, TheWebHostAndStoreLinkFollowTheServerUnlessSet) {
  rd::Settings s;
  std::string error;
  ASSERT_TRUE(parse({"--server", "game.example:8080"}, Env{}, s, error)) << error;
  EXPECT_EQ(s.webHost, "game.example:8080");
  EXPECT_EQ(s.storeLink, "http://game.example:8080/");
  EXPECT_EQ(s.supportMail, "support@localhost");

  Env env{{{"RIICHI_DUEL_WEB_HOST", "www.example"}, {"RIICHI_DUEL_SUPPORT_MAIL", "help@example.org"},
           {"RIICHI_DUEL_STORE_LINK", "https://s.example/x"}}};
  ASSERT_TRUE(parse({}, env, s, error)) << error;
  EXPECT_EQ(s.webHost, "www.example");
  EXPECT_EQ(s.supportMail, "help@example.org");
  EXPECT_EQ(s.storeLink, "https://s.example/x");
  // The variables are still set, so the options must win over all three. In [::1]:81 the colons
  // inside the brackets belong to the IPv6 address, and only the last one starts the port.
  ASSERT_TRUE(parse({"--web-host", "[::1]:81", "--support-mail", "a.b+c@d-e.org", "--store-link", "http://x/"}, env, s,
                    error))
      << error;
  EXPECT_EQ(s.webHost, "[::1]:81");
  EXPECT_EQ(s.supportMail, "a.b+c@d-e.org");
  EXPECT_EQ(s.storeLink, "http://x/");
}

TEST(SettingsTest, AddressesThatWouldChangeALinkAreRefused) {
  struct Case { std::vector<const char*> args; const char* error; };
  // Near misses, mostly with one thing wrong: a path after the host, port 0, a second @, a scheme
  // other than http or https, a link with no host. In a mailto link, ?subject=x would be read as a
  // header field and not as part of the address.
  const std::vector<Case> cases = {
      {{"--web-host", "host/evil"}, "web host"},
      {{"--web-host", "host:0"}, "web host"},
      {{"--web-host", "a b"}, "web host"},
      {{"--support-mail", "nobody"}, "support mail"},
      {{"--support-mail", "a@b?subject=x"}, "support mail"},
      {{"--support-mail", "a@b@c"}, "support mail"},
      {{"--support-mail", "a b@c"}, "support mail"},
      {{"--store-link", "javascript:alert(1)"}, "store link"},
      {{"--store-link", "http://x/\"onclick"}, "store link"},
      {{"--store-link", "http://a b/"}, "store link"},
      {{"--store-link", "http://"}, "store link"},
  };
  for (const Case& c : cases) {
    rd::Settings s;
    std::string error;
    // Prints the refused value, so each case here needs both an option and a value.
    EXPECT_FALSE(parse(c.args, Env{}, s, error)) << c.args[1];
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(SettingsTest, HelpListsEverySetting) {
  const std::string usage = rd::usageText();
  // Written out by hand: a new setting is checked here only once its name is added.
  for (const char* name : {"--server", "RIICHI_DUEL_SERVER", "--web-host", "RIICHI_DUEL_WEB_HOST", "--support-mail",
                           "RIICHI_DUEL_SUPPORT_MAIL", "--store-link", "RIICHI_DUEL_STORE_LINK", "--data", "--assets",
                           "--headless", "--renderer", "RIICHI_DUEL_RENDERER", "--screenshot", "--script", "--match", "--autoplay", "--seed", "--runs", "--window",
                           "RIICHI_DUEL_TAPJOY_KEY", "RIICHI_DUEL_ADG_BOTTOM", "RIICHI_DUEL_ADG_TOP",
                           "RIICHI_DUEL_APPC_KEY", "RIICHI_DUEL_OPENER"})
    EXPECT_NE(usage.find(name), std::string::npos) << name;
}
