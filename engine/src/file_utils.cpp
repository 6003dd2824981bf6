/*
 * Finds, reads and writes files for the rest of the engine. Relative names are looked up in the
 * asset root and then in the writable directory, and both reading functions go through that
 * lookup. The writing, directory and removal functions take their path as given. The two roots are
 * guarded by mutex_ and stored with a trailing slash, so a name can simply be appended.
 */
#include "engine/file_utils.h"

#include "engine/asset_path.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

// An empty directory stays empty, meaning "not set"; adding a slash would turn it into the file
// system root.
std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

// A relative XDG_DATA_HOME is ignored. With /data it gives /data/riichi-duel/; otherwise HOME is
// used, and without that a directory under the current one.
std::string defaultWritablePath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    return withSlash(xdg) + "riichi-duel/";
  }
  if (const char* home = std::getenv("HOME"); home && home[0]) {
    return withSlash(home) + ".local/share/riichi-duel/";
  }
  return "./riichi-duel-data/";
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Appends the file to `out` and returns an error text, empty on success. After a read error `out`
// holds the part that did arrive, so callers clear it.
template <class Buffer>
std::string readAll(const std::string& path, Buffer& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "cannot open " + path + ": " + std::strerror(errno);
  char chunk[64 * 1024];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return "read error in " + path;
  return "";
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  static FileUtils instance;
  return &instance;
}

FileUtils::FileUtils() : writable_path_(defaultWritablePath()) {}

void FileUtils::setAssetRoot(const std::string& dir) {
  std::lock_guard<std::mutex> lock(mutex_);
  asset_root_ = withSlash(dir);
  // Pictures, fonts and movies are looked up by the engine core: one setting serves both.
  eng::setAssetRoot(asset_root_);
}

std::string FileUtils::getAssetRoot() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return asset_root_;
}

void FileUtils::setWritablePath(const std::string& dir) {
  std::lock_guard<std::mutex> lock(mutex_);
  writable_path_ = withSlash(dir);
  eng::setWritableRoot(writable_path_);
}

std::string FileUtils::getWritablePath() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return writable_path_;
}

// An absolute name comes back unchanged, even if nothing exists there. For a relative name the
// asset root wins over the writable directory, and "" means neither has it. The roots are copied
// under the lock so that the disk is not touched while holding it.
std::string FileUtils::resolve(const std::string& filename) const {
  if (filename.empty()) return "";
  if (filename[0] == '/') return filename;
  std::string asset, writable;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    asset = asset_root_;
    writable = writable_path_;
  }
  if (!asset.empty() && isRegularFile(asset + filename)) return asset + filename;
  if (!writable.empty() && isRegularFile(writable + filename)) return writable + filename;
  return "";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  std::string path = resolve(filename);
  // Needed for absolute names, which resolve() does not check.
  return isRegularFile(path) ? path : "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
  return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileData FileUtils::getDataFromFile(const std::string& filename) const {
  FileData result;
  std::string path = fullPathForFilename(filename);
  if (path.empty()) {
    result.error = "file not found: " + filename;
    return result;
  }
  result.error = readAll(path, result.bytes);
  if (!result.ok()) result.bytes.clear();
  return result;
}

FileText FileUtils::getStringFromFile(const std::string& filename) const {
  FileText result;
  std::string path = fullPathForFilename(filename);
  if (path.empty()) {
    result.error = "file not found: " + filename;
    return result;
  }
  result.error = readAll(path, result.text);
  if (!result.ok()) result.text.clear();
  return result;
}

bool FileUtils::writeDataToFile(const void* data, size_t size, const std::string& path) const {
  // Write beside the target and rename over it, so a failed or interrupted write leaves the old file.
  // The temporary name is new (never an existing file or a link planted there) and unique per write.
  static std::atomic<unsigned> serial{0};
  std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
  ::unlink(tmp.c_str());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* p = static_cast<const char*>(data);
  size_t left = size;
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    // A signal can interrupt the call before anything is written, so it is repeated. A write may
    // also take only part of the data, hence the advancing pointer and remaining count.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Some file systems report a failed write only on close, so the result counts before the rename
  // replaces the old file.
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
  return writeDataToFile(text.data(), text.size(), path);
}

// Creates each missing parent in turn: "/a/b/c" makes /a, /a/b and /a/b/c.
bool FileUtils::createDirectory(const std::string& path) const {
  if (path.empty()) return false;
  std::string partial;
  size_t pos = 0;
  while (pos != std::string::npos) {
    pos = path.find('/', pos + 1);
    partial = path.substr(0, pos);
    if (partial.empty()) continue;
    if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  // EEXIST is also reported when a plain file has that name, so the end result is checked.
  return isDirectoryExist(path);
}

bool FileUtils::removeFile(const std::string& path) const {
  // A file that is already gone counts as removed.
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace eng
