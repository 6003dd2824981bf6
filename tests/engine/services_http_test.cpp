/*
 * Runs the HTTP client against a real httplib server that the fixture starts on a loopback port in
 * a second thread. A request goes out through send(), its reply comes back as a callback on the
 * main-thread queue, and the test itself drains that queue, often through fetch(), so callbacks
 * run on the test's own thread. Handlers that stall wait on the released flag, which tear-down
 * sets before it stops the server. The client is one instance shared by the tests, so tear-down
 * also shuts it down and turns its cookies off.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/http_client.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// Waits for a released flag without holding the server up for long when the test ends.
void holdUntil(const std::atomic<bool>& released) {
  // 500 sleeps of 10 ms cap the wait at about five seconds, so a handler returns even if the flag
  // is never set.
  for (int i = 0; i < 500 && !released; ++i) std::this_thread::sleep_for(10ms);
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    // The queue is global: a callback left in it by earlier code would run at this test's first
    // drain.
    eng::clearMainThreadQueue();
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Game", "riichi");
      res.set_content("hello body", "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("nope", "text/plain");
    });
    server.Get("/echo-header", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("X-Token"), "text/plain");
    });
    server.Get("/set-cookie", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Set-Cookie", "session=abc123; Path=/");
      res.set_content("ok", "text/plain");
    });
    server.Get("/echo-cookie", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Cookie"), "text/plain");
    });
    server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      // Counted before the wait, so a test can tell that its request has reached the server and is
      // being held there.
      stalled_requests++;
      holdUntil(released);
      res.set_content("late", "text/plain");
    });
    server.Get("/stall-body", [this](const httplib::Request&, httplib::Response& res) {
      // The chunked reply sends its headers and four bytes first and only then stalls, which puts
      // the silence inside the body.
      res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
        sink.write("part", 4);
        holdUntil(released);
        sink.done();
        return true;
      });
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(10000, 'x'), "application/octet-stream");
    });
    server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // No length announced: the cap must catch the bytes as they come.
      res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        // The offset is the number of bytes sent so far: 20 calls of 500 bytes reach 10000, and
        // the next call ends the reply. Under a cap of 1000 the third part is the first one too
        // many.
        if (offset >= 10000) {
          sink.done();
          return true;
        }
        std::string part(500, 'y');
        sink.write(part.data(), part.size());
        return true;
      });
    });
    server.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
      // One byte a second, never idle long enough for the read time-out.
      res.set_chunked_content_provider("application/octet-stream", [this](size_t offset, httplib::DataSink& sink) {
        // Ends after 30 bytes, about 30 seconds, or within about a second of the release, so that
        // tear-down need not wait for the whole reply.
        if (released || offset >= 30) {
          sink.done();
          return true;
        }
        sink.write("z", 1);
        std::this_thread::sleep_for(1s);
        return true;
      });
    });
    // The system picks a free port. Binding here, before the thread starts, makes the number known
    // to url().
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // Listening blocks until stop(), so it needs its own thread; the loop after it holds the test
    // back until the server runs.
    server_thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }

  void TearDown() override {
    // Must come first: a handler still waiting on the flag would hold up the join below.
    released = true;
    client()->shutdown();
    client()->disableCookies();
    server.stop();
    server_thread.join();
    // Queued callbacks may refer to locals of the finished test, so they are dropped, not run.
    eng::clearMainThreadQueue();
    eng::setLogQuiet(false);
  }

  static eng::HttpClient* client() { return eng::HttpClient::getInstance(); }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Sends and steps frames (draining the main-thread queue) until the reply is handed over.
  eng::HttpResponse fetch(eng::HttpRequest request) {
    std::optional<eng::HttpResponse> got;
    std::thread::id delivered_on;
    // Replaces any callback the caller has set. The request is a by-value parameter, so the
    // caller's own copy stays as it was.
    request.callback = [&](const eng::HttpResponse& r) {
      got = r;
      delivered_on = std::this_thread::get_id();
    };
    client()->send(std::move(request));
    // A guard against a hang, not a timing check: any sane reply comes far sooner.
    for (int frame = 0; frame < 3000 && !got; ++frame) {
      std::this_thread::sleep_for(5ms);
      eng::drainMainThreadQueue();
    }
    EXPECT_TRUE(got.has_value()) << "no reply was handed over";
    // An id that was never assigned equals no running thread, so this check fails too when no
    // reply came.
    EXPECT_EQ(delivered_on, std::this_thread::get_id());
    // After a missing reply the caller gets a default response, and its own checks can still run.
    return got.value_or(eng::HttpResponse{});
  }

  eng::HttpResponse fetch(const std::string& path) {
    eng::HttpRequest request;
    request.url = url(path);
    return fetch(std::move(request));
  }

  httplib::Server server;
  std::thread server_thread;
  int port = 0;
  std::atomic<bool> released{false};
  std::atomic<int> stalled_requests{0};
};

TEST_F(HttpClientTest, StatusBodyHeadersAndTag) {
  eng::HttpRequest request;
  request.url = url("/hello");
  request.tag = "login";
  eng::HttpResponse r = fetch(request);
  EXPECT_TRUE(r.succeed) << r.error;
  EXPECT_EQ(r.status_code, 200);
  EXPECT_EQ(r.bodyText(), "hello body");
  // The server sent "X-Game"; the lookup must ignore case.
  EXPECT_EQ(r.header("x-game"), "riichi");
  EXPECT_EQ(r.tag, "login");
  EXPECT_TRUE(r.error.empty());

  eng::HttpResponse missing = fetch("/missing");
  // A status of 404 counts as a failure, yet the status and body are still handed over.
  EXPECT_FALSE(missing.succeed);
  EXPECT_EQ(missing.status_code, 404);
  EXPECT_EQ(missing.bodyText(), "nope");
  EXPECT_NE(missing.error.find("404"), std::string::npos);
}

TEST_F(HttpClientTest, RequestHeadersAreSent) {
  eng::HttpRequest request;
  request.url = url("/echo-header");
  request.headers = {"X-Token: t-42"};
  EXPECT_EQ(fetch(request).bodyText(), "t-42");
}

TEST_F(HttpClientTest, CookiesAreSentBackAndKeptInTheJarAcrossRestarts) {
  TempDir dir;
  const std::string jar = dir.file("cookies.txt");
  EXPECT_EQ(fetch("/set-cookie").status_code, 200);
  EXPECT_EQ(fetch("/echo-cookie").bodyText(), "");  // no jar yet: nothing kept

  client()->enableCookies(jar);
  fetch("/set-cookie");
  EXPECT_EQ(fetch("/echo-cookie").bodyText(), "session=abc123");

  // The file is read only after the shutdown, by which time the jar must have been saved. The
  // cookie has no expiry date and is expected in the file all the same.
  client()->shutdown();  // as at the end of the program
  std::ifstream in(jar);
  std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(saved.find("abc123"), std::string::npos);
  EXPECT_EQ(fetch("/echo-cookie").bodyText(), "session=abc123");  // read back from the file
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreFetched) {
  eng::HttpRequest request;
  // The refusal comes back through the callback like a reply, so fetch() works for it unchanged.
  request.url = "file:///etc/hostname";
  eng::HttpResponse r = fetch(request);
  EXPECT_FALSE(r.succeed);
  EXPECT_TRUE(r.body.empty());
  EXPECT_FALSE(r.error.empty());
}

// A server that has stopped answering ends the request with an error: before the reply starts and in
// the middle of the body.
TEST_F(HttpClientTest, ReadTimeOutEndsAStalledRequest) {
  for (const char* path : {"/stall", "/stall-body"}) {
    eng::HttpRequest request;
    request.url = url(path);
    // Far below the five seconds a handler may hold on, so the time-out ends the request and not
    // the late reply.
    request.read_timeout = 0.3;
    eng::HttpResponse r = fetch(request);
    EXPECT_FALSE(r.succeed) << path;
    EXPECT_NE(r.error.find("time-out"), std::string::npos) << path << ": " << r.error;
  }
}

TEST_F(HttpClientTest, AReplyOverItsCapIsAnErrorWithoutItsBytes) {
  for (const char* path : {"/big", "/big-chunked"}) {
    eng::HttpRequest request;
    request.url = url(path);
    request.max_body_bytes = 1000;
    eng::HttpResponse r = fetch(request);
    EXPECT_FALSE(r.succeed) << path;
    EXPECT_NE(r.error.find("too large"), std::string::npos) << path << ": " << r.error;
    EXPECT_TRUE(r.body.empty()) << path;
    // Zero capacity shows that the memory was given back; a body that was merely cleared could
    // still hold it.
    EXPECT_EQ(r.body.capacity(), 0u) << path;
  }
  // Under its cap the same reply arrives whole.
  eng::HttpRequest request;
  request.url = url("/big-chunked");
  // The cap is inclusive: exactly 10000 bytes pass under a cap of 10000.
  request.max_body_bytes = 10000;
  eng::HttpResponse r = fetch(request);
  EXPECT_TRUE(r.succeed) << r.error;
  EXPECT_EQ(r.body.size(), 10000u);
}

TEST_F(HttpClientTest, TheDeadlineEndsAReplyThatTricklesIn) {
  eng::HttpRequest request;
  request.url = url("/trickle");
  request.read_timeout = 5;  // each byte comes well within it
  // Falls between the second and third byte, while the whole reply would take about 30 seconds.
  request.deadline = 1.5;
  eng::HttpResponse r = fetch(request);
  EXPECT_FALSE(r.succeed);
  EXPECT_NE(r.error.find("deadline"), std::string::npos) << r.error;
}

// A listening socket whose accept queue is full: new connections are never completed.
class FullListener {
 public:
  FullListener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // On failure full_ stays false, and the test that uses the listener skips itself.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || listen(fd_, 0) != 0) return;
    // Port 0 was bound, so the number the system chose has to be read back.
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Nothing calls accept(), so completed connections pile up. Each non-blocking connect gets 300
    // ms to become writable; if the first does and the second does not, one filler is kept and the
    // queue counts as full.
    for (int i = 0; i < 8 && !full_; ++i) {
      int c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
      pollfd p{c, POLLOUT, 0};
      if (poll(&p, 1, 300) == 1) {
        fillers_.push_back(c);  // completed: it occupies the queue
      } else {
        full_ = true;  // this one hangs: the queue is full
        close(c);
      }
    }
  }
  ~FullListener() {
    // The fillers stay open for the listener's whole life, since they are what occupies the queue.
    for (int c : fillers_) close(c);
    if (fd_ >= 0) close(fd_);
  }
  bool full() const { return full_; }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
  bool full_ = false;
  std::vector<int> fillers_;
};

TEST_F(HttpClientTest, ConnectTimeOutEndsAConnectionThatIsNeverAccepted) {
  FullListener listener;
  if (!listener.full()) GTEST_SKIP() << "this system completes every loopback connection";
  eng::HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(listener.port()) + "/";
  request.connect_timeout = 0.3;
  eng::HttpResponse r = fetch(request);
  EXPECT_FALSE(r.succeed);
  // Status 0 stands for a request that never got a reply.
  EXPECT_EQ(r.status_code, 0);
  EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpClientTest, ShutdownAbortsTransfersInFlightAndDropsTheirReplies) {
  bool called = false;
  eng::HttpRequest request;
  request.url = url("/stall");
  request.callback = [&](const eng::HttpResponse&) { called = true; };
  client()->send(request);
  // Waits up to about five seconds for the handler to start, so that the shutdown hits a transfer
  // really in flight.
  for (int i = 0; i < 1000 && stalled_requests == 0; ++i) std::this_thread::sleep_for(5ms);
  ASSERT_EQ(stalled_requests, 1);
  client()->shutdown();  // returns although the server still holds the request
  // Would run the callback if the shutdown had left it in the queue.
  eng::drainMainThreadQueue();
  EXPECT_FALSE(called);
  EXPECT_EQ(fetch("/hello").status_code, 200);  // the client starts again on the next request
}

TEST_F(HttpClientTest, ManyRequestsAtOnceAllComeBack) {
  int replies = 0;
  for (int i = 0; i < 12; ++i) {
    eng::HttpRequest request;
    request.url = url("/echo-header");
    request.headers = {"X-Token: " + std::to_string(i)};
    request.tag = std::to_string(i);
    request.callback = [&](const eng::HttpResponse& r) {
      // The server echoes the number sent in the header, so request 7 must come back with body "7"
      // and tag "7". A mix-up between parallel transfers would show here, whatever order the
      // replies take.
      EXPECT_EQ(r.bodyText(), r.tag);
      ++replies;
    };
    client()->send(request);
  }
  for (int frame = 0; frame < 3000 && replies < 12; ++frame) {
    std::this_thread::sleep_for(5ms);
    eng::drainMainThreadQueue();
  }
  EXPECT_EQ(replies, 12);
}

}  // namespace
