/*
 * Runs a real HTTP server over a content folder and checks the status, type and body of its
 * answers, then checks path resolving and type lookup directly, with no server. A server test
 * first calls start with its folder, which listens on a second thread, and then sends requests
 * through get; TearDown stops the listener and joins that thread.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "content_server.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The built content folder served on a free loopback port for the test's life.
class ContentServerTest : public ::testing::Test {
 protected:
  void start(const std::string& root) {
    ASSERT_TRUE(content_server::serve(server, root, false));
    // Binding happens before the thread starts, so the port is already known when the first
    // request is made.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    server.stop();
    // A failed check in start returns before the thread exists, so there may be nothing to join; a
    // thread still joinable when destroyed would end the whole program.
    if (thread.joinable()) thread.join();
  }
  httplib::Result get(const std::string& path) {
    httplib::Client client("127.0.0.1", port);
    return client.Get(path.c_str());
  }
  httplib::Server server;
  std::thread thread;
  int port = 0;
};

TEST_F(ContentServerTest, ServesTheGamePathsAndPagesWithTheirTypes) {
  start(RD_SERVER_CONTENT);
  struct Case {
    const char* path;
    const char* type;
    const char* holds;
  } cases[] = {
      {"/kestor/api/login.php?os=android&ver=1.0.0&update=0", "text/plain; charset=utf-8", "\n11,"},
      {"/kestor/dl/add_chara.txt", "text/plain; charset=utf-8", "\"add_chara_data\""},
      {"/kestor/dl/add_chara.zip", "application/zip", "add_chara/voice/"},
      {"/kestor/sp/help/", "text/html; charset=utf-8", "<html"},
      {"/kestor/sp/rule/", "text/html; charset=utf-8", "国士無双"},
      {"/kestor/sp/app/review.html", "text/html; charset=utf-8", "<html"},
  };
  for (const Case& c : cases) {
    auto res = get(c.path);
    // A result without a response is false and must not be dereferenced, so this check stops the
    // test first.
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, 200) << c.path;
    EXPECT_EQ(res->get_header_value("Content-Type"), c.type) << c.path;
    EXPECT_NE(res->body.find(c.holds), std::string::npos) << c.path;
  }
}

TEST_F(ContentServerTest, PathsOutOfTheFolderAreRefused) {
  TempDir dir;
  fs::create_directories(dir.file("content/kestor"));
  std::ofstream(dir.file("content/kestor/ok.txt")) << "ok";
  std::ofstream(dir.file("secret.txt")) << "secret";
  fs::create_symlink(dir.file("secret.txt"), dir.file("content/kestor/link.txt"));
  // The link leads to the scratch folder itself, so /up/secret.txt names an existing file through
  // a path without any dots.
  fs::create_directory_symlink(dir.path(), dir.file("content/up"));
  start(dir.file("content"));
  EXPECT_EQ(get("/kestor/ok.txt")->status, 200);
  struct Case {
    const char* path;
    // The spelling alone gives 400, even for /kestor/./ok.txt, which would stay inside;
    // well-formed paths that lead out by a link, name a folder or match nothing give 404.
    int status;
  } cases[] = {
      {"/../secret.txt", 400},         {"/kestor/../../secret.txt", 400}, {"/kestor/%2e%2e/%2e%2e/secret.txt", 400},
      {"/kestor/..%2f..%2fsecret.txt", 400}, {"/kestor/./ok.txt", 400},   {"/kestor\\..\\..\\secret.txt", 400},
      {"/kestor/link.txt", 404},       {"/up/secret.txt", 404},           {"/kestor/", 404},
      {"/kestor", 404},                {"/missing.txt", 404},
  };
  for (const Case& c : cases) {
    auto res = get(c.path);
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, c.status) << c.path;
    EXPECT_EQ(res->body.find("secret"), std::string::npos) << c.path;
  }
}

TEST(ContentServer, ResolveAndTypes) {
  EXPECT_EQ(content_server::contentType("a/b.zip"), "application/zip");
  EXPECT_EQ(content_server::contentType("login.php"), "text/plain; charset=utf-8");
  EXPECT_EQ(content_server::contentType("x.bin"), "application/octet-stream");
  // Both paths are refused for their form: one lacks the leading slash, the other has an empty
  // segment.
  EXPECT_EQ(content_server::resolve("/nowhere", "relative").status, 400);
  EXPECT_EQ(content_server::resolve("/nowhere", "/a//b").status, 400);
}

}  // namespace
