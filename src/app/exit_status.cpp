/*
 * Flushes standard output, then asks save_status about failed saves, reporting each trouble on
 * standard error; a zero status becomes 1, a non-zero one is kept.
 */
#include "app/exit_status.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "profile/save_status.h"

namespace rd {

int exitStatus(int status) {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "riichi-duel: cannot write the output: %s\n", errno ? std::strerror(errno) : "write error");
    if (status == 0) status = 1;
  }
  if (save_status::anyFailed()) {
    std::fprintf(stderr, "riichi-duel: %s\n", save_status::firstFailure().c_str());
    if (status == 0) status = 1;
  }
  return status;
}

}  // namespace rd
