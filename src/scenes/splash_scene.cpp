/*
 * Shows the splash and the loading sign, starts the services on a thread, then asks the game
 * server for its login reply and its add-on list, and fetches the add-on archive when the
 * installed one is absent or of another version. The steps run one after another on the main
 * thread, each started by the callback of the one before. Failures on the network lead on towards
 * the title instead of stopping the game. Two devices guard late callbacks: a shared Link that is
 * cut when the scene goes, and a stage number that changes whenever a wait begins or ends.
 */
#include "scenes/splash_scene.h"

#include <chrono>
#include <system_error>

#include "app/settings.h"
#include "data/data_manager.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/http_client.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "engine/sprite.h"
#include "net/add_chara_archive.h"
#include "net/add_chara_list.h"
#include "net/game_server.h"
#include "net/login_reply.h"
#include "platform/ad_banner.h"
#include "platform/app_c_cloud_plugin.h"
#include "platform/native_launcher.h"
#include "platform/tapjoy.h"
#include "platform/tapjoy_listener.h"
#include "platform/vendor_settings.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "scenes/bobbing.h"
#include "scenes/splash_dialogs.h"
#include "scenes/title_scene.h"
#include "ui/back_key.h"

namespace {

void addCentred(eng::Node* parent, const char* picture, int z) {
  eng::Sprite* sprite = eng::Sprite::create(picture);
  // A picture that cannot be loaded is left out and the scene goes on without it.
  if (!sprite) return;
  eng::Size size = eng::Director::getInstance()->getVisibleSize();
  sprite->setPosition(size.width / 2, size.height / 2);
  parent->addChild(sprite, z);
}

// The loading thread's work: nothing here touches the profile or the scene graph.
void loadInBackground() {
  AppCCloudPlugin::setOptions(4112);
  AppCCloudPlugin::setMK_iOS(VendorSettings::appc_media_key);
  AppCCloudPlugin::start();
  DataManager::getInstance()->getCharaInfo(1);
}

// A request's cap on its reply and its deadline for the whole transfer, however the bytes trickle.
void limit(eng::HttpRequest& request, long long max_body, double deadline) {
  request.max_body_bytes = max_body;
  request.deadline = deadline;
}

// A complete 200 reply within its cap.
bool good(const eng::HttpResponse& response, long long max_body) {
  // The size is checked here as well as through the request's own cap, so a longer body is refused
  // even if it arrives whole.
  return response.succeed && response.status_code == 200 && static_cast<long long>(response.body.size()) <= max_body;
}

}  // namespace

eng::Scene* SplashScene::createScene() {
  eng::Scene* scene = eng::Scene::create();
  SplashScene* layer = SplashScene::create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer, 0, std::string(NODE_NAME));
  return scene;
}

SplashScene* SplashScene::fromScene(eng::Scene* scene) {
  return scene ? dynamic_cast<SplashScene*>(scene->getChildByName(NODE_NAME)) : nullptr;
}

// A std::thread destroyed while still joinable ends the program, so the destructor joins too, for
// a scene that never went through cleanup. A second call finds nothing to join and does no harm.
SplashScene::~SplashScene() { stopLoadingThread(); }

void SplashScene::cleanup() {
  stopLoadingThread();
  eng::Layer::cleanup();
}

void SplashScene::stopLoadingThread() {
  // Main thread: the posted hand-off checks the link on the main thread too, so once it is cut no
  // call reaches this scene; the join makes shutdown wait for the thread's short work.
  if (link_) link_->scene = nullptr;
  if (loader_.joinable()) loader_.join();
}

bool SplashScene::init() {
  if (!eng::Layer::init()) return false;
  // Callbacks hold this shared Link and not the scene. It outlives the scene as long as a callback
  // still holds it, and its null pointer tells them that the scene is gone.
  link_ = std::make_shared<Link>();
  link_->scene = this;
  scheduleUpdate();
  eng::Size size = eng::Director::getInstance()->getVisibleSize();
  eng::LayerColor* white = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), size.width, size.height);
  if (white) addChild(white, -1);
  back_key::install(this, nullptr);  // Escape and Enter answer the update and error dialogs
  // A re-login skips the voice, the splash picture and the loading of the profile, and goes
  // straight to the loading sign.
  if (Global::relogin_flag) {
    showLoading();
    return true;
  }
  Global::loadData();
  eng::AudioEngine::getInstance()->playEffect("voice/voice_splash.mp3", false, 1.0f, 0.0f, 1.0f);
  addCentred(this, "splash.png", 0);
  scheduleOnce([this](float) { showLoading(); }, 1.5f, "show_loading");
  return true;
}

void SplashScene::showLoading() {
  // Keeps the background, the sign and the scheduled next step from being set up a second time.
  if (loading_shown_) return;
  loading_shown_ = true;
  eng::Size size = eng::Director::getInstance()->getVisibleSize();
  addCentred(this, "image/00_bg_01.png", 1);
  if (eng::Sprite* sign = eng::Sprite::create("image/01_nowloading.png")) {
    sign->setPosition(size.width / 2, size.height / 2);
    addChild(sign, 2);
    sign->runAction(bobbing());
  }
  if (Global::relogin_flag) {
    // Cleared at once, so that the next splash scene takes the ordinary path. A re-login also
    // skips startLoading: no thread is started and it goes to the server steps after 1.5 s.
    Global::relogin_flag = false;
    ADGConnectionForAndroid::finishADG();
    scheduleOnce([this](float dt) { loadServerSetting(dt); }, 1.5f, "server");
    return;
  }
  scheduleOnce([this](float) { startLoading(); }, 0.5f, "start_loading");
}

void SplashScene::startLoading() {
  // The one listener of the process: the service may call it at any time, so it is never freed.
  static TapjoyListener listener;
  if (!Global::tapjoyListener) Global::tapjoyListener = &listener;
  tapjoy::Tapjoy::connect(NativeLauncher::getContext(), VendorSettings::tapjoy_sdk_key, Global::tapjoyListener);
  // The lambdas copy this local link; capturing the member would capture the scene itself, which
  // may be gone by the time the posted call runs.
  std::shared_ptr<Link> link = link_;
  try {
    loader_ = std::thread([link] {
      loadInBackground();
      eng::runOnMainThread([link] {
        if (link->scene) link->scene->threadCallback();
      });
    });
  } catch (const std::system_error& e) {
    // No thread to be had: load here, the loading sign simply stands still meanwhile.
    eng::log("no loading thread (%s): loading on the main thread", e.what());
    // The same work and the same hand-off as on the thread, only in direct calls; threadCallback
    // then finds no thread to join.
    loadInBackground();
    threadCallback();
    return;
  }
  eng::log("start");
}

void SplashScene::threadCallback() {
  eng::log("done");
  // The thread posts this call as its last act, so the join returns almost at once. It leaves
  // loader_ empty for stopLoadingThread.
  if (loader_.joinable()) loader_.join();  // its work is over; only the posting is left behind
  loadServerSetting(0);
}

// Starts a wait with its own deadline and returns its number, which a request's callback keeps and
// compares. If a request is sent in stage 1 and the wait ends, stage_ becomes 2 and a late reply
// carrying 1 is dropped.
int SplashScene::beginStage(float deadline, void (SplashScene::*onTimeout)()) {
  ++stage_;
  // Real seconds, as the network counts them, however fast the frames are stepped.
  deadline_at_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(deadline * 1000));
  on_deadline_ = onTimeout;
  return stage_;
}

void SplashScene::endStage() {
  // Changing the number drops replies still on their way; clearing the handler stops the clock.
  ++stage_;
  on_deadline_ = nullptr;
}

void SplashScene::update(float) {
  if (on_deadline_ && std::chrono::steady_clock::now() >= deadline_at_) {
    // Copied first because endStage clears the member. The stage ends before the handler runs, so
    // the deadline cannot fire again on the next frame and a late reply cannot follow the timeout.
    void (SplashScene::*timedOut)() = on_deadline_;
    endStage();
    (this->*timedOut)();
  }
}

void SplashScene::loadServerSetting(float) {
  eng::HttpClient* client = eng::HttpClient::getInstance();
  client->setTimeoutForConnect(game_server::CONNECT_TIMEOUT);
  client->setTimeoutForRead(game_server::READ_TIMEOUT);
  // This one stage covers both the login request and the add-on list request, so SERVER_DEADLINE
  // limits the two together.
  int stage = beginStage(SERVER_DEADLINE, &SplashScene::serverStepsTimedOut);
  eng::HttpRequest request;
  request.url = game_server::loginUrl(rd::gameSettings().server, NativeLauncher::getVersionNo(), Global::last_update);
  request.tag = "login";
  limit(request, game_server::LOGIN_MAX_BODY, game_server::SMALL_REPLY_DEADLINE);
  std::shared_ptr<Link> link = link_;
  // Both tests are needed: the scene may be gone, or it may have timed out and moved on to another
  // stage. The link is tested first because stage_ is read through it.
  request.callback = [link, stage](const eng::HttpResponse& response) {
    if (link->scene && link->scene->stage_ == stage) link->scene->onLoginReply(response);
  };
  client->send(std::move(request));
}

void SplashScene::onLoginReply(const eng::HttpResponse& response) {
  if (good(response, game_server::LOGIN_MAX_BODY)) {
    login_reply::apply(login_reply::parse(response.bodyText()));
  } else {
    // A failed login reply is only logged: nothing of it is applied, and the list is asked for all
    // the same.
    eng::log("login reply: status %ld %s", response.status_code, response.error.c_str());
  }
  loadServerAddChara();
}

void SplashScene::loadServerAddChara() {
  // Takes the running stage instead of beginning one, so the clock started with the login request
  // goes on and is not set back.
  int stage = stage_;
  eng::HttpRequest request;
  request.url = game_server::url(rd::gameSettings().server, game_server::ADD_CHARA_LIST_PATH);
  request.headers.push_back("Content-Type: application/json; charset=utf-8");
  request.tag = "add_chara_list";
  limit(request, game_server::ADD_CHARA_LIST_MAX_BODY, game_server::SMALL_REPLY_DEADLINE);
  std::shared_ptr<Link> link = link_;
  request.callback = [link, stage](const eng::HttpResponse& response) {
    if (link->scene && link->scene->stage_ == stage) link->scene->onHttpRequestCallBack(response);
  };
  eng::HttpClient::getInstance()->send(std::move(request));
}

void SplashScene::onHttpRequestCallBack(const eng::HttpResponse& response) {
  endStage();  // the server steps are settled: nothing more is waited for
  if (!good(response, game_server::ADD_CHARA_LIST_MAX_BODY)) {
    eng::log("add-on list: status %ld %s", response.status_code, response.error.c_str());
    showHttpError();
    return;
  }
  AddCharaList list;
  std::string error;
  if (!add_chara_list::parse(response.bodyText(), list, error)) {
    eng::log("add-on list refused: %s", error.c_str());
    showHttpError();
    return;
  }
  add_chara_list::apply(list);
  // On a re-login this is the scene's first load of the profile, as init skipped it.
  Global::loadData();
  const std::string folder = eng::FileUtils::getInstance()->getWritablePath();
  Global::add_chara_file_list = folder + add_chara_archive::FILE_NAME;
  // Both conditions must hold: with version 3 installed and 3 on the server, an archive that has
  // been deleted is still fetched again.
  if (eng::FileUtils::getInstance()->isFileExist(Global::add_chara_file_list) &&
      list.version == Global::add_chara_version) {
    goToTitle();
    return;
  }
  // Kept aside until the archive is saved; storing it as the installed version now would make a
  // failed download look finished.
  pending_version_ = list.version;
  // Tells modalCallBack to start the download once the dialog closes; the error dialog sets -1 and
  // leads to the title. No stage runs while either is open, so the player may take any time to
  // answer.
  Global::modal_flg = 1;
  if (ModalHttpCheck* check = ModalHttpCheck::create()) {
    addChild(check, 2);
    check->show([this](eng::Ref* sender) { modalCallBack(sender); });
  } else {
    goToTitle();
  }
}

void SplashScene::showHttpError() {
  // Any value but 1 sends modalCallBack on to the title.
  Global::modal_flg = -1;
  if (ModalHttpError* dialog = ModalHttpError::create()) {
    addChild(dialog, 2);
    dialog->show([this](eng::Ref* sender) { modalCallBack(sender); });
  } else {
    goToTitle();
  }
}

void SplashScene::serverStepsTimedOut() {
  eng::log("the game server did not settle within %.0f s", SERVER_DEADLINE);
  // update has already ended the stage, so a reply that arrives while this dialog is open is
  // ignored.
  showHttpError();
}

void SplashScene::modalCallBack(eng::Ref*) {
  // Both dialogs share this callback, and the flag set before each was opened tells them apart.
  if (Global::modal_flg != 1) {
    goToTitle();
    return;
  }
  // The download gets a fresh stage and clock, counted from the closing of the dialog. The request
  // has a deadline of its own as well; whichever passes first ends the wait.
  int stage = beginStage(DOWNLOAD_DEADLINE, &SplashScene::downloadTimedOut);
  eng::HttpClient* client = eng::HttpClient::getInstance();
  client->enableCookies();
  eng::HttpRequest request;
  request.url = game_server::url(rd::gameSettings().server, game_server::ADD_CHARA_ARCHIVE_PATH);
  request.tag = "add_chara_zip";
  limit(request, game_server::ADD_CHARA_ARCHIVE_MAX_BODY, game_server::ARCHIVE_DEADLINE);
  std::shared_ptr<Link> link = link_;
  request.callback = [link, stage](const eng::HttpResponse& response) {
    if (link->scene && link->scene->stage_ == stage) link->scene->onArchiveReply(response);
  };
  client->send(std::move(request));
}

void SplashScene::onArchiveReply(const eng::HttpResponse& response) {
  // Ended before the archive is examined and saved, so that the deadline can no longer fire for a
  // reply that has arrived.
  endStage();
  std::string error;
  if (!good(response, game_server::ADD_CHARA_ARCHIVE_MAX_BODY)) {
    eng::log("add-on archive: status %ld %s", response.status_code, response.error.c_str());
  } else if (!add_chara_archive::save(response.body, eng::FileUtils::getInstance()->getWritablePath(), error)) {
    eng::log("add-on archive refused, the old one stays: %s", error.c_str());
  } else {
    // Only now is the new version really installed; a failure above offers it again next time.
    Global::add_chara_version = pending_version_;
    // Saved only after the archive itself; in the other order, a stop between the two would leave
    // the new version recorded beside the old file.
    SaveData::saveInt("add_chara_version", Global::add_chara_version);
  }
  goToTitle();
}

void SplashScene::downloadTimedOut() {
  eng::log("the add-on archive did not arrive within %.0f s; the old one stays", DOWNLOAD_DEADLINE);
  goToTitle();
}

void SplashScene::goToTitle() {
  // Once a title scene is on its way, a further call must not build and install another.
  if (leaving_) return;
  // The reopen request of the splash dialogs is settled here; home must not take it for one of its own.
  Global::modal_flg = 0;
  eng::Scene* title = TitleScene::createScene();
  if (!title) {
    eng::log("SplashScene: no title scene to go to");
    return;
  }
  // Set only after the title scene exists, so a failed attempt does not block a later one.
  leaving_ = true;
  eng::Director::getInstance()->replaceScene(title);
}
