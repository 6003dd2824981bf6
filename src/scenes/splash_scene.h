// The first scene of the game: a white screen, the splash picture and voice while the profile loads,
// then the bobbing loading sign while a loading thread starts the vendor plug-in and reads the master
// data, then the game server's steps (the login reply, the add-on list, the archive download) before
// the title. A re-login from the home menu comes back here for the server steps alone.
// The loading thread never outlives the scene: the scene's end cancels the hand-off and joins it, and
// every server reply that arrives after the scene has gone is dropped. A server that does not answer,
// or trickles, is given up by the time-outs and the overall deadline, and the title follows.
#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "engine/layer.h"
#include "engine/scene.h"

namespace eng {
class Ref;
struct HttpResponse;
}  // namespace eng

class SplashScene : public eng::Layer {
 public:
  // A new scene holding one SplashScene, or null when it cannot be built.
  static eng::Scene* createScene();
  // The scene's layer, or null when the scene holds none.
  static SplashScene* fromScene(eng::Scene* scene);
  static constexpr const char* NODE_NAME = "SplashScene";

  ENG_CREATE_FUNC(SplashScene)
  ~SplashScene() override;
  bool init() override;
  void cleanup() override;
  // Watches the deadline of the server step under way.
  void update(float dt) override;

  // Runs on the main thread once the loading thread has finished: on to the server steps.
  void threadCallback();
  // Sends the login request (the float is the scheduler's elapsed time).
  void loadServerSetting(float);
  // Sends the add-on list request.
  void loadServerAddChara();
  // Handles the add-on list reply.
  void onHttpRequestCallBack(const eng::HttpResponse& response);
  // Hide callback of ModalHttpCheck and ModalHttpError: the download, or straight to the title.
  void modalCallBack(eng::Ref* sender);

  // Seconds the server steps before the update dialog, and the download after it, may take in all.
  static constexpr float SERVER_DEADLINE = 20;
  static constexpr float DOWNLOAD_DEADLINE = 60;

 private:
  // What a posted reply or hand-off needs to know: whether its scene is still there.
  struct Link {
    SplashScene* scene = nullptr;
  };

  void showLoading();
  void startLoading();
  void onLoginReply(const eng::HttpResponse& response);
  void onArchiveReply(const eng::HttpResponse& response);
  void showHttpError();
  void goToTitle();
  void stopLoadingThread();
  // Starts a stage of the server steps with its own deadline; replies of older stages are dropped.
  int beginStage(float deadline, void (SplashScene::*onTimeout)());
  // Ends the stage under way: its late reply or deadline does nothing.
  void endStage();
  void serverStepsTimedOut();
  void downloadTimedOut();

  std::shared_ptr<Link> link_;
  std::thread loader_;
  bool loading_shown_ = false;
  bool leaving_ = false;  // the title has been asked for
  int stage_ = 0;         // counts requests; a reply of another stage is stale
  std::chrono::steady_clock::time_point deadline_at_;
  void (SplashScene::*on_deadline_)() = nullptr;  // what the deadline of the stage under way does
  int pending_version_ = 0;  // the archive version offered, saved once its archive is in place
};
