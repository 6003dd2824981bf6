// Shared set-up of the start-up tests: the real engine headless over the baked asset tree, a scratch
// writable folder with its own profile database, sounds recorded, and a real game server on a free
// loopback port serving the built content folder. A test registers its own replies first (they win
// over the content folder's files) and then starts the server and the splash scene.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/settings.h"
#include "content_server.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/headless.h"
#include "engine/http_client.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "engine/menu.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/user_default.h"
#include "profile/global.h"
#include "scenes/splash_scene.h"
#include "scenes/title_scene.h"
#include "support/temp_dir.h"
#include "ui/modal_layer.h"

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(getenv("RD_LOG") == nullptr);
    ASSERT_TRUE(eng::Headless::start(RD_ASSET_DIR));
    data = dir.path() + "/";
    eng::FileUtils::getInstance()->setAssetRoot(RD_ASSET_DIR);
    eng::FileUtils::getInstance()->setWritablePath(data);
    eng::UserDefault::getInstance()->setDatabasePath(data + "profile.db");
    eng::AudioEngine::getInstance()->useRecordingBackend();
    eng::AudioEngine::getInstance()->clearRecordedCalls();
    Global::resetToInitial();
  }
  void TearDown() override {
    released = true;
    eng::Headless::shutdown();
    eng::HttpClient::getInstance()->shutdown();
    eng::HttpClient::getInstance()->disableCookies();
    eng::clearMainThreadQueue();
    if (server_thread.joinable()) {
      server.stop();
      server_thread.join();
    }
    eng::UserDefault::getInstance()->setDatabasePath("");
    eng::setLogQuiet(false);
  }

  // Serves the built content folder (after the test's own handlers) on a free loopback port, and
  // points the game at it.
  void startServer() {
    ASSERT_TRUE(content_server::serve(server, RD_SERVER_CONTENT, false));
    int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    server_thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    useServer("127.0.0.1:" + std::to_string(port));
  }
  // Points the game at a loopback port where nothing listens.
  void useNoServer() {
    // A port the system just handed out and took back: nobody listens there.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    useServer("127.0.0.1:" + std::to_string(ntohs(addr.sin_port)));
  }
  static void useServer(const std::string& host) {
    rd::Settings settings;
    settings.server = host;
    rd::setGameSettings(settings);
  }
  // A reply of `body` with status 200 for `path`.
  void reply(const std::string& path, std::string body, const char* type = "text/plain") {
    server.Get(path, [body, type](const httplib::Request&, httplib::Response& res) { res.set_content(body, type); });
  }
  // A path that answers nothing until the test ends.
  void stall(const std::string& path) {
    server.Get(path, [this](const httplib::Request&, httplib::Response& res) {
      for (int i = 0; i < 3000 && !released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
  }

  // A path whose reply comes a few bytes a second, never quite stalling the transfer.
  void trickle(const std::string& path) {
    server.Get(path, [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
        for (int i = 0; i < 100 && !released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (released) return false;
        return sink.write("2,x\n", 4);  // a welcome line a second
      });
    });
  }

  // Runs the splash as the first scene.
  void startSplash() {
    eng::Scene* scene = SplashScene::createScene();
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->runWithScene(scene);
  }

  // Steps frames (letting real time pass for the network) until `done`; false if it never came.
  static bool stepUntil(const std::function<bool()>& done, double limit_seconds = 30) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(limit_seconds * 1000));
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      eng::Headless::step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  static eng::Scene* running() { return eng::Director::getInstance()->getRunningScene(); }
  static SplashScene* splash() { return SplashScene::fromScene(running()); }
  static TitleScene* title() { return TitleScene::fromScene(running()); }
  // The open dialog on the running scene's layer, as type T, or null.
  template <class T>
  static T* dialog() {
    eng::Scene* scene = running();
    if (!scene) return nullptr;
    for (eng::Node* layer : scene->getChildren()) {
      if (auto* top = dynamic_cast<T*>(topModal(layer))) return top;
    }
    return nullptr;
  }
  // Taps the middle of a node, wherever it is on screen.
  static void tapNode(const eng::Node* node) {
    eng::Vec2 at = node->convertToWorldSpaceAR(eng::Vec2::ZERO);
    eng::Headless::tap(at.x, at.y);
  }
  // Every text shown under a node, in tree order, joined.
  static std::string textsUnder(const eng::Node* node) {
    std::string out;
    for (const eng::Node* child : node->getChildren()) {
      if (auto* label = dynamic_cast<const eng::Label*>(child)) out += label->getString() + "|";
      out += textsUnder(child);
    }
    return out;
  }
  // The effect files played since the test began.
  static std::vector<std::string> effectsPlayed() {
    std::vector<std::string> out;
    for (const eng::AudioCall& c : eng::AudioEngine::getInstance()->recordedCalls())
      if (c.kind == eng::AudioCall::Kind::PlayEffect) out.push_back(c.file);
    return out;
  }

  TempDir dir;
  std::string data;  // the writable folder, with its trailing slash
  httplib::Server server;
  std::thread server_thread;
  std::atomic<bool> released{false};
};
