/*
 * Hands addresses to an opener program and asks another program for the pictures folder, both run
 * as child processes. The share dialogs build a percent-encoded page address and go through
 * openURL, which checks the scheme, picks the opener and starts it. The opener's name and the list
 * of unfinished children are shared state under one mutex. getOpener lets go of that mutex before
 * runWithArgument takes it, because a std::mutex must not be locked twice by one thread.
 */
#include "platform/native_launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"

extern char** environ;

namespace {

// Guards g_opener and g_running. runWithArgument holds it through its whole wait, so another
// openURL or setOpener can block for about half a second.
std::mutex g_mutex;
std::string g_opener;                // "" = from the environment, else "xdg-open"
std::vector<pid_t> g_running;        // openers that had not finished when we stopped waiting

bool hasScheme(const std::string& url, const char* scheme) {
  size_t n = std::char_traits<char>::length(scheme);
  if (url.size() <= n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  }
  return true;
}

// Collects openers that have finished since, so none stays a zombie for long.
void reapFinished() {
  for (size_t i = 0; i < g_running.size();) {
    int status = 0;
    pid_t r = ::waitpid(g_running[i], &status, WNOHANG);
    // With WNOHANG, 0 means the child is still running. Its own id (now collected) or -1 (nothing
    // to wait for) both end the entry.
    if (r == 0) {
      ++i;
    } else {
      // The index stays put, since erase moves the next entry into this place.
      g_running.erase(g_running.begin() + static_cast<long>(i));
    }
  }
}

// Starts program with one argument, no shell. True when it started and did not report failure: it
// either exited with 0 or is still running (a browser started in the foreground) after a short wait.
bool runWithArgument(const std::string& program, const std::string& argument) {
  std::lock_guard<std::mutex> lock(g_mutex);
  reapFinished();
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
  pid_t pid = 0;
  // Looks the program up in PATH and returns the error number itself instead of setting errno.
  int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    eng::log("opener %s could not be started", program.c_str());
    return false;
  }
  // Polls at most 50 times, 10 ms apart, so a quick failure is still reported to the caller.
  for (int waited_ms = 0; waited_ms < 500; waited_ms += 10) {
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      // The exit code has a meaning only after a normal exit, so WIFEXITED comes first; an opener
      // killed by a signal counts as failed.
      bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      if (!ok) eng::log("opener %s failed (status %d)", program.c_str(), status);
      return ok;
    }
    if (r < 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Remembered so that a later call can collect it in reapFinished.
  g_running.push_back(pid);
  return true;
}

// Runs program and returns the first line it prints; "" when it cannot be run.
std::string firstLineOf(const char* program, const char* argument) {
  int fds[2];
  if (::pipe(fds) != 0) return "";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, stdout becomes the pipe's write end, then both original descriptors are closed.
  // The parent closes its own write end too, or the read loop would never see the end of the
  // output.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<char*> argv = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  std::string out;
  // Reads to the end before waiting: a child blocked on a full pipe would never exit if the wait
  // came first.
  if (rc == 0) {
    char buf[512];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Output of a program that failed is dropped, so the caller sees "" just as when it could not
    // be started.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
  }
  ::close(fds[0]);
  size_t end = out.find('\n');
  if (end != std::string::npos) out.resize(end);
  return out;
}

bool openSharePage(const char* service, const std::string& page, const std::string& image) {
  if (!image.empty()) eng::log("share: the picture %s stays in the pictures folder", image.c_str());
  bool ok = NativeLauncher::openURL(page);
  if (!ok) eng::log("share: the %s page could not be opened", service);
  return ok;
}

}  // namespace

std::string NativeLauncher::getVersionNo() { return RD_VERSION; }

void NativeLauncher::setOpener(const std::string& program) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_opener = program;
}

std::string NativeLauncher::getOpener() {
  {
    // The inner block ends the lock before the environment is read. A variable that is set but
    // empty counts as unset.
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_opener.empty()) return g_opener;
  }
  const char* env = std::getenv("RIICHI_DUEL_OPENER");
  return env && env[0] ? env : "xdg-open";
}

bool NativeLauncher::openURL(const std::string& url) {
  // Checked before any process starts. An accepted address begins with its scheme, so the opener
  // cannot take it for an option.
  if (!hasScheme(url, "http://") && !hasScheme(url, "https://") && !hasScheme(url, "mailto:")) {
    eng::log("openURL: refused \"%s\" (only http, https and mailto addresses are opened)", url.c_str());
    return false;
  }
  return runWithArgument(getOpener(), url);
}

std::string NativeLauncher::urlEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The bytes must be unsigned: a negative char would give a wrong index into hex and is not
  // allowed for isalnum. A space (0x20) becomes "%20", and the two UTF-8 bytes C3 A9 become
  // "%C3%A9".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Text and link are encoded separately, so an "&" inside either becomes "%26" and does not start a
// new parameter.
bool NativeLauncher::openTweetDialog(const std::string& text, const std::string& image, const std::string& url) {
  return openSharePage("tweet",
                       "https://twitter.com/intent/tweet?text=" + urlEncode(text) + "&url=" + urlEncode(url), image);
}

bool NativeLauncher::openFacebookDialog(const std::string& text, const std::string& image, const std::string& url) {
  return openSharePage("facebook",
                       "https://www.facebook.com/sharer/sharer.php?u=" + urlEncode(url) + "&quote=" + urlEncode(text),
                       image);
}

std::string NativeLauncher::getExternalStorage() {
  const char* home = std::getenv("HOME");
  std::string dir = firstLineOf("xdg-user-dir", "PICTURES");
  // xdg-user-dir answers the home folder itself when no pictures folder is configured.
  std::string home_dir = home ? home : "";
  while (home_dir.size() > 1 && home_dir.back() == '/') home_dir.pop_back();
  // No answer, a relative path or the home folder itself leads to Pictures under HOME. Trailing
  // slashes were cut above so that a HOME of "/home/a/" still equals the answer "/home/a".
  if (dir.empty() || dir[0] != '/' || dir == home_dir) {
    dir = home_dir.empty() ? "" : home_dir + "/Pictures";
  }
  // Reached with an empty dir only when HOME is unset or empty; the game's writable folder serves
  // then. The size check keeps a plain "/" whole.
  if (dir.empty()) {
    dir = eng::FileUtils::getInstance()->getWritablePath();
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  }
  eng::FileUtils::getInstance()->createDirectory(dir);
  return dir;
}
