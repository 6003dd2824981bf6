#include "profile/data_folder_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/log.h"

namespace data_folder_lock {
namespace {
int g_fd = -1;

std::string lockPath(const std::string& folder) {
  return folder + (folder.empty() || folder.back() == '/' ? "" : "/") + "riichi-duel.lock";
}

// The process id the owner wrote, or 0 when it is not a running process (another program's lock).
long ownerOf(int fd) {
  char text[32] = {};
  ssize_t n = pread(fd, text, sizeof text - 1, 0);
  long pid = n > 0 ? std::strtol(text, nullptr, 10) : 0;
  return pid > 0 && kill(pid_t(pid), 0) == 0 ? pid : 0;
}
}  // namespace

bool acquire(const std::string& folder, std::string& error) {
  release();
  const std::string path = lockPath(folder);
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder: still shared fairly
  if (fd < 0) {
    eng::log("cannot make the lock file %s (%s); the folder is used unlocked", path.c_str(), std::strerror(errno));
    return true;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    long owner = ownerOf(fd);
    error = "another copy of the game" + (owner > 0 ? " (process " + std::to_string(owner) + ")" : std::string()) +
            " is using the data folder " + folder + "; close it first, or give this one another --data folder";
    close(fd);
    return false;
  }
  // The lock is ours: a previous owner is gone (its id may still be in the file). Write ours.
  std::string pid = std::to_string(long(getpid())) + "\n";
  if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size()))
    eng::log("cannot write the process id into %s", path.c_str());
  g_fd = fd;
  return true;
}

void release() {
  if (g_fd < 0) return;
  close(g_fd);  // drops the lock
  g_fd = -1;
}

}  // namespace data_folder_lock
