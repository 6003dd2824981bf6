/*
 * Drives the desktop launcher with a small shell script in place of the system opener, so the
 * tests see which arguments a browser or mail program would have got. SetUp writes the script to a
 * temporary folder and installs it through setOpener; a test then calls the launcher, and
 * handedOver reads back what the script recorded. The last two tests need no opener: one redirects
 * the home folder through the environment, the other runs through the ad and plug-in calls.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "platform/ad_banner.h"
#include "platform/app_c_cloud_plugin.h"
#include "platform/native_launcher.h"
#include "support/temp_dir.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// A stand-in for xdg-open that writes how many arguments it got and the first one.
class FakeOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    // The order matters: writeOpener copies the text of out into the script, so out must be set
    // first.
    out = dir.file("opened.txt");
    opener = dir.file("fake-opener");
    writeOpener(0);
    NativeLauncher::setOpener(opener);
  }
  void TearDown() override {
    NativeLauncher::setOpener("");
    eng::setLogQuiet(false);
  }
  void writeOpener(int exit_code) {
    // The stream is a temporary and closes at the end of this statement, so the script is complete
    // before it is made executable and run. writeOpener(3) ends it with "exit 3".
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" << out << "'\nexit " << exit_code << "\n";
    ::chmod(opener.c_str(), 0755);
  }
  // "1\n<the one argument>", or "" when the opener never ran.
  std::string handedOver() {
    // Removing the record after reading it makes the next call report only a newer run. Reading it
    // right after a launcher call works because the launcher waits for the script's exit.
    std::string got = exists(out) ? readFile(out) : "";
    ::unlink(out.c_str());
    return got;
  }

  TempDir dir;
  std::string out, opener;
};

TEST_F(FakeOpenerTest, WebAndMailAddressesGoToTheOpenerAsOneArgument) {
  // Scheme case, spaces and shell characters must all come through unchanged; a count of 1 shows
  // that the spaces did not split the address.
  const std::string accepted[] = {
      "https://example.com/kestor/sp/app/review.html",
      "HTTP://127.0.0.1:8080/help page.html?a=1&b=2",
      "http://x/$(touch pwned);`touch pwned2` 'q' \"dq\"",
      "mailto:support@example.com?subject=Riichi Duel",
  };
  for (const std::string& url : accepted) {
    EXPECT_TRUE(NativeLauncher::openURL(url)) << url;
    EXPECT_EQ(handedOver(), "1\n" + url);
  }
  EXPECT_FALSE(exists(dir.file("pwned")));  // no shell ever read the address
  EXPECT_FALSE(exists("pwned"));
}

TEST_F(FakeOpenerTest, OtherSchemesAreRefusedWithoutRunningTheOpener) {
  // Near misses are included: "httpx" begins like an accepted scheme, "http:" and "mailto:" have
  // nothing after the colon, and "--help" would reach an opener as an option.
  const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/x", "",
                           "--help",             "/usr/bin/xterm",       "httpx://example.com", "http:",
                           "mailto:"};
  for (const char* url : refused) {
    EXPECT_FALSE(NativeLauncher::openURL(url)) << url;
    EXPECT_EQ(handedOver(), "") << url;
  }
}

TEST_F(FakeOpenerTest, FailingOrMissingOpenerIsReportedAsFailure) {
  // Two kinds of failure: here the script runs but exits with 3, further down there is no program
  // to start.
  writeOpener(3);
  EXPECT_FALSE(NativeLauncher::openURL("https://example.com/"));
  EXPECT_FALSE(NativeLauncher::openTweetDialog("t", "/varnelo.png", "https://example.com/"));
  NativeLauncher::setOpener(dir.file("no-such-opener"));
  EXPECT_FALSE(NativeLauncher::openURL("https://example.com/"));
}

TEST_F(FakeOpenerTest, ShareCallsOpenTheServicePageWithEncodedTextAndLink) {
  const std::string text = "ツモ！ 100%\n#ヴァルネロ";
  const std::string link = "https://example.com/s?a=1&b=2";
  ASSERT_TRUE(NativeLauncher::openTweetDialog(text, "/varnelo.png", link));
  // The link is spelled out in encoded form: its own & must become %26, or b=2 would be read as a
  // parameter of the share page.
  EXPECT_EQ(handedOver(), "1\nhttps://twitter.com/intent/tweet?text=" + NativeLauncher::urlEncode(text) +
                              "&url=https%3A%2F%2Fexample.com%2Fs%3Fa%3D1%26b%3D2");
  ASSERT_TRUE(NativeLauncher::openFacebookDialog(text, "/varnelo.png", link));
  EXPECT_EQ(handedOver(), "1\nhttps://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fexample.com%2Fs%3Fa%3D1%26b%3D2"
                          "&quote=" + NativeLauncher::urlEncode(text));
  // Fixed bytes pin urlEncode itself, which the expectations above borrow. The katakana letter is
  // three bytes in UTF-8, hence three escapes, and a space becomes %20, not a plus sign.
  EXPECT_EQ(NativeLauncher::urlEncode("ツ a%\n"), "%E3%83%84%20a%25%0A");
}

TEST(NativeLauncher, VersionContextAndPicturesFolder) {
  EXPECT_EQ(NativeLauncher::getVersionNo(), RD_VERSION);
  // An empty RD_VERSION would still pass the comparison above.
  EXPECT_FALSE(NativeLauncher::getVersionNo().empty());
  EXPECT_EQ(NativeLauncher::getContext(), nullptr);

  TempDir home;
  // The values are copied because setenv may invalidate the pointers that getenv returned.
  std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* saved_config = std::getenv("XDG_CONFIG_HOME");
  std::string saved_config_value = saved_config ? saved_config : "";
  ::setenv("HOME", home.path().c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", home.file(".config").c_str(), 1);  // no user-dirs file there
  std::string pictures = NativeLauncher::getExternalStorage();
  ::setenv("HOME", saved_home.c_str(), 1);
  // Unset and empty are different states, so a variable that was missing is removed again; the old
  // pointer serves only as the flag for this.
  if (saved_config) {
    ::setenv("XDG_CONFIG_HOME", saved_config_value.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
  EXPECT_EQ(pictures, home.file("Pictures"));
  struct stat st {};
  // The call must leave a real folder behind, not just name one.
  EXPECT_TRUE(::stat(pictures.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

// Ads and the vendor plug-in do not exist on the desktop; calling them must simply do nothing.
TEST(VendorFacades, CallsDoNothingAndNeverFail) {
  eng::setLogQuiet(true);
  ADGConnectionForAndroid::initADGWithScale("", "FREE", "CENTER", "BOTTOM", 256, 40, 0.8f);
  ADGConnectionForAndroid::showADG();
  ADGConnectionForAndroid::changeLocationADG("RIGHT", "TOP");
  ADGConnectionForAndroid::hideADG();
  ADGConnectionForAndroid::finishADG();
  ADGConnectionForAndroid2::initADGWithScale("", "FREE", "CENTER", "TOP", 256, 40, 0.8f);
  ADGConnectionForAndroid2::showADG();
  ADGConnectionForAndroid2::finishADG();
  AppCCloudPlugin::setOptions(4112);
  AppCCloudPlugin::setMK_iOS("0123456789abcdef0123456789abcdef01234567");
  AppCCloudPlugin::start();
  AppCCloudPlugin::Ad::showCutinFinish();
  eng::setLogQuiet(false);
  // There is no result to compare: getting this far without a crash or an exception is the check.
  SUCCEED();
}

}  // namespace
