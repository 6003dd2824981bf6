// The splash scene against a real game server on loopback: the login reply, the add-on list, the
// update and error dialogs, the archive download, and every way a server can fail the player.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/data_manager.h"
#include "net/add_chara_archive.h"
#include "profile/save_data.h"
#include "scenes/splash_dialogs.h"
#include "scenes/title_dialogs.h"
#include "startup_fixture.h"
#include "support/make_zip.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const char* const kList = R"({"version":2,"add_chara_data":[{"id":"kaede","name":"紅葉 カエデ","info":"i","price":3000,)"
                          R"("price2":3000,"uchisuji":"3*4*5*40*20*","illustrated":1}]})";

class SplashTest : public StartupTest {
 protected:
  // Runs the splash until the title is the running scene.
  bool reachTitle() {
    return stepUntil([] { return title() != nullptr; });
  }
  // Runs the splash until a dialog of type T is open on it, then taps its next button.
  template <class T>
  bool answerWithNext() {
    if (!stepUntil([] { return dialog<T>() != nullptr; })) return false;
    stepUntil([] { return !eng::Director::getInstance()->isTransitioning(); }, 1);
    T* d = dialog<T>();
    // The next button is the only item of the window's second menu (the first holds the close button).
    for (eng::Node* child : d->window->getChildren()) {
      auto* menu = dynamic_cast<eng::Menu*>(child);
      if (!menu || menu == d->buttonMenu || menu->getChildren().empty()) continue;
      eng::Headless::stepSeconds(0.3f);  // the pop-in
      tapNode(menu->getChildren().front());
      return true;
    }
    return false;
  }
};

TEST_F(SplashTest, AFreshStartInstallsTheServersAddOnCharacters) {
  startServer();
  startSplash();
  ASSERT_TRUE(answerWithNext<ModalHttpCheck>());
  ASSERT_TRUE(reachTitle());
  EXPECT_NE(Global::tapjoyListener, nullptr);  // created and connected while loading
  // The login reply's settings and bonus table are in.
  EXPECT_EQ(Global::def_item, 17);
  EXPECT_TRUE(Global::release_flag);
  EXPECT_EQ(std::count(Global::login_bonus.begin(), Global::login_bonus.end(), '\n'), 10);
  EXPECT_EQ(Global::first_message.rfind("「リーチ・デュエル」", 0), 0u);
  // The list's two characters, and the archive installed byte for byte from the baked pack.
  EXPECT_EQ(Global::add_chara_num, 2);
  EXPECT_EQ(Global::add_chara_name_list[1], "黒鉄 ジン");
  EXPECT_EQ(SaveData::loadInt("add_chara_version"), 1);
  const std::string pack = std::string(RD_ASSET_DIR) + "/addon/";
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(pack + "add_chara")) {
    if (e.is_directory()) continue;
    std::string rel = fs::relative(e.path(), pack).string();
    EXPECT_EQ(readFile(data + rel), readFile(e.path().string())) << rel;
    files++;
  }
  EXPECT_EQ(files, 35);
  // The splash voice played; the first start's welcome is open on the title.
  auto played = effectsPlayed();
  EXPECT_NE(std::find(played.begin(), played.end(), "voice/voice_splash.mp3"), played.end());
  ModalInfomation* welcome = dialog<ModalInfomation>();
  ASSERT_NE(welcome, nullptr);
  EXPECT_NE(textsUnder(welcome).find("ダウンロードいただきありがとうございます"), std::string::npos);
  EXPECT_EQ(Global::p_chip, 1500);
  EXPECT_EQ(Global::p_item_list[17], 1);
}

TEST_F(SplashTest, TheSameArchiveVersionGoesStraightToTheTitle) {
  startServer();
  std::ofstream(data + "add_chara.zip") << "whatever is there";
  SaveData::saveBool("save_flg", true);
  SaveData::saveInt("add_chara_version", 1);
  startSplash();
  bool dialog_seen = false;
  ASSERT_TRUE(stepUntil([&] {
    dialog_seen = dialog_seen || dialog<ModalHttpCheck>() || dialog<ModalHttpError>();
    return title() != nullptr;
  }));
  EXPECT_FALSE(dialog_seen);
  EXPECT_EQ(readFile(data + "add_chara.zip"), "whatever is there");
}

TEST_F(SplashTest, WithoutAServerTheErrorDialogLeadsToTheTitle) {
  useNoServer();
  startSplash();
  ASSERT_TRUE(answerWithNext<ModalHttpError>());
  ASSERT_TRUE(reachTitle());
  EXPECT_EQ(Global::def_chip, 1500);  // nothing from a server
  EXPECT_EQ(Global::add_chara_num, 0);
  EXPECT_FALSE(fs::exists(data + "add_chara.zip"));
  EXPECT_EQ(Global::modal_flg, 0);
}

TEST_F(SplashTest, TheLoginReplysEdgeCasesOnTheWire) {
  reply("/kestor/api/login.php",
        "2,first welcome\n2,second,welcome\n6,1,2,3,4,5\n12,1,2,3,4\n11,5,6,7,8\n3,20270101,0,0,x\n");
  std::string query;
  server.Get("/kestor/dl/add_chara.txt", [&](const httplib::Request& req, httplib::Response& res) {
    query = req.get_header_value("Content-Type");
    res.status = 500;
  });
  startServer();
  startSplash();
  ASSERT_TRUE(stepUntil([] { return dialog<ModalHttpError>() != nullptr; }));
  EXPECT_EQ(Global::first_message, "second\nwelcome\n");
  EXPECT_EQ(DataManager::getInstance()->getSeatInfo(2).fee, 300);  // the six-column line changed nothing
  EXPECT_EQ(Global::login_bonus, "1,2,3,4\n5,6,7,8\n");
  EXPECT_EQ(query, "application/json; charset=utf-8");
}

TEST_F(SplashTest, TheLoginRequestCarriesTheVersionAndTheUpdateNumber) {
  std::string os, ver, update;
  server.Get("/kestor/api/login.php", [&](const httplib::Request& req, httplib::Response& res) {
    os = req.get_param_value("os");
    ver = req.get_param_value("ver");
    update = req.get_param_value("update");
    res.set_content("4,1\n", "text/plain");
  });
  SaveData::saveBool("save_flg", true);
  SaveData::saveInt("last_update", 20260314);
  startServer();
  startSplash();
  ASSERT_TRUE(stepUntil([] { return Global::release_flag; }));
  EXPECT_EQ(os, "android");
  EXPECT_EQ(ver, RD_VERSION);
  EXPECT_EQ(update, "20260314");
}

TEST_F(SplashTest, BadListsShowTheErrorDialogAndChangeNothing) {
  const char* bodies[] = {"not json at all", "[1,2,3]", R"({"version":1e999,"add_chara_data":[]})",
                          R"({"version":0,"add_chara_data":[]})", R"({"version":1,"add_chara_data":[{"id":1}]})"};
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    eng::Headless::shutdown();
    ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
    Global::resetToInitial();
    httplib::Server bad;
    bad.Get("/kestor/dl/add_chara.txt", [body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "text/plain");
    });
    int port = bad.bind_to_any_port("127.0.0.1");
    std::thread t([&] { bad.listen_after_bind(); });
    while (!bad.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    useServer("127.0.0.1:" + std::to_string(port));
    startSplash();
    EXPECT_TRUE(stepUntil([] { return dialog<ModalHttpError>() != nullptr; }));
    EXPECT_EQ(Global::add_chara_num, 0);
    EXPECT_EQ(Global::modal_flg, -1);
    eng::HttpClient::getInstance()->shutdown();  // its kept-alive connection would hold the server up
    bad.stop();
    t.join();
  }
}

TEST_F(SplashTest, ADownloadThatIsNotAnArchiveKeepsTheOldOneAndOffersTheVersionAgain) {
  auto old_zip = test_zip::makeZip({{"add_chara/name_05.png", "old"}});
  std::string error;
  ASSERT_TRUE(add_chara_archive::save(old_zip, data, error));
  SaveData::saveBool("save_flg", true);
  SaveData::saveInt("add_chara_version", 1);
  reply("/kestor/dl/add_chara.txt", kList);
  reply("/kestor/dl/add_chara.zip", "<html>maintenance</html>", "application/zip");
  startServer();
  startSplash();
  ASSERT_TRUE(answerWithNext<ModalHttpCheck>());
  ASSERT_TRUE(reachTitle());
  EXPECT_EQ(readFile(data + "add_chara.zip"), std::string(old_zip.begin(), old_zip.end()));
  EXPECT_EQ(SaveData::loadInt("add_chara_version"), 1);
  EXPECT_EQ(Global::add_chara_version, 1);
  EXPECT_EQ(readFile(data + "add_chara/name_05.png"), "old");  // the title unpacked the old archive

  // The next start offers version 2 again.
  eng::Headless::shutdown();
  ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
  Global::resetToInitial();
  startSplash();
  EXPECT_TRUE(stepUntil([] { return dialog<ModalHttpCheck>() != nullptr; }));
}

TEST_F(SplashTest, AStalledServerIsGivenUpByTheTimeOuts) {
  stall("/kestor/api/login.php");
  stall("/kestor/dl/add_chara.txt");
  startServer();
  startSplash();
  ASSERT_TRUE(answerWithNext<ModalHttpError>());
  ASSERT_TRUE(reachTitle());
  EXPECT_EQ(Global::def_chip, 1500);
}

TEST_F(SplashTest, ATricklingLoginIsEndedByItsDeadlineAndTheStartUpGoesOn) {
  trickle("/kestor/api/login.php");
  reply("/kestor/dl/add_chara.txt", kList);
  startServer();
  startSplash();
  ASSERT_TRUE(stepUntil([] { return dialog<ModalHttpCheck>() != nullptr; }));
  EXPECT_EQ(Global::first_message, "");  // the trickle never counted as a reply
}

TEST_F(SplashTest, ALoginReplyPastItsCapIsIgnored) {
  std::string huge = "2,big\n" + std::string(200 * 1024, 'x') + "\n";
  reply("/kestor/api/login.php", huge);
  reply("/kestor/dl/add_chara.txt", kList);
  startServer();
  startSplash();
  ASSERT_TRUE(stepUntil([] { return dialog<ModalHttpCheck>() != nullptr; }));
  EXPECT_EQ(Global::first_message, "");
}

TEST_F(SplashTest, AReLoginRepeatsOnlyTheServerSteps) {
  reply("/kestor/api/login.php", "11,1,2,3,4\n");
  reply("/kestor/dl/add_chara.txt", kList);
  startServer();
  Global::relogin_flag = true;
  Global::login_bonus = "9,9,9,9\n";
  Global::p_chip = 777;  // not in storage: a profile load would replace it
  startSplash();
  ASSERT_TRUE(stepUntil([] { return dialog<ModalHttpCheck>() != nullptr; }));
  EXPECT_FALSE(Global::relogin_flag);
  EXPECT_EQ(Global::login_bonus, "1,2,3,4\n");
  auto played = effectsPlayed();
  EXPECT_EQ(std::find(played.begin(), played.end(), "voice/voice_splash.mp3"), played.end());
}

TEST_F(SplashTest, ClosingTheWindowDuringLoadingEndsCleanly) {
  useNoServer();
  startSplash();
  // Up to the moment the loading thread starts, then the whole engine goes away at once.
  eng::Headless::stepSeconds(2.05f);
  eng::Headless::shutdown();
  // Whatever the thread posted finds no scene.
  eng::drainMainThreadQueue();
  ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
}

}  // namespace

TEST_F(SplashTest, EnterAndEscapeAnswerTheSplashDialogs) {
  // Enter presses the error dialog's next button.
  useNoServer();
  startSplash();
  ASSERT_TRUE(stepUntil([] { return dialog<ModalHttpError>() != nullptr; }));
  eng::Headless::stepSeconds(0.5f);  // the pop-in
  eng::Headless::pressKey(eng::KeyCode::KEY_ENTER);
  ASSERT_TRUE(reachTitle());
}

TEST_F(SplashTest, EscapeClosesTheUpdateOfferAndTheTitleFollows) {
  startServer();
  startSplash();
  ASSERT_TRUE(stepUntil([] { return dialog<ModalHttpCheck>() != nullptr; }));
  eng::Headless::stepSeconds(0.5f);
  eng::Headless::pressKey(eng::KeyCode::KEY_ESCAPE);
  ASSERT_TRUE(reachTitle());
}
