// One copy of the game per data folder: the lock is held for the life of the process, a second
// taker is refused with the owner's process id, and the file of a copy that died is taken over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/log.h"
#include "profile/data_folder_lock.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DataFolderLockTest, ASecondTakerIsRefusedWithTheOwnersProcessIdUntilTheOwnerLetsGo) {
  eng::setLogQuiet(true);
  TempDir dir;
  std::string error;
  ASSERT_TRUE(data_folder_lock::acquire(dir.path(), error));
  EXPECT_EQ(readAll(dir.file("riichi-duel.lock")), std::to_string(getpid()) + "\n");
  const std::string owner = "(process " + std::to_string(getpid()) + ")";
  EXPECT_EQ(runInChild([&] {
              std::string why;
              if (data_folder_lock::acquire(dir.path(), why)) return 1;
              return why.find(owner) != std::string::npos && why.find(dir.path()) != std::string::npos ? 0 : 2;
            }),
            0);
  data_folder_lock::release();
  EXPECT_EQ(runInChild([&] {
              std::string why;
              return data_folder_lock::acquire(dir.path(), why) ? 0 : 1;
            }),
            0);
}

TEST(DataFolderLockTest, TheFileOfACopyThatDiedIsTakenOver) {
  eng::setLogQuiet(true);
  TempDir dir;
  // A killed copy leaves its file with its id, but the kernel has dropped its lock.
  pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  std::ofstream(dir.file("riichi-duel.lock")) << dead << "\n";
  std::string error;
  EXPECT_TRUE(data_folder_lock::acquire(dir.path(), error)) << error;
  EXPECT_EQ(readAll(dir.file("riichi-duel.lock")), std::to_string(getpid()) + "\n");
  data_folder_lock::release();
}

}  // namespace
