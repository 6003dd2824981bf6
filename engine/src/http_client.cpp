/*
 * Runs HTTP GET requests on one worker thread and hands each finished reply to its callback on the
 * main thread. send() queues a request under mutex_, starts the worker if none is running and
 * wakes it. The worker takes the queue, drives all transfers through one libcurl multi handle, and
 * turns every result into a response with either success or an error text. The curl callbacks run
 * on that worker and record in the Transfer why they aborted. shutdown() drops whatever is
 * unfinished without calling back, and a later send() starts a new worker.
 */
#include "engine/http_client.h"

#include <curl/curl.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/main_thread.h"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

// One request on its way: the easy handle, what has arrived so far and the stall watch.
struct Transfer {
  HttpRequest request;
  HttpResponse response;
  CURL* easy = nullptr;
  curl_slist* header_list = nullptr;
  char error_buffer[CURL_ERROR_SIZE] = {};
  double read_timeout = 5.0;
  double deadline = HttpRequest::kDefaultDeadline;
  long long max_body_bytes = HttpRequest::kDefaultMaxBodyBytes;
  bool connected = false;
  bool stalled = false;
  bool past_deadline = false;
  bool too_big = false;
  Clock::time_point started = Clock::now();
  Clock::time_point last_activity = Clock::now();

  // The easy handle goes first because it still refers to the header list.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);  // also writes the cookie jar
    curl_slist_free_all(header_list);
  }
};

// Collects the body up to the cap. With a cap of 10 bytes and 8 received, 2 more are accepted,
// while 4 more abort. Any count other than the one offered makes libcurl fail the transfer.
size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (static_cast<long long>(t->response.body.size() + n) > t->max_body_bytes) {
    t->too_big = true;
    std::vector<unsigned char>().swap(t->response.body);  // the memory goes now, not with the transfer
    return 0;  // aborts the transfer
  }
  t->response.body.insert(t->response.body.end(), data, data + n);
  t->last_activity = Clock::now();
  return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  t->last_activity = Clock::now();
  std::string line(data, n);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (line.rfind("HTTP/", 0) == 0) {
    t->response.headers.clear();  // a new reply (after a redirect or "100 Continue") starts over
    return n;
  }
  // Lines without a colon, such as the blank one ending the headers, are skipped. "Accept: a" is
  // stored as "Accept" and "a"; a header with nothing after the colon gets an empty value.
  size_t colon = line.find(':');
  if (colon == std::string::npos) return n;
  size_t start = line.find_first_not_of(" \t", colon + 1);
  t->response.headers.emplace_back(line.substr(0, colon), start == std::string::npos ? "" : line.substr(start));
  return n;
}

// The connection is up and the request is about to go out: the read time-out counts from here.
int onConnected(void* user, char*, char*, int, int) {
  auto* t = static_cast<Transfer*>(user);
  t->connected = true;
  t->last_activity = Clock::now();
  return CURL_PREREQFUNC_OK;
}

// Watches two limits. The deadline covers the whole transfer from its creation, connecting
// included; the read time-out covers only the silence since the last header or body data, so a
// slow but steady reply passes it.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  std::chrono::duration<double> elapsed = Clock::now() - t->started;
  if (elapsed.count() > t->deadline) {
    t->past_deadline = true;
    return 1;  // aborts the transfer
  }
  if (!t->connected) return 0;  // the connect time-out governs until then
  std::chrono::duration<double> idle = Clock::now() - t->last_activity;
  if (idle.count() <= t->read_timeout) return 0;
  t->stalled = true;
  return 1;  // aborts the transfer
}

// Zero or less becomes 1 ms because libcurl takes 0 as a request for its own default connect
// time-out. 2.5 gives 2500.
long toMillis(double seconds) { return seconds <= 0 ? 1 : static_cast<long>(seconds * 1000.0 + 0.5); }

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

}  // namespace

// Names match without regard to case and the first match wins. A missing header and an empty one
// both give "".
std::string HttpResponse::header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (sameName(key, name)) return value;
  }
  return "";
}

HttpClient* HttpClient::getInstance() {
  static HttpClient instance;
  return &instance;
}

HttpClient::HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() {
  // The worker has to be joined before libcurl's global state is torn down.
  shutdown();
  curl_global_cleanup();
}

void HttpClient::send(HttpRequest request) {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.push_back(std::move(request));
  startWorkerLocked();
  // Cuts the worker's poll short, so the request need not wait for the poll to time out.
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::enableCookies(const std::string& cookie_file) {
  // The default path is fetched before mutex_ is taken, so the file utility's lock is not nested
  // inside this one.
  std::string file = cookie_file.empty() ? FileUtils::getInstance()->getWritablePath() + "cookies.txt" : cookie_file;
  std::lock_guard<std::mutex> lock(mutex_);
  cookie_file_ = file;
  cookies_ = true;
}

void HttpClient::disableCookies() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Applies to transfers set up from now on; those already running keep their cookie settings.
  cookies_ = false;
}

void HttpClient::setTimeoutForConnect(double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  connect_timeout_ = seconds;
}

void HttpClient::setTimeoutForRead(double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  read_timeout_ = seconds;
}

// The caller holds mutex_. The number given to each worker lets shutdown() stop that one without
// stopping its successor: after worker 1 is stopped, worker 2 sees 1 >= 2 as false and runs on.
void HttpClient::startWorkerLocked() {
  if (worker_.joinable()) return;
  CURLM* multi = curl_multi_init();
  multi_ = multi;
  int generation = ++generation_;
  worker_ = std::thread([this, multi, generation] { workerLoop(multi, generation); });
}

void HttpClient::shutdown() {
  std::thread worker;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!worker_.joinable()) return;
    stopped_generation_ = generation_;
    // The worker needs mutex_ to notice the stop, so its handle cannot have been freed while the
    // lock is held here.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    multi_ = nullptr;  // the worker cleans its own handle up on the way out
    worker = std::move(worker_);
    pending_.clear();
  }
  // Joined without the lock, which the worker still has to take to read the stop number. Joining
  // under it would deadlock.
  worker.join();
}

void HttpClient::workerLoop(void* multi_handle, int generation) {
  auto* multi = static_cast<CURLM*>(multi_handle);
  // Cookies live in one store shared by all transfers; the jar file is read once and written after each.
  CURLSH* share = curl_share_init();
  curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  std::string loaded_cookie_file;
  std::vector<std::unique_ptr<Transfer>> active;

  for (;;) {
    std::deque<HttpRequest> fresh;
    bool cookies = false;
    std::string cookie_file;
    double connect_default = 3.0, read_default = 5.0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopped_generation_ >= generation) break;
      // Requests and settings are copied out together, so curl runs without the lock and a changed
      // setting reaches only transfers set up afterwards.
      fresh.swap(pending_);
      cookies = cookies_;
      cookie_file = cookie_file_;
      connect_default = connect_timeout_;
      read_default = read_timeout_;
    }
    for (HttpRequest& request : fresh) {
      // Held by pointer because curl keeps the raw address, which has to stay the same while the
      // vector grows.
      auto t = std::make_unique<Transfer>();
      t->request = std::move(request);
      t->response.tag = t->request.tag;
      t->response.url = t->request.url;
      // A negative value in the request means "use the default"; zero is taken as a real limit.
      t->read_timeout = t->request.read_timeout >= 0 ? t->request.read_timeout : read_default;
      if (t->request.deadline >= 0) t->deadline = t->request.deadline;
      if (t->request.max_body_bytes >= 0) t->max_body_bytes = t->request.max_body_bytes;
      double connect_timeout = t->request.connect_timeout >= 0 ? t->request.connect_timeout : connect_default;
      CURL* e = t->easy = curl_easy_init();
      curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
      curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
      // Stops libcurl from using signals for time-outs, which do not mix well with threads.
      curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(e, CURLOPT_USERAGENT, "riichi-duel/" RD_VERSION);
      curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, toMillis(connect_timeout));
      // A reply that announces its length past the cap is refused before its body comes.
      curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->max_body_bytes));
      curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error_buffer);
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
      curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
      curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
      curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
      curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, onConnected);
      curl_easy_setopt(e, CURLOPT_PREREQDATA, t.get());
      // Without this libcurl does not call the progress function, and neither the deadline nor the
      // read time-out would work.
      curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
      curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
      curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
      curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
      for (const std::string& h : t->request.headers) t->header_list = curl_slist_append(t->header_list, h.c_str());
      if (t->header_list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->header_list);
      if (cookies) {
        curl_easy_setopt(e, CURLOPT_SHARE, share);
        bool first = loaded_cookie_file != cookie_file;
        // An empty name turns the cookie engine on without reading a file. The file is loaded only
        // when its name differs from the last one used, as the shared store already holds its
        // cookies.
        curl_easy_setopt(e, CURLOPT_COOKIEFILE, first ? cookie_file.c_str() : "");
        curl_easy_setopt(e, CURLOPT_COOKIEJAR, cookie_file.c_str());
        loaded_cookie_file = cookie_file;
      }
      curl_multi_add_handle(multi, e);
      active.push_back(std::move(t));
    }

    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* done = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &done);
      // Copied now because the message is no longer valid once the handle is removed from the
      // multi handle.
      CURLcode result = msg->data.result;
      HttpResponse& r = done->response;
      curl_easy_getinfo(done->easy, CURLINFO_RESPONSE_CODE, &r.status_code);
      // CURLE_OK only means a full reply came. A 404 lands here as well, with succeed false and
      // its body kept.
      if (result == CURLE_OK) {
        r.succeed = r.status_code >= 200 && r.status_code < 300;
        if (!r.succeed) r.error = "HTTP status " + std::to_string(r.status_code);
      } else if (done->too_big || result == CURLE_FILESIZE_EXCEEDED) {
        r.error = "reply too large: over " + std::to_string(done->max_body_bytes) + " bytes";
        std::vector<unsigned char>().swap(r.body);
      } else if (done->past_deadline) {
        r.error = "deadline: not complete within " + std::to_string(done->deadline) + " s";
      } else if (done->stalled) {
        r.error = "read time-out: nothing received for " + std::to_string(done->read_timeout) + " s";
      } else {
        r.error = done->error_buffer[0] ? done->error_buffer : curl_easy_strerror(result);
      }
      if (!r.succeed) log("http: %s failed: %s", r.url.c_str(), r.error.c_str());
      curl_multi_remove_handle(multi, done->easy);
      for (auto it = active.begin(); it != active.end(); ++it) {
        if (it->get() != done) continue;
        std::unique_ptr<Transfer> finished = std::move(*it);
        active.erase(it);
        // The callback and response are moved out before the transfer is destroyed. Sharing the
        // response lets the queued function be copied without copying the body.
        auto callback = std::move(finished->request.callback);
        auto response = std::make_shared<HttpResponse>(std::move(finished->response));
        finished.reset();  // cleans the handle up, which writes the cookie jar before the callback runs
        if (callback) runOnMainThread([callback = std::move(callback), response] { callback(*response); });
        break;
      }
    }
    // Short waits while transfers run, so the read time-out is checked often; a send wakes it anyway.
    curl_multi_poll(multi, nullptr, 0, active.empty() ? 1000 : 100, nullptr);
  }

  // Order matters: easy handles leave the multi handle before they are cleaned up, and the share
  // can be freed only once no easy handle uses it.
  for (auto& t : active) curl_multi_remove_handle(multi, t->easy);
  active.clear();
  curl_share_cleanup(share);
  curl_multi_cleanup(multi);
}

}  // namespace eng
