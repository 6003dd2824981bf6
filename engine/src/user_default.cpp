#include "engine/user_default.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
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

// Plain words for why a write failed, with SQLite's own message after them.
std::string reasonOf(int rc, const char* detail) {
  const char* words = nullptr;
  switch (rc & 0xff) {
    case SQLITE_READONLY: words = "the file or its folder is read-only"; break;
    case SQLITE_FULL: words = "the disk is full"; break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: words = "another program holds the database's lock"; break;
    case SQLITE_CANTOPEN: words = "the file cannot be opened or created"; break;
    case SQLITE_PERM:
    case SQLITE_AUTH: words = "permission denied"; break;
    case SQLITE_IOERR: words = "the disk reported an error"; break;
    default: break;
  }
  std::string why = words ? words : sqlite3_errstr(rc);
  if (detail && *detail && why != detail) why += std::string(" (") + detail + ")";
  return why;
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
  in_memory_ = file_unread_ = false;
  memory_why_.clear();
  if (!db_) return;
  if (batch_open_) exec(batch_failed_ ? "ROLLBACK" : "COMMIT");
  batch_open_ = false;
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
bool UserDefault::openAt(const std::string& path, std::string* reason) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::string why;
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db_, busy_ms_);
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(check);
      if (rc == SQLITE_ROW) {
        const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (!verdict || std::string(verdict) != "ok") {
          why = std::string("integrity check: ") + (verdict ? verdict : "no answer");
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
    // A read-only file still opens (for reading): its table exists already, so the schema is not
    // written; the first save then reports the file as read-only.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") != 1) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kSelect, -1, &select_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
  }
  if (rc == SQLITE_OK) {
    applyPageLimit();
    return true;
  }
  if (why.empty()) why = reasonOf(rc, db_ ? sqlite3_errmsg(db_) : nullptr);
  if (reason) *reason = why;
  close();
  if (!isDamage(rc)) {
    log("user defaults: cannot use %s (%s)", path.c_str(), why.c_str());
    return false;
  }
  if (pathExists(path)) moveAside(path, why, "corrupt");
  return false;
}

void UserDefault::applyPageLimit() {
  if (!db_ || page_limit_ <= 0) return;
  std::string sql = "PRAGMA max_page_count=" + std::to_string(page_limit_);
  sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

bool UserDefault::moveAside(const std::string& path, const std::string& why, const char* tag) {
  std::time_t now = std::time(nullptr);
  std::tm local {};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + "." + tag + "-" + stamp;
  std::string aside = base;
  for (int n = 1; pathExists(aside); ++n) aside = base + "-" + std::to_string(n);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    log("user defaults: %s (%s) could not be moved aside", path.c_str(), why.c_str());
    return false;
  }
  // A journal left beside the damaged file belongs to it, not to the fresh database.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::string side = path + suffix;
    if (pathExists(side)) std::rename(side.c_str(), (aside + suffix).c_str());
  }
  log("user defaults: %s (%s) is kept as %s; starting a fresh profile", path.c_str(), why.c_str(), aside.c_str());
  return true;
}

void UserDefault::openInMemory() {
  log("user defaults: keeping the profile in memory only; changes will not be saved");
  in_memory_ = true;
  if (sqlite3_open(":memory:", &db_) == SQLITE_OK && sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, kSelect, -1, &select_, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) == SQLITE_OK) {
    return;
  }
  close();
}

bool UserDefault::ensureOpen() {
  if (db_) return true;
  std::string path = getDatabasePath();
  std::string parent = parentOf(path);
  if (!parent.empty()) FileUtils::getInstance()->createDirectory(parent);
  bool existed = pathExists(path);
  std::string why;
  if (!openAt(path, &why)) {
    // Damaged and moved aside: start a fresh file at the same place. Otherwise keep the file untouched.
    if (!(existed && !pathExists(path) && openAt(path, &why))) {
      openInMemory();
      memory_why_ = why.empty() ? "it cannot be opened" : why;
      file_unread_ = pathExists(path);
      if (file_unread_) memory_why_ += "; the file is kept as it is";
    }
  }
  return db_ != nullptr;
}

// A folder that had no usable file may have become writable: try the file again before a write.
void UserDefault::retryFile() {
  if (!in_memory_ || file_unread_ || batch_depth_ > 1) return;
  const std::string path = getDatabasePath();
  if (pathExists(path)) return;  // someone else's file appeared: never written over unread
  close();
  ensureOpen();
}

sqlite3_stmt* UserDefault::lookup(const std::string& key) {
  if (!ensureOpen()) return nullptr;
  sqlite3_reset(select_);
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(select_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE && !in_memory_) {
    // What is stored could not be read: from now on the file is only read, never written over.
    memory_why_ = "reading it failed: " + reasonOf(rc, sqlite3_errmsg(db_)) + "; the file is kept as it is";
    file_unread_ = true;
    log("user defaults: reading \"%s\" failed: %s", key.c_str(), memory_why_.c_str());
  }
  if (rc != SQLITE_ROW || sqlite3_column_type(select_, 0) == SQLITE_NULL) {
    sqlite3_reset(select_);
    return nullptr;
  }
  return select_;
}

bool UserDefault::getStoredInteger(const std::string& key, long long& out) {
  sqlite3_stmt* row = lookup(key);
  if (!row) return false;
  bool whole = sqlite3_column_type(row, 0) == SQLITE_INTEGER;
  if (whole) out = sqlite3_column_int64(row, 0);
  sqlite3_reset(row);
  return whole;
}

int UserDefault::keyCount() {
  if (!ensureOpen()) return 0;
  sqlite3_stmt* count = nullptr;
  int n = 0;
  if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM kv", -1, &count, nullptr) == SQLITE_OK &&
      sqlite3_step(count) == SQLITE_ROW)
    n = sqlite3_column_int(count, 0);
  sqlite3_finalize(count);
  return n;
}

bool UserDefault::moveAsideAndRestart(const std::string& tag) {
  if (!ensureOpen() || in_memory_ || batch_depth_ > 0) return false;
  const std::string path = getDatabasePath();
  close();
  bool moved = moveAside(path, "a fresh start", tag.c_str());
  ensureOpen();
  return moved;
}

bool UserDefault::hasKey(const std::string& key) {
  bool found = lookup(key) != nullptr;
  if (found) sqlite3_reset(select_);
  return found;
}

int UserDefault::getIntegerForKey(const std::string& key, int default_value) {
  sqlite3_stmt* row = lookup(key);
  if (!row) return default_value;
  // Stored whole numbers are 64-bit: one beyond an int reads as the nearest int, never cut to 32 bits.
  long long value = sqlite3_column_int64(row, 0);
  sqlite3_reset(row);
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int(value);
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

bool UserDefault::failWrite(const std::string& why) {
  std::string folder = parentOf(getDatabasePath());
  write_error_ = "the profile in " + (folder.empty() ? std::string(".") : folder) + " cannot be saved: " + why;
  if (batch_depth_ > 0) batch_failed_ = true;
  log("user defaults: %s", write_error_.c_str());
  return false;
}

// A lock another program holds is waited for once in full; until a write gets through again, the
// next writes wait only briefly, so that the game does not stall at every save meanwhile.
bool UserDefault::failWrite(int rc) {
  if ((rc & 0xff) == SQLITE_BUSY && db_) sqlite3_busy_timeout(db_, busy_ms_ < 100 ? busy_ms_ : 100);
  return failWrite(reasonOf(rc, sqlite3_errmsg(db_)));
}

bool UserDefault::store(const std::string& key, const std::function<void(sqlite3_stmt*)>& bind_value) {
  if (batch_depth_ == 0) retryFile();
  if (!ensureOpen()) return failWrite("no database can be opened, not even in memory");
  if (batch_depth_ > 0 && batch_failed_) return false;  // the batch is lost already; it is rolled back
  if (file_unread_) return failWrite(memory_why_);
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  bind_value(upsert_);
  int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (rc != SQLITE_DONE) return failWrite(rc);
  if (in_memory_) return failWrite(memory_why_);  // kept for reading back, but not saved
  if (batch_depth_ == 0) sqlite3_busy_timeout(db_, busy_ms_);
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

void UserDefault::setPageLimit(int pages) {
  page_limit_ = pages;
  if (!in_memory_) applyPageLimit();
}

void UserDefault::setBusyTimeout(int ms) {
  busy_ms_ = ms;
  if (db_) sqlite3_busy_timeout(db_, ms);
}

bool UserDefault::beginBatch() {
  if (batch_depth_++ > 0) return !batch_failed_;
  batch_failed_ = false;
  batch_open_ = false;
  if (batch_depth_ == 1) retryFile();
  if (!ensureOpen()) return failWrite("no database can be opened, not even in memory");
  if (in_memory_ || file_unread_) return true;  // each set reports the failure
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failWrite(rc);
  batch_open_ = true;
  return true;
}

bool UserDefault::endBatch() {
  if (batch_depth_ == 0) return true;
  if (--batch_depth_ > 0) return !batch_failed_;
  if (batch_open_ && db_) {
    if (!batch_failed_) {
      int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) failWrite(rc);
    }
    // A failed set or commit keeps none of the batch (SQLite may have rolled back already).
    if (batch_failed_ && !sqlite3_get_autocommit(db_)) exec("ROLLBACK");
  }
  batch_open_ = false;
  bool ok = !batch_failed_;
  batch_failed_ = false;
  if (ok && db_) sqlite3_busy_timeout(db_, busy_ms_);
  return ok;
}

UserDefault::Batch::Batch() { ok_ = UserDefault::getInstance()->beginBatch(); }
UserDefault::Batch::~Batch() { commit(); }

bool UserDefault::Batch::commit() {
  if (open_) {
    open_ = false;
    ok_ = UserDefault::getInstance()->endBatch() && ok_;
  }
  return ok_;
}

}  // namespace eng
