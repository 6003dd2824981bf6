// The title scene: the first start's gifts and welcome, notices by type and day, the hidden present
// button, stored counts put right, and the add-on archive unpacked at every title.
#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/texture.h"
#include "net/add_chara_archive.h"
#include "profile/dates.h"
#include "scenes/home_scene.h"
#include "scenes/login_bonus_scene.h"
#include "app/lifecycle.h"
#include "profile/save_data.h"
#include "share/share_state.h"
#include "scenes/title_dialogs.h"
#include "startup_fixture.h"
#include "support/make_zip.h"

namespace {

namespace fs = std::filesystem;

// Adds to the start-up fixture a profile that counts as already stored. Tests set the Global
// fields they care about before openTitle(), since the title reads and corrects them while it
// opens, then check both Global and what SaveData wrote. No server is started here: notices and
// gift settings are put straight into Global.
class TitleTest : public StartupTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first: it points the database at the scratch folder and resets
    // Global, so the flag saved and set below lands in the test's own profile and stays set.
    StartupTest::SetUp();
    // A stored profile, as the splash leaves it loaded.
    SaveData::saveBool("save_flg", true);
    Global::save_flg = true;
  }
  // Runs the title as the first scene of an engine start. A test that wants a second title shuts
  // the engine down and starts it again before calling this.
  void openTitle() {
    eng::Scene* scene = TitleScene::createScene();
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->runWithScene(scene);
    eng::Headless::stepSeconds(0.3f);  // dialogs pop in
  }
  // A null dialog fails the test and returns before the tap. The two frames afterwards let the
  // close take effect, so the caller can look straight away for whatever follows.
  static void closeDialog(ModalLayer* d) {
    ASSERT_NE(d, nullptr);
    tapNode(d->closeButton);
    eng::Headless::step(2);
  }
  // The hidden present button, pressed once.
  static void pressPresent() {
    eng::Headless::tap(960 + TitleScene::PRESENT_OFFSET, 540 + TitleScene::PRESENT_OFFSET);
  }
};

TEST_F(TitleTest, AFirstStartGrantsTheGiftsBeforeAnyTapAndWelcomes) {
  // 2500 differs from the usual 1500, so the chip check shows that the gift follows def_chip.
  // def_item is the index in p_item_list that receives the item gift.
  Global::def_chip = 2500;
  Global::def_item = 17;
  Global::p_item_list[17] = 99;  // a count never passes 99
  openTitle();
  EXPECT_EQ(Global::p_chip, 2500);
  EXPECT_EQ(SaveData::loadInt("p_chip"), 2500);
  EXPECT_EQ(SaveData::loadInt("p_item_list17"), 99);
  // 1 is not a date but the mark of the first day. It never equals today's date, which is why the
  // tap below leads to the login bonus.
  EXPECT_EQ(SaveData::loadInt("last_login"), 1);
  ModalInfomation* welcome = dialog<ModalInfomation>();
  ASSERT_NE(welcome, nullptr);
  EXPECT_NE(textsUnder(welcome).find("ダウンロード頂きありがとうございます！"), std::string::npos);  // built in
  // The first title tap is always the start of a new day.
  closeDialog(welcome);
  EXPECT_EQ(dialog<ModalInfomation>(), nullptr);
  // Set only after the title has opened, so it is the tap that must clear it.
  SaveData::saveBool("postSnsFlag", true);
  eng::Headless::tap(200, 200);
  EXPECT_FALSE(SaveData::loadBool("postSnsFlag"));
  eng::Headless::stepSeconds(1.1f);  // the fade through white
  EXPECT_NE(LoginBonusScene::fromScene(running()), nullptr);
}

// With last_login equal to today's date, the tap skips the login bonus and leaves postSnsFlag as
// it was.
TEST_F(TitleTest, ATapLaterTheSameDayGoesHome) {
  Global::last_login = dates::today();
  SaveData::saveInt("last_login", Global::last_login);
  SaveData::saveBool("postSnsFlag", true);
  openTitle();
  eng::Headless::tap(200, 200);
  eng::Headless::stepSeconds(1.1f);
  EXPECT_NE(HomeScene::fromScene(running()), nullptr);
  EXPECT_TRUE(SaveData::loadBool("postSnsFlag"));  // today's share bonus stays paid
}

TEST_F(TitleTest, ATypeOneNoticeWaitsOutTheFirstDayButIsMarkedRead) {
  Global::info_message = "notice\n";
  Global::info_message_date = 20270101;
  Global::info_message_type = 1;
  Global::info_message_chip = 500;
  // The first start: after the welcome, no notice and no chips.
  openTitle();
  closeDialog(dialog<ModalInfomation>());
  EXPECT_EQ(dialog<ModalInfomation>(), nullptr);
  // The notice's date is stored as read although its text was never shown, so it will not turn up
  // on a later day either.
  EXPECT_EQ(SaveData::loadInt("read_info_date"), 20270101);
  EXPECT_EQ(Global::p_chip, 1500);

  // Still the first day (last_login 1) on the next start: the same.
  eng::Headless::shutdown();
  ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
  // Global outlives the engine restart, so last_login is still 1. Clearing the read date and
  // moving the notice on a day makes it unread again, leaving the first day as the only reason to
  // hold it back.
  Global::read_info_date = 0;
  Global::info_message_date = 20270102;
  openTitle();
  EXPECT_EQ(dialog<ModalInfomation>(), nullptr);
  EXPECT_EQ(SaveData::loadInt("read_info_date"), 20270102);
  EXPECT_EQ(Global::p_chip, 1500);
}

TEST_F(TitleTest, ANoticeForAReturningPlayerShowsAndPaysOnce) {
  Global::last_login = 20270101;
  Global::p_chip = 100;
  Global::info_message = "お知らせです\n";
  Global::info_message_date = 20270105;
  Global::info_message_type = 1;
  Global::info_message_chip = 500;
  openTitle();
  ModalInfomation* notice = dialog<ModalInfomation>();
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(textsUnder(notice).find("お知らせです"), std::string::npos);
  // 100 chips plus the notice's 500.
  EXPECT_EQ(SaveData::loadInt("p_chip"), 600);
  EXPECT_EQ(SaveData::loadInt("read_info_date"), 20270105);
  EXPECT_EQ(Global::info_message_date, 0);
  // The same notice on a later title (a re-login brings it again) is already read.
  Global::info_message_date = 20270105;
  // read_info_date still holds 20270105 across the restart and matches the notice's date, so
  // neither the dialog nor the chips come again: 600, not 1100.
  eng::Headless::shutdown();
  ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
  openTitle();
  EXPECT_EQ(dialog<ModalInfomation>(), nullptr);
  EXPECT_EQ(SaveData::loadInt("p_chip"), 600);
}

TEST_F(TitleTest, AFirstStartShowsATypeZeroNoticeAfterTheWelcomeWithoutItsChips) {
  Global::info_message = "for everyone\n";
  Global::info_message_date = 20270101;
  Global::info_message_chip = 500;
  openTitle();
  closeDialog(dialog<ModalInfomation>());
  // The notice opens only once the welcome is closed, and needs its own pop-in time.
  eng::Headless::stepSeconds(0.3f);
  ModalInfomation* notice = dialog<ModalInfomation>();
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(textsUnder(notice).find("for everyone"), std::string::npos);
  // Only the starting 1500; paying the notice would have made it 2000.
  EXPECT_EQ(Global::p_chip, 1500);
}

TEST_F(TitleTest, NegativeStoredCountsBecomeOneAndNegativeChipsZero) {
  Global::last_login = 20270101;
  Global::p_chip = -40;
  Global::p_item_list[3] = -3;
  Global::p_item_list[21] = -1;
  Global::p_item_list[5] = 7;
  openTitle();
  EXPECT_EQ(Global::p_chip, 0);
  // Read from storage, so the corrected count must have been saved and not just changed in memory.
  EXPECT_EQ(SaveData::loadInt("p_item_list3"), 1);
  EXPECT_EQ(SaveData::loadInt("p_item_list21"), 1);
  EXPECT_EQ(Global::p_item_list[5], 7);
}

TEST_F(TitleTest, TheFourteenthHiddenPressOpensThePresent) {
  Global::last_login = 20270101;
  Global::p_chip = 50;
  openTitle();
  for (int i = 0; i < 13; ++i) pressPresent();
  eng::Headless::step(2);
  EXPECT_EQ(dialog<ModalPresent>(), nullptr);
  // The counter shows that all 13 presses reached the button, so the missing dialog is not due to
  // missed taps.
  EXPECT_EQ(title()->present_tap_count, 13);
  EXPECT_FALSE(Global::present_flg);
  // Presses on the hidden button are not title taps.
  EXPECT_FALSE(eng::Director::getInstance()->isTransitioning());
  pressPresent();
  eng::Headless::stepSeconds(0.3f);
  ModalPresent* present = dialog<ModalPresent>();
  ASSERT_NE(present, nullptr);
  EXPECT_TRUE(SaveData::loadBool("present_flg"));
  // The 50 chips from before plus 10000 from the present.
  EXPECT_EQ(SaveData::loadInt("p_chip"), 10050);
  for (const char* key : {"p_item_list9", "p_item_list10", "p_item_list12"}) EXPECT_EQ(SaveData::loadInt(key), 1) << key;
  auto played = effectsPlayed();
  EXPECT_NE(std::find(played.begin(), played.end(), "voice/voice_title.mp3"), played.end());
  closeDialog(present);
  EXPECT_EQ(dialog<ModalPresent>(), nullptr);

  // The next title has no hidden button.
  eng::Headless::shutdown();
  ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
  openTitle();
  // Once present_flg is set the counter stands at -1 instead of counting from 0, and 14 more
  // presses pay nothing.
  EXPECT_EQ(title()->present_tap_count, -1);
  for (int i = 0; i < 14; ++i) pressPresent();
  EXPECT_EQ(SaveData::loadInt("p_chip"), 10050);
}

TEST_F(TitleTest, TheSavedArchiveIsUnpackedAtEveryTitle) {
  Global::last_login = 20270101;
  // A folder entry, a file, and an entry outside add_chara that bears the name of the live
  // database in the same writable folder. The last one must not replace the profile.
  auto zip = test_zip::makeZip({{"add_chara/voice/", ""}, {"add_chara/name_05.png", "picture"}, {"profile.db", "x"}});
  std::string error;
  ASSERT_TRUE(add_chara_archive::save(zip, data, error));
  openTitle();
  std::ifstream in(data + "add_chara/name_05.png");
  std::string got;
  std::getline(in, got);
  EXPECT_EQ(got, "picture");
  EXPECT_TRUE(fs::is_directory(data + "add_chara/voice"));
  EXPECT_EQ(SaveData::loadBool("save_flg"), true);  // the profile is still the database
}

// The bytes of a PNG picture of w x h.
std::string png(const std::string& scratch, int w, int h) {
  // The pixels are never drawn, because the test tells the pictures apart by size alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(s, scratch.c_str());
  SDL_FreeSurface(s);
  std::ifstream in(scratch, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(TitleTest, ANewArchiveReplacesPicturesAlreadyShown) {
  Global::last_login = 20270101;
  fs::create_directories(data + "add_chara");
  std::ofstream(data + "add_chara/name_05.png", std::ios::binary) << png(dir.file("old.png"), 2, 2);
  eng::TextureCache* cache = eng::TextureCache::getInstance();
  // Puts the 2 x 2 picture in the texture cache under this path. If the title left that entry in
  // place, the same call after openTitle() would still return a texture 2 wide.
  ASSERT_NE(cache->addImage(data + "add_chara/name_05.png"), nullptr);  // shown before the re-login
  auto zip = test_zip::makeZip({{"add_chara/name_05.png", png(dir.file("new.png"), 4, 4)}});
  std::string error;
  ASSERT_TRUE(add_chara_archive::save(zip, data, error));
  openTitle();
  eng::Texture2D* now = cache->addImage(data + "add_chara/name_05.png");
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->getPixelsWide(), 4);
}

TEST_F(TitleTest, TheBackgroundStopsTheTitleAndMovesAnOpenShare) {
  Global::last_login = 20270101;
  openTitle();
  eng::Node* button = nullptr;  // the bobbing button, z 4
  // The button is found by its z order, as the only handle used here; the last child at z 4 is
  // kept.
  for (eng::Node* child : title()->getChildren())
    if (child->getLocalZOrder() == 4) button = child;
  ASSERT_NE(button, nullptr);
  share_state::setStatus(share_state::OPENED);
  lifecycle::didEnterBackground();
  // An open share goes from OPENED to IN_BACKGROUND here, and to BACK on the return to the
  // foreground.
  EXPECT_EQ(share_state::status(), share_state::IN_BACKGROUND);
  float y = button->getPositionY();
  eng::Headless::step(20);
  EXPECT_EQ(button->getPositionY(), y);  // no frames while in the background
  lifecycle::willEnterForeground();
  EXPECT_EQ(share_state::status(), share_state::BACK);
  eng::Headless::step(20);
  EXPECT_NE(button->getPositionY(), y);
  // Any other status becomes 0 on either hook.
  lifecycle::didEnterBackground();
  EXPECT_EQ(share_state::status(), 0);
  share_state::setStatus(share_state::OPENED);
  // OPENED without a background step in between is not a return from a share, so this hook resets
  // it too.
  lifecycle::willEnterForeground();
  EXPECT_EQ(share_state::status(), 0);
}

}  // namespace

// The key version of the first start: Escape closes just the dialog and the title stays, then
// Enter acts as a title tap and, on a first day, leads to the login bonus.
TEST_F(TitleTest, EscapeClosesTheWelcomeAndEnterThenStartsAsATapDoes) {
  openTitle();
  ASSERT_NE(dialog<ModalInfomation>(), nullptr);
  eng::Headless::pressKey(eng::KeyCode::KEY_ESCAPE);
  eng::Headless::step(2);
  EXPECT_EQ(dialog<ModalInfomation>(), nullptr);
  EXPECT_NE(TitleScene::fromScene(running()), nullptr);
  eng::Headless::pressKey(eng::KeyCode::KEY_ENTER);
  eng::Headless::stepSeconds(1.1f);  // the fade through white
  EXPECT_NE(LoginBonusScene::fromScene(running()), nullptr);
}
