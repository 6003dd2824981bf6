/*
 * Keeps settings as key and value rows in one SQLite table. Nothing is opened until the first
 * read, write or batch calls ensureOpen(), which tries the file, moves a damaged one aside and
 * starts again, or falls back to a database in memory. Reads go through lookup() and writes
 * through store(), each reusing one prepared statement that has to be reset after use. Writes
 * inside a batch share one transaction; outside a batch each write commits by itself.
 */
#include "engine/user_default.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace eng {
namespace {

bool pathExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::string parentOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? "" : path.substr(0, slash);
}

// True when the error says the file itself is bad, as opposed to locked, read-only or out of space.
bool isDamage(int rc) {
  // Extended codes hold the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// The value column has no type, so integers and text are stored just as they are bound.
const char* kSchema = "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
const char* kSelect = "SELECT value FROM kv WHERE key = ?1";
const char* kUpsert = "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

}  // namespace

UserDefault* UserDefault::getInstance() {
  static UserDefault instance;
  return &instance;
}

UserDefault::~UserDefault() { close(); }

void UserDefault::setDatabasePath(const std::string& path) {
  close();
  path_ = path;
}

std::string UserDefault::getDatabasePath() const {
  return path_.empty() ? FileUtils::getInstance()->getWritablePath() + "profile.db" : path_;
}

void UserDefault::close() {
  if (!db_) return;
  // Closing with an open transaction would roll it back, so a running batch is committed first.
  if (batch_open_) exec("COMMIT");
  batch_open_ = false;
  // sqlite3_close refuses while statements exist, so they go first. Finalizing null does nothing,
  // which lets openAt() call close() after a partial setup.
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  select_ = upsert_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

bool UserDefault::exec(const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    log("user defaults: \"%s\" failed: %s", sql, err ? err : sqlite3_errstr(rc));
  }
  sqlite3_free(err);
  return rc == SQLITE_OK;
}

// Opens the file and checks it. On failure db_ stays null; a damaged file is also moved aside, while a
// locked or unwritable one is left as it is.
bool UserDefault::openAt(const std::string& path) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::string why;
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_stmt* check = nullptr;
    // sqlite3_open_v2 does not read the file's content yet, so a file that is no database first
    // shows up here.
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(check);
      if (rc == SQLITE_ROW) {
        const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (!verdict || std::string(verdict) != "ok") {
          why = std::string("integrity check: ") + (verdict ? verdict : "no answer");
          // The check itself ran without an error code, so a bad verdict is turned into one that
          // isDamage() recognizes.
          rc = SQLITE_CORRUPT;
        } else {
          rc = SQLITE_OK;
        }
      }
    }
    sqlite3_finalize(check);
  }
  if (rc == SQLITE_OK) {
    // Full sync with the rollback journal: a committed write survives a kill or a power cut.
    char* err = nullptr;
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kSelect, -1, &select_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
  }
  if (rc == SQLITE_OK) return true;
  // The message belongs to the connection, so it is copied before close() frees it.
  if (why.empty()) why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  close();
  if (!isDamage(rc)) {
    log("user defaults: cannot use %s (%s)", path.c_str(), why.c_str());
    return false;
  }
  if (pathExists(path)) moveAside(path, why);
  return false;
}

void UserDefault::moveAside(const std::string& path, const std::string& why) {
  std::time_t now = std::time(nullptr);
  std::tm local {};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string aside = path + ".corrupt-" + stamp;
  // A second file damaged within the same second gets "-1", then "-2"; rename() would replace an
  // existing file.
  for (int n = 1; pathExists(aside); ++n) aside = path + ".corrupt-" + stamp + "-" + std::to_string(n);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    log("user defaults: %s is damaged (%s) and could not be moved aside", path.c_str(), why.c_str());
    return;
  }
  // A journal left beside the damaged file belongs to it, not to the fresh database.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::string side = path + suffix;
    if (pathExists(side)) std::rename(side.c_str(), (aside + suffix).c_str());
  }
  log("user defaults: %s was damaged (%s); kept as %s, starting a fresh profile", path.c_str(), why.c_str(),
      aside.c_str());
}

void UserDefault::openInMemory() {
  log("user defaults: keeping the profile in memory only; changes will not be saved");
  if (sqlite3_open(":memory:", &db_) == SQLITE_OK && sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, kSelect, -1, &select_, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) == SQLITE_OK) {
    return;
  }
  // db_ becomes null here, so ensureOpen() returns false, getters give their defaults and setters
  // return false.
  close();
}

bool UserDefault::ensureOpen() {
  if (db_) return true;
  std::string path = getDatabasePath();
  std::string parent = parentOf(path);
  if (!parent.empty()) FileUtils::getInstance()->createDirectory(parent);
  // Damage is recognized by a file that was there before and is gone after openAt(); any other
  // failure leads to the memory database.
  bool existed = pathExists(path);
  if (!openAt(path)) {
    // Damaged and moved aside: start a fresh file at the same place. Otherwise keep the file untouched.
    if (!(existed && !pathExists(path) && openAt(path))) openInMemory();
  }
  return db_ != nullptr;
}

// A returned row is still active: the caller reads column 0 and then resets the statement, which
// ends the read. A missing key, a stored NULL and a failed step all give null, so callers use
// their default.
sqlite3_stmt* UserDefault::lookup(const std::string& key) {
  if (!ensureOpen()) return nullptr;
  sqlite3_reset(select_);
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(select_) != SQLITE_ROW || sqlite3_column_type(select_, 0) == SQLITE_NULL) {
    sqlite3_reset(select_);
    return nullptr;
  }
  return select_;
}

bool UserDefault::hasKey(const std::string& key) {
  bool found = lookup(key) != nullptr;
  if (found) sqlite3_reset(select_);
  return found;
}

int UserDefault::getIntegerForKey(const std::string& key, int default_value) {
  sqlite3_stmt* row = lookup(key);
  if (!row) return default_value;
  int value = sqlite3_column_int(row, 0);
  sqlite3_reset(row);
  return value;
}

bool UserDefault::getBoolForKey(const std::string& key, bool default_value) {
  sqlite3_stmt* row = lookup(key);
  if (!row) return default_value;
  bool value = sqlite3_column_int(row, 0) != 0;
  sqlite3_reset(row);
  return value;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& default_value) {
  sqlite3_stmt* row = lookup(key);
  if (!row) return default_value;
  // The text is fetched before its length, because sqlite3_column_bytes then counts the text form.
  // The explicit length keeps zero bytes inside the string.
  const unsigned char* text = sqlite3_column_text(row, 0);
  std::string value(text ? reinterpret_cast<const char*>(text) : "",
                    static_cast<size_t>(sqlite3_column_bytes(row, 0)));
  sqlite3_reset(row);
  return value;
}

// bind_value fills parameter 2. It runs before store() returns, so setters may capture their value
// by reference.
bool UserDefault::store(const std::string& key, const std::function<void(sqlite3_stmt*)>& bind_value) {
  if (!ensureOpen()) return false;
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  bind_value(upsert_);
  int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (rc != SQLITE_DONE) {
    log("user defaults: writing \"%s\" failed: %s", key.c_str(), sqlite3_errmsg(db_));
    return false;
  }
  // The statement is already reset, so the observer may itself write. In a batch it is called
  // before the COMMIT.
  if (observer_) observer_(key);
  return true;
}

bool UserDefault::setIntegerForKey(const std::string& key, int value) {
  return store(key, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
}

bool UserDefault::setBoolForKey(const std::string& key, bool value) {
  return store(key, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value ? 1 : 0); });
}

bool UserDefault::setStringForKey(const std::string& key, const std::string& value) {
  return store(key, [&value](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  });
}

void UserDefault::setWriteObserver(std::function<void(const std::string& key)> observer) {
  observer_ = std::move(observer);
}

void UserDefault::beginBatch() {
  // Only the outermost batch starts a transaction. IMMEDIATE takes the write lock now rather than
  // at the first write; if that fails, batch_open_ is false and each write commits by itself.
  if (batch_depth_++ > 0) return;
  batch_open_ = ensureOpen() && exec("BEGIN IMMEDIATE");
}

void UserDefault::endBatch() {
  // With two nested batches the first end lowers the depth from 2 to 1 and returns; the second one
  // commits. An extra call at depth 0 does nothing.
  if (batch_depth_ == 0 || --batch_depth_ > 0) return;
  // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
  if (batch_open_ && db_ && !exec("COMMIT")) exec("ROLLBACK");
  batch_open_ = false;
}

UserDefault::Batch::Batch() { UserDefault::getInstance()->beginBatch(); }
UserDefault::Batch::~Batch() { UserDefault::getInstance()->endBatch(); }

}  // namespace eng
