/*
 * Tests the key-value store on a real SQLite file, judging it largely by what is on disk: values
 * are read again after close(), or looked up in the file through committedInt(). The store is a
 * single shared instance; the fixture points it at a new file for each test, and the next access
 * after close() opens the file again. Cases that need a killed writer, other permissions or a
 * private mount run the store in a child process and learn the outcome from its pipe or exit
 * status. Failed writes are checked by their return value, by lastWriteError() and by the old
 * value still being there.
 */
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/user_default.h"
#include "support/child_process.h"
#include "support/committed_value.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class UserDefaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    db_path = dir.file("profile.db");
    ud()->setDatabasePath(db_path);
  }
  void TearDown() override {
    // The store outlives the test, while an observer may capture the test's locals, so it has to
    // go before anything else is written.
    ud()->setWriteObserver(nullptr);
    // Takes the store off the test's file before the dir member is destroyed, which happens after
    // this method.
    ud()->setDatabasePath("");
    eng::setLogQuiet(false);
  }
  static eng::UserDefault* ud() { return eng::UserDefault::getInstance(); }

  std::vector<std::string> filesInDir() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    return names;
  }

  TempDir dir;
  std::string db_path;
};

TEST_F(UserDefaultTest, TypedValuesAndDefaultsSurviveReopening) {
  EXPECT_EQ(ud()->getIntegerForKey("chips"), 0);
  EXPECT_EQ(ud()->getIntegerForKey("chips", 7), 7);
  EXPECT_FALSE(ud()->getBoolForKey("flag"));
  EXPECT_EQ(ud()->getStringForKey("name", "none"), "none");
  // Reading with a default of 7 must not store that 7.
  EXPECT_FALSE(ud()->hasKey("chips"));

  // Quotes, a statement end, a comment mark, a line break and non-ASCII text would break a
  // statement if pasted into it unescaped. The string serves as a value and as a key below.
  const std::string awkward = "it's \"quoted\"; DROP TABLE kv; --\n名前";
  ASSERT_TRUE(ud()->setIntegerForKey("chips", -1500));
  ASSERT_TRUE(ud()->setBoolForKey("flag", true));
  ASSERT_TRUE(ud()->setStringForKey("name", awkward));
  ASSERT_TRUE(ud()->setStringForKey(awkward, "key with quotes"));
  ASSERT_TRUE(ud()->setIntegerForKey("chips", 2147483647));  // overwrite

  ud()->close();  // a restart of the program
  EXPECT_EQ(ud()->getIntegerForKey("chips"), 2147483647);
  EXPECT_TRUE(ud()->getBoolForKey("flag"));
  EXPECT_EQ(ud()->getStringForKey("name"), awkward);
  EXPECT_EQ(ud()->getStringForKey(awkward), "key with quotes");
  EXPECT_TRUE(ud()->hasKey("chips"));
}

TEST_F(UserDefaultTest, BatchCommitsEverythingAtItsEndAndNestedBatchesCommitOnce) {
  ud()->setIntegerForKey("a", 0);
  {
    // A batch lasts as long as its scope. Until the outer one ends, the file still has a = 0 and
    // no b, which committedInt() reports as -1; then all three writes appear together.
    eng::UserDefault::Batch outer;
    ud()->setIntegerForKey("a", 1);
    {
      eng::UserDefault::Batch inner;
      ud()->setIntegerForKey("b", 2);
    }
    EXPECT_EQ(committedInt(db_path, "a"), 0);   // the inner end did not commit
    EXPECT_EQ(committedInt(db_path, "b"), -1);
    EXPECT_EQ(ud()->getIntegerForKey("b"), 2);    // the writer reads its own batch
    ud()->setIntegerForKey("c", 3);
  }
  EXPECT_EQ(committedInt(db_path, "a"), 1);
  EXPECT_EQ(committedInt(db_path, "b"), 2);
  EXPECT_EQ(committedInt(db_path, "c"), 3);
}

TEST_F(UserDefaultTest, UnfinishedBatchOfAKilledWriterLeavesTheOldValues) {
  ud()->setIntegerForKey("p_chip", 100);
  // An SQLite connection must not be carried across fork(), so it is closed first and each process
  // opens its own.
  ud()->close();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    eng::UserDefault::Batch batch;
    ud()->setIntegerForKey("p_chip", 999);
    ud()->setIntegerForKey("p_item_list1", 5);
    char one = 1;
    // The byte tells the parent that both sets have returned, so the kill lands inside the open
    // batch and not before it.
    if (write(ready[1], &one, 1) != 1) _exit(2);
    pause();  // killed here, inside the batch
    _exit(0);
  }
  // Without this the parent would hold a write end itself, and the read below would block forever
  // if the child died early.
  close(ready[1]);
  char got = 0;
  ASSERT_EQ(read(ready[0], &got, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  // Waits until the child is really gone, and its file locks with it, before the parent opens the
  // database.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(ud()->getIntegerForKey("p_chip"), 100);
  EXPECT_FALSE(ud()->hasKey("p_item_list1"));
}

TEST_F(UserDefaultTest, EverySetThatReturnedSurvivesAKill9) {
  ud()->close();
  int pipefd[2];
  ASSERT_EQ(pipe(pipefd), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipefd[0]);
    for (int i = 1;; ++i) {
      // The numbered key is written before "last", so a stored last of 30 implies that k1 to k30
      // were written too.
      ud()->setIntegerForKey("k" + std::to_string(i), i);
      ud()->setIntegerForKey("last", i);
      if (write(pipefd[1], &i, sizeof i) != sizeof i) _exit(2);  // this set has returned
    }
  }
  close(pipefd[1]);
  int last_reported = 0;
  // After 25 reads last_reported is 25. The child may be well ahead by then, which is why the
  // stored value is compared with "at least".
  for (int n = 0; n < 25; ++n) ASSERT_EQ(read(pipefd[0], &last_reported, sizeof last_reported), (ssize_t)sizeof(int));
  kill(child, SIGKILL);  // right after a set returned; the child may be in the middle of the next one
  int status = 0;
  waitpid(child, &status, 0);
  close(pipefd[0]);
  // Shows that the signal ended the child, not its own exit after a failed pipe write.
  ASSERT_TRUE(WIFSIGNALED(status));

  int last = ud()->getIntegerForKey("last");
  EXPECT_GE(last, last_reported);
  for (int i = 1; i <= last_reported; ++i) ASSERT_EQ(ud()->getIntegerForKey("k" + std::to_string(i)), i) << i;
}

TEST_F(UserDefaultTest, DamagedDatabaseIsMovedAsideAndAFreshOneStarts) {
  const std::string garbage = "this is not a database, but it is the player's file";
  {
    std::ofstream out(db_path, std::ios::binary);
    out << garbage << std::string(4096, 'x');
  }
  // The damaged file is met at this read: the caller gets its default, not an error.
  EXPECT_EQ(ud()->getIntegerForKey("p_chip", -1), -1);
  ASSERT_TRUE(ud()->setIntegerForKey("p_chip", 1500));

  std::vector<std::string> names = filesInDir();
  std::string aside;
  for (const auto& n : names) {
    // rfind() with position 0 matches only at the start of the name, so this is a prefix test.
    if (n.rfind("profile.db.corrupt-", 0) == 0) aside = n;
  }
  ASSERT_FALSE(aside.empty()) << "no moved-aside copy";
  // profile.db.corrupt-YYYYMMDD-HHMMSS
  EXPECT_EQ(aside.size(), std::string("profile.db.corrupt-20261223-101500").size());
  std::ifstream in(dir.file(aside), std::ios::binary);
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept.substr(0, garbage.size()), garbage);  // the old bytes, untouched

  ud()->close();
  EXPECT_EQ(ud()->getIntegerForKey("p_chip"), 1500);  // the fresh database is a real one
}

TEST_F(UserDefaultTest, DatabaseWithDamagedPagesIsMovedAside) {
  // 400 values of 200 bytes make about 80 KB, so the bytes overwritten below, 12388 to 15387, lie
  // well inside the file.
  for (int i = 0; i < 400; ++i) ud()->setStringForKey("key" + std::to_string(i), std::string(200, 'v'));
  ud()->close();
  {
    // Scribble over the middle of the file, past the header, so it still opens but fails the check.
    std::fstream f(db_path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(3 * 4096 + 100);
    std::string junk(3000, '\xff');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  // The whole file is set aside, not just the damaged part, so key5 falls back to the default.
  EXPECT_EQ(ud()->getStringForKey("key5", "fresh"), "fresh");
  bool moved = false;
  for (const auto& n : filesInDir()) moved = moved || n.rfind("profile.db.corrupt-", 0) == 0;
  EXPECT_TRUE(moved);
}

TEST_F(UserDefaultTest, WriteObserverSeesKeysInOrder) {
  std::vector<std::string> keys;
  ud()->setWriteObserver([&](const std::string& key) { keys.push_back(key); });
  ud()->setIntegerForKey("b", 1);
  ud()->setBoolForKey("a", true);
  ud()->setStringForKey("c", "x");
  // Neither sorted nor grouped by type: the keys come in the order of the calls.
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(UserDefaultTest, UnusableFolderKeepsValuesInMemoryButReportsEveryWrite) {
  // A path under a regular file can never be created: the profile is kept in memory only.
  { std::ofstream(dir.file("plain-file")) << "x"; }
  ud()->setDatabasePath(dir.file("plain-file/profile.db"));
  // The result tells whether the value reached the disk; the value itself can still be read, as
  // the next check shows.
  EXPECT_FALSE(ud()->setIntegerForKey("p_chip", 10));
  EXPECT_EQ(ud()->getIntegerForKey("p_chip"), 10);
  EXPECT_NE(ud()->lastWriteError().find(dir.file("plain-file")), std::string::npos) << ud()->lastWriteError();
}

// Child exit codes: 0 all as expected, otherwise the first check that failed.
int check(bool ok, int code) { return ok ? 0 : code; }

TEST_F(UserDefaultTest, ReadOnlyFileIsReadButEveryWriteFailsAndSaysWhy) {
  ASSERT_TRUE(ud()->setIntegerForKey("p_chip", 700));
  ud()->close();
  // Another user must be able to enter the folder to reach the file.
  chmod(dir.path().c_str(), 0755);
  // Permission bits do not stop root, hence the other user. The parent sees only the status, so
  // each step has its own code: 2 means that a write to the read-only file was reported as done.
  int status = runAsNobody({dir.path(), db_path}, [&] {
    chmod(db_path.c_str(), 0444);
    ud()->setDatabasePath(db_path);
    if (int bad = check(ud()->getIntegerForKey("p_chip") == 700, 1)) return bad;
    if (int bad = check(!ud()->setIntegerForKey("p_chip", 900), 2)) return bad;
    const std::string& why = ud()->lastWriteError();
    if (int bad = check(why.find(dir.path()) != std::string::npos && why.find("read-only") != std::string::npos, 3))
      return bad;
    eng::UserDefault::Batch batch;
    ud()->setIntegerForKey("a", 1);
    // A destructor cannot return a result, so commit() is called by hand where the outcome
    // matters.
    return check(!batch.commit(), 4);
  });
  ASSERT_NE(status, kChildSkipped);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(committedInt(db_path, "p_chip"), 700);
  EXPECT_EQ(committedInt(db_path, "a"), -1);
}

TEST_F(UserDefaultTest, ReadOnlyFolderFailsEveryWriteUntilItCanBeWrittenAgain) {
  TempDir other;
  const std::string folder = other.file("data");
  const std::string file = folder + "/profile.db";
  fs::create_directory(folder);
  chmod(other.path().c_str(), 0755);
  int status = runAsNobody({folder}, [&] {
    // The folder can be listed and entered, but no file can be created in it.
    chmod(folder.c_str(), 0555);
    ud()->setDatabasePath(file);
    if (int bad = check(!ud()->setIntegerForKey("p_chip", 5), 1)) return bad;  // no file can be made
    if (int bad = check(ud()->getIntegerForKey("p_chip") == 5, 2)) return bad;  // kept in memory
    if (int bad = check(ud()->lastWriteError().find(folder) != std::string::npos, 3)) return bad;
    chmod(folder.c_str(), 0755);  // the player mends the folder: the next write reaches the disk
    if (int bad = check(ud()->setIntegerForKey("p_chip", 6), 4)) return bad;
    ud()->close();
    // An existing file in a folder that turned read-only: its journal cannot be made.
    chmod(folder.c_str(), 0555);
    ud()->setDatabasePath(file);
    if (int bad = check(ud()->getIntegerForKey("p_chip") == 6, 5)) return bad;
    // The file itself is still writable; the write fails because SQLite has to create its journal
    // beside it.
    return check(!ud()->setIntegerForKey("p_chip", 7), 6);
  });
  ASSERT_NE(status, kChildSkipped);
  EXPECT_EQ(status, 0);
  // The refused 7 must not have replaced the 6.
  EXPECT_EQ(committedInt(file, "p_chip"), 6);
}

// Fills the database with a 1 KiB string per key until a write fails; the keys written.
int fillUntilFull(eng::UserDefault* store, int most) {
  const std::string block(1024, 'x');
  for (int i = 0; i < most; ++i)
    if (!store->setStringForKey("block" + std::to_string(i), block)) return i;
  // Returning most means that no write failed, so callers check for a smaller number.
  return most;
}

TEST_F(UserDefaultTest, AFullDiskFailsTheWriteAndABatchKeepsNoneOfItsWrites) {
  ASSERT_TRUE(ud()->setIntegerForKey("p_chip", 700));
  ud()->setPageLimit(8);  // as a disk with room for 32 KiB
  // A file of 32 KiB cannot hold even 32 such blocks beside its own structure, so 1000 is far out
  // of reach.
  const int written = fillUntilFull(ud(), 1000);
  EXPECT_LT(written, 1000);
  EXPECT_NE(ud()->lastWriteError().find("disk is full"), std::string::npos) << ud()->lastWriteError();
  {
    eng::UserDefault::Batch batch;
    EXPECT_TRUE(ud()->setIntegerForKey("p_chip", 900));  // fits
    // 64 KiB is twice the whole limit, so this fails however full the file is.
    EXPECT_FALSE(ud()->setStringForKey("big", std::string(64 * 1024, 'y')));
    // One failed write spoils the batch: the 900 that did fit is dropped as well, and the file
    // keeps 700.
    EXPECT_FALSE(batch.commit());
  }
  EXPECT_EQ(committedInt(db_path, "p_chip"), 700);
  ud()->setPageLimit(0);
  ud()->close();
  EXPECT_TRUE(ud()->setIntegerForKey("p_chip", 950));  // room again: writes work
  EXPECT_EQ(committedInt(db_path, "p_chip"), 950);
}

TEST_F(UserDefaultTest, AFullTmpfsFailsTheWrite) {
  // A real small file system, mounted in a private namespace of a child (needs the privilege for it).
  TempDir mount_point;
  int status = runInChild([&] {
    // The private namespace hides the mount from the rest of the system, and it goes away with the
    // child. Marking the tree private first keeps the mount from spreading back to the parent's
    // namespace.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", mount_point.path().c_str(), "tmpfs", 0, "size=256k") != 0)
      return kChildSkipped;
    ud()->setDatabasePath(mount_point.path() + "/profile.db");
    // 2000 blocks of 1 KiB are nearly eight times the 256 KiB of the mount.
    if (int bad = check(fillUntilFull(ud(), 2000) < 2000, 1)) return bad;
    return check(ud()->lastWriteError().find("disk is full") != std::string::npos, 2);
  });
  if (status == kChildSkipped) GTEST_SKIP() << "no privilege to mount a tmpfs";
  EXPECT_EQ(status, 0);
}

// A second connection, as another program would hold the database.
struct OtherProgram {
  sqlite3* db = nullptr;
  explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &db); }
  // Closing a connection rolls back its open transaction, so leaving the scope also releases the
  // lock.
  ~OtherProgram() { sqlite3_close(db); }
  bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
};

TEST_F(UserDefaultTest, ALockHeldByAnotherProgramFailsTheWriteUntilItIsReleased) {
  ASSERT_TRUE(ud()->setIntegerForKey("p_chip", 700));
  // A short wait makes the refused writes below fail quickly. The setting stays with the shared
  // store, so the end of the test puts it back to 2000.
  ud()->setBusyTimeout(50);
  OtherProgram other(db_path);
  ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
  EXPECT_FALSE(ud()->setIntegerForKey("p_chip", 900));
  EXPECT_NE(ud()->lastWriteError().find("lock"), std::string::npos) << ud()->lastWriteError();
  {
    // The inner scope ends the failed batch before the lock is released, so the later write of 902
    // stands alone.
    eng::UserDefault::Batch batch;
    ud()->setIntegerForKey("p_chip", 901);
    EXPECT_FALSE(batch.commit());
  }
  ASSERT_TRUE(other.exec("COMMIT"));
  EXPECT_TRUE(ud()->setIntegerForKey("p_chip", 902));
  EXPECT_EQ(committedInt(db_path, "p_chip"), 902);
  ud()->setBusyTimeout(2000);
}

TEST_F(UserDefaultTest, AFileThatCouldNotBeReadIsNeverWrittenOver) {
  ASSERT_TRUE(ud()->setIntegerForKey("p_chip", 700));
  // Makes the next read open the file anew, at a time when it is locked.
  ud()->close();
  ud()->setBusyTimeout(50);
  {
    OtherProgram other(db_path);
    // Setting the value to itself makes the transaction a writing one while the stored 700 stays
    // the same.
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE; UPDATE kv SET value = value WHERE key = 'p_chip'"));
    EXPECT_EQ(ud()->getIntegerForKey("p_chip"), 0);  // could not be read: the game starts from memory
  }  // the other program is gone, but what this one holds came from nowhere
  // The lock is gone, yet the write must still fail: a store that began empty could otherwise
  // replace the player's 700 with 5.
  EXPECT_FALSE(ud()->setIntegerForKey("p_chip", 5));
  EXPECT_NE(ud()->lastWriteError().find("kept as it is"), std::string::npos) << ud()->lastWriteError();
  EXPECT_EQ(committedInt(db_path, "p_chip"), 700);
  ud()->setBusyTimeout(2000);
}

TEST_F(UserDefaultTest, WholeNumbersBeyondAnIntAreReadAsTheNearestIntAndExactlyOnRequest) {
  // This first write also sees to it that the kv table exists for the INSERT below.
  ASSERT_TRUE(ud()->setIntegerForKey("seed", 1));
  OtherProgram other(db_path);
  // 1099511627776 is 2 to the 40th, far beyond a 32-bit int, so the plain getter has to clamp it
  // at either end.
  ASSERT_TRUE(other.exec("INSERT INTO kv VALUES ('big', 1099511627776), ('low', -1099511627776), ('text', 'abc')"));
  EXPECT_EQ(ud()->getIntegerForKey("big"), 2147483647);
  // 2147483648 does not fit an int, so the smallest int is written as a subtraction.
  EXPECT_EQ(ud()->getIntegerForKey("low"), -2147483647 - 1);
  long long exact = 0;
  EXPECT_TRUE(ud()->getStoredInteger("big", exact));
  EXPECT_EQ(exact, 1099511627776LL);
  EXPECT_FALSE(ud()->getStoredInteger("text", exact));
  EXPECT_FALSE(ud()->getStoredInteger("absent", exact));
  // The four are seed, big, low and text; asking for "absent" added nothing.
  EXPECT_EQ(ud()->keyCount(), 4);
}

TEST_F(UserDefaultTest, ARestartKeepsTheOldFileAside) {
  ASSERT_TRUE(ud()->setIntegerForKey("p_chip", 700));
  ASSERT_TRUE(ud()->moveAsideAndRestart("reset"));
  EXPECT_EQ(ud()->keyCount(), 0);
  std::string aside;
  // The word passed to moveAsideAndRestart() becomes part of the new file name.
  for (const std::string& name : filesInDir())
    if (name.rfind("profile.db.reset-", 0) == 0) aside = dir.file(name);
  ASSERT_FALSE(aside.empty());
  // The file set aside is still a complete database that can be opened and read.
  EXPECT_EQ(committedInt(aside, "p_chip"), 700);
}

}  // namespace
