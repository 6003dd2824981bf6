// The HTTP client: GET requests with headers, connect and read time-outs, an overall deadline, a cap
// on the reply's size and a persisted cookie jar.
// Transfers run on one worker thread; each reply is handed to its callback on the main thread
// (through runOnMainThread), so callbacks may touch game state freely.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace eng {

struct HttpResponse;

// One GET request. A time-out or limit below zero means the default.
struct HttpRequest {
  static constexpr double kDefaultDeadline = 60;                       // seconds
  static constexpr long long kDefaultMaxBodyBytes = 64LL * 1024 * 1024;  // 64 MiB

  std::string url;                   // http:// or https:// only
  std::vector<std::string> headers;  // extra request headers, "Name: value"
  std::string tag;                   // handed back in the response
  double connect_timeout = -1;       // seconds to establish the connection (default 3)
  double read_timeout = -1;          // seconds without a received byte before giving up (default 5)
  double deadline = -1;              // seconds for the whole transfer, however it trickles (default 60)
  long long max_body_bytes = -1;     // a longer reply is an error and its bytes are freed (default 64 MiB)
  std::function<void(const HttpResponse&)> callback;  // runs on the main thread
};

// What came back (or why nothing did).
struct HttpResponse {
  std::string tag;                    // the request's tag
  std::string url;                    // the request's URL
  bool succeed = false;               // a complete reply with a 2xx status
  long status_code = 0;               // HTTP status; 0 when no reply arrived
  std::vector<unsigned char> body;    // the reply's body bytes
  std::vector<std::pair<std::string, std::string>> headers;  // reply headers in arrival order
  std::string error;                  // empty when succeed; otherwise what went wrong

  // Value of the first header with this name (any case); "" when absent.
  std::string header(const std::string& name) const;
  // The body as text.
  std::string bodyText() const { return std::string(body.begin(), body.end()); }
};

class HttpClient {
 public:
  // The one instance.
  static HttpClient* getInstance();

  // Queues the request; safe from any thread. Its callback runs later on the main thread.
  void send(HttpRequest request);

  // Keeps cookies from now on in this file (""= writable folder + "cookies.txt"): cookies are sent
  // back on later requests and survive restarts.
  void enableCookies(const std::string& cookie_file = "");
  // Stops sending and keeping cookies (the file stays).
  void disableCookies();

  // Defaults for requests that leave their time-outs unset (seconds).
  void setTimeoutForConnect(double seconds);
  void setTimeoutForRead(double seconds);

  // Aborts every transfer and stops the worker; undelivered replies are dropped. Call before exit;
  // a later send starts the worker again.
  void shutdown();

  ~HttpClient();

 private:
  HttpClient();
  void startWorkerLocked();
  void workerLoop(void* multi, int generation);

  std::mutex mutex_;
  std::deque<HttpRequest> pending_;
  std::thread worker_;
  int generation_ = 0;          // counts worker starts
  int stopped_generation_ = 0;  // workers up to this one must stop
  void* multi_ = nullptr;       // CURLM* of the running worker, for waking it
  std::string cookie_file_;
  bool cookies_ = false;
  double connect_timeout_ = 3.0;
  double read_timeout_ = 5.0;
};

}  // namespace eng
