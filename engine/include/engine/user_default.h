// User defaults: the typed key/value store (int, bool, string) that holds the player's profile, in one
// SQLite database file in the writable folder. Every set is on disk when it returns (a crash or kill right
// after loses nothing); a Batch scope writes many keys in one transaction. A database that cannot be
// opened or fails its integrity check is moved aside under a dated name and a fresh one is started.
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

  // Writes a value; durable when it returns (inside a Batch: when the Batch ends). False on a failed write.
  bool setIntegerForKey(const std::string& key, int value);
  bool setBoolForKey(const std::string& key, bool value);
  bool setStringForKey(const std::string& key, const std::string& value);

  // Writes every set made during its lifetime in one transaction, committed when it ends.
  // Batches nest; only the outermost one commits.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  // Called after each successful set with its key (tests record the order of writes).
  void setWriteObserver(std::function<void(const std::string& key)> observer);

 private:
  UserDefault() = default;
  ~UserDefault();
  bool ensureOpen();
  bool openAt(const std::string& path);
  void moveAside(const std::string& path, const std::string& why);
  void openInMemory();
  bool exec(const char* sql);
  sqlite3_stmt* lookup(const std::string& key);
  bool store(const std::string& key, const std::function<void(sqlite3_stmt*)>& bind_value);
  void beginBatch();
  void endBatch();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::string path_;  // "" until chosen: then the writable folder's "profile.db"
  int batch_depth_ = 0;
  bool batch_open_ = false;
  std::function<void(const std::string&)> observer_;
};

}  // namespace eng
