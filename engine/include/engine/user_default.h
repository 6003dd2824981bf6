// User defaults: the typed key/value store (int, bool, string) that holds the player's profile, in one
// SQLite database file in the writable folder. Every set is on disk when it returns (a crash or kill right
// after loses nothing); a Batch scope writes many keys in one transaction. A database that cannot be
// opened or fails its integrity check is moved aside under a dated name and a fresh one is started.
// A write that cannot be made (read-only file or folder, full disk, a lock held by another program) is
// never silent: the set answers false and lastWriteError() says where and why. A file that exists but
// cannot be read is never written over: the values live in memory until the program ends.
// Main thread only.
#pragma once

#include <functional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class UserDefault {
 public:
  // The one instance; the database is opened on first use.
  static UserDefault* getInstance();

  // Uses this database file from now on (closes the open one); "" = writable folder + "profile.db".
  void setDatabasePath(const std::string& path);
  // The file in use (or to be used on first access).
  std::string getDatabasePath() const;
  // Closes the database; the next access opens it again (a restart, for tests).
  void close();

  // Reads a value; the default when the key is absent.
  int getIntegerForKey(const std::string& key, int default_value = 0);
  bool getBoolForKey(const std::string& key, bool default_value = false);
  std::string getStringForKey(const std::string& key, const std::string& default_value = "");
  // True when the key holds a value.
  bool hasKey(const std::string& key);
  // The stored value when it is a whole number (64-bit, as stored); false when absent or of another kind.
  bool getStoredInteger(const std::string& key, long long& out);
  // Number of keys stored.
  int keyCount();
  // Moves the file in use aside as path + "." + tag + "-" + date and starts an empty one at the same
  // place (a fresh start that keeps the old data). False when it could not be moved (logged).
  bool moveAsideAndRestart(const std::string& tag);

  // Writes a value; durable when it returns (inside a Batch: when the Batch ends). False on a failed write.
  bool setIntegerForKey(const std::string& key, int value);
  bool setBoolForKey(const std::string& key, bool value);
  bool setStringForKey(const std::string& key, const std::string& value);

  // Writes every set made during its lifetime in one transaction, committed when it ends; when any of
  // its sets fails, none of them is kept. Batches nest; only the outermost one commits.
  class Batch {
   public:
    Batch();
    ~Batch();
    // Ends the batch now (the outermost commits); true when every set in it is (or will be) on disk.
    bool commit();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    bool open_ = true;
    bool ok_ = true;
  };

  // Why the last failed write failed ("the profile in FOLDER cannot be saved: REASON"); "" when none has.
  const std::string& lastWriteError() const { return write_error_; }
  // Forgets the last write error (tests).
  void clearWriteError() { write_error_.clear(); }
  // Caps the database at this many pages of 4 KiB, as a full disk would (0 = no cap; tests).
  void setPageLimit(int pages);
  // Milliseconds a write waits for another program's lock before it fails (default 2000).
  void setBusyTimeout(int ms);

  // Called after each successful set with its key (tests record the order of writes).
  void setWriteObserver(std::function<void(const std::string& key)> observer);

 private:
  UserDefault() = default;
  ~UserDefault();
  bool ensureOpen();
  bool openAt(const std::string& path, std::string* reason = nullptr);
  bool moveAside(const std::string& path, const std::string& why, const char* tag);
  void applyPageLimit();
  void openInMemory();
  bool exec(const char* sql);
  sqlite3_stmt* lookup(const std::string& key);
  bool store(const std::string& key, const std::function<void(sqlite3_stmt*)>& bind_value);
  bool failWrite(const std::string& why);
  bool failWrite(int rc);
  void retryFile();
  bool beginBatch();
  bool endBatch();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::string path_;  // "" until chosen: then the writable folder's "profile.db"
  int batch_depth_ = 0;
  bool batch_open_ = false;    // the outermost batch's transaction is open
  bool batch_failed_ = false;  // a set in the open batch failed: the batch is rolled back
  bool in_memory_ = false;     // the file could not be used; values live in memory only
  bool file_unread_ = false;   // ...and it exists: it is never written over
  std::string memory_why_;     // why the file could not be used
  std::string write_error_;
  int page_limit_ = 0;
  int busy_ms_ = 2000;
  std::function<void(const std::string&)> observer_;
};

}  // namespace eng
