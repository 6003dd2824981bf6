// Nothing the player earned is lost to a kill: a copy of the game plays and saves while it is killed
// (SIGKILL) at moments of its start, its hands and its saves; after each kill the profile opens, passes
// its integrity check, and no count of hands, wins or collected yaku has gone back. The next copy takes
// over the dead one's lock file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <random>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

struct Counts {
  bool exists = false;
  std::string check;  // the integrity check's answer
  int played = 0, won = 0, yaku = 0, undated = 0;
};

int valueOf(sqlite3* db, const std::string& key) {
  sqlite3_stmt* st = nullptr;
  int v = 0;
  if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int(st, 0);
  }
  sqlite3_finalize(st);
  return v;
}

// Reads the profile as the next start of the game would: a writer, so that the journal a killed
// copy left behind is rolled back first.
Counts readProfile(const std::string& path) {
  Counts c;
  if (access(path.c_str(), F_OK) != 0) return c;
  c.exists = true;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    c.check = "cannot open";
    sqlite3_close(db);
    return c;
  }
  sqlite3_busy_timeout(db, 5000);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    c.check = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  c.played = valueOf(db, "taikyoku_num");
  c.won = valueOf(db, "all_win_num");
  for (int j = 1; j <= 45; j++) {
    if (valueOf(db, "yaku_collection_list" + std::to_string(j)) != 1) continue;
    c.yaku++;
    if (valueOf(db, "yaku_collection_year_list" + std::to_string(j)) < 2000) c.undated++;
  }
  sqlite3_close(db);
  return c;
}

// Starts the game playing hands into `data`, its output thrown away; the child's process id.
pid_t startPlaying(const std::string& data, int seed) {
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    const std::string bin = gameBinary(), s = std::to_string(seed);
    execl(bin.c_str(), bin.c_str(), "--autoplay", "100000", "--seed", s.c_str(), "--runs", "--data", data.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

TEST(DurabilityTest, KillsAtRandomMomentsNeverLoseOrDamageWhatWasSaved) {
  TempDir dir;
  const std::string data = dir.file("data"), db = data + "/profile.db";
  std::mt19937 moments(18);  // the same moments every run; what happens at them varies with load
  std::uniform_int_distribution<int> wait_ms(5, 400);
  Counts last;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    pid_t pid = startPlaying(data, round);
    ASSERT_GT(pid, 0);
    usleep(useconds_t(wait_ms(moments)) * 1000);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Killed while playing: never stopped by the lock file the previous copy left.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exited by itself with " << WEXITSTATUS(status);
    Counts now = readProfile(db);
    if (!now.exists) continue;  // killed before its first save
    EXPECT_EQ(now.check, "ok");
    EXPECT_GE(now.played, last.played);
    EXPECT_GE(now.won, last.won);
    EXPECT_GE(now.yaku, last.yaku);
    EXPECT_LE(now.won, now.played);
    EXPECT_EQ(now.undated, 0);  // a yaku is never collected without its date
    last = now;
  }
  // A copy that is left to finish records its hands on top of all that was saved.
  RunResult r = runCommand(gameBinary() + " --autoplay 3 --seed 99 --data " + data + " 2>&1");
  ASSERT_EQ(r.status, 0) << r.output;
  Counts end = readProfile(db);
  EXPECT_EQ(end.check, "ok");
  EXPECT_EQ(end.played, last.played + 3);
}

}  // namespace
