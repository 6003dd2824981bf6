// Runs a piece of a test in a forked child: to survive what it does to the process (a kill, a mount
// namespace) or to run it as the unprivileged user "nobody" when the tests run as root (root ignores
// file permissions, so a read-only file is only read-only to someone else).
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

constexpr int kChildSkipped = 77;  // the child could not set itself up (no privilege for it)

// The child's exit status, or -1 when it did not exit by itself.
inline int runInChild(const std::function<int()>& body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// As runInChild, but as "nobody" when run as root; `owned` paths are given to nobody first.
inline int runAsNobody(const std::vector<std::string>& owned, const std::function<int()>& body) {
  if (geteuid() == 0)
    for (const std::string& path : owned)
      if (chown(path.c_str(), 65534, 65534) != 0) return -1;
  return runInChild([&] {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) return kChildSkipped;
    return body();
  });
}
