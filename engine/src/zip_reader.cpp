/*
 * Opens a zip archive held in memory, lists its entries and unpacks single ones on request through
 * libzip. open() takes over the bytes and the archive handle goes on reading from them, so they
 * must outlive it. The entry list keeps the archive's own order, which lets read() use one index
 * for both. open() leaves its failure text in error_, while read() returns it in the result.
 */
#include "engine/zip_reader.h"

#include <sys/stat.h>
#include <zip.h>

namespace eng {
namespace {

std::string zipErrorText(zip_error_t* err) {
  const char* text = zip_error_strerror(err);
  return text ? text : "unknown zip error";
}

}  // namespace

ZipReader::~ZipReader() { close(); }

void ZipReader::close() {
  if (archive_) zip_discard(archive_);
  archive_ = nullptr;
  entries_.clear();
}

// Checks each component between slashes of either kind, so "a/../b" and "a\..\b" are refused while
// "a..b" passes. A trailing slash only yields an empty last component.
bool ZipReader::isSafeEntryName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // "C:..." written by another system
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

bool ZipReader::open(std::vector<unsigned char> bytes) {
  // The old handle still reads from buffer_, so it has to go before the bytes are replaced.
  close();
  error_.clear();
  buffer_ = std::move(bytes);
  if (buffer_.empty()) {
    error_ = "empty archive";
    return false;
  }
  zip_error_t err;
  zip_error_init(&err);
  // The 0 leaves ownership of the bytes with buffer_: libzip neither copies nor frees them.
  zip_source_t* source = zip_source_buffer_create(buffer_.data(), buffer_.size(), 0, &err);
  if (!source) {
    error_ = "cannot read archive: " + zipErrorText(&err);
    zip_error_fini(&err);
    return false;
  }
  // The consistency check catches an archive cut short or with a damaged directory.
  archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!archive_) {
    error_ = "not a readable zip archive: " + zipErrorText(&err);
    // libzip takes over the source only when opening succeeds.
    zip_source_free(source);
    zip_error_fini(&err);
    return false;
  }
  zip_error_fini(&err);

  zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      // The message belongs to the archive, so it is copied before close() discards it.
      error_ = "damaged entry " + std::to_string(i) + ": " + zip_strerror(archive_);
      close();
      return false;
    }
    ZipEntry entry;
    entry.name = st.name;
    entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    entry.is_directory = !entry.name.empty() && entry.name.back() == '/';
    entry.unsafe = !isSafeEntryName(entry.name);
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive_, static_cast<zip_uint64_t>(i), 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX) {
      // Unix mode bits sit in the upper half: 0xA1FF0000 gives 0xA1FF, whose type bits 0xA000 mean
      // a symbolic link.
      entry.is_link = ((attributes >> 16) & S_IFMT) == S_IFLNK;
    }
    entries_.push_back(std::move(entry));
  }
  return true;
}

ZipData ZipReader::read(size_t index, uint64_t limit) const {
  ZipData result;
  if (!archive_) {
    result.error = "no archive open";
    return result;
  }
  if (index >= entries_.size()) {
    result.error = "no entry " + std::to_string(index);
    return result;
  }
  const ZipEntry& entry = entries_[index];
  if (limit > kMaxEntrySize) limit = kMaxEntrySize;
  if (entry.size > limit) {
    result.error = entry.name + ": entry too large (" + std::to_string(entry.size) + " bytes)";
    return result;
  }
  zip_file_t* file = zip_fopen_index(archive_, index, 0);
  if (!file) {
    result.error = entry.name + ": " + zip_strerror(archive_);
    return result;
  }
  // Read until the end instead of trusting the claimed size; the CRC is checked when the end is reached.
  result.bytes.reserve(static_cast<size_t>(entry.size));
  unsigned char chunk[64 * 1024];
  for (;;) {
    zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
    if (n < 0) {
      result.error = entry.name + ": " + zip_file_strerror(file);
      break;
    }
    if (n == 0) break;
    // Checked before appending, so the result never grows past the limit even when the directory
    // understates the size.
    if (result.bytes.size() + static_cast<size_t>(n) > limit) {
      result.error = entry.name + ": entry too large";
      break;
    }
    result.bytes.insert(result.bytes.end(), chunk, chunk + n);
  }
  zip_fclose(file);
  // An entry listed without a size counts as 0 and passes only if it unpacks to nothing.
  if (result.ok() && result.bytes.size() != entry.size) {
    result.error = entry.name + ": size does not match the archive's directory";
  }
  if (!result.ok()) result.bytes.clear();
  return result;
}

ZipData ZipReader::read(const std::string& name) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    // With duplicate names the first entry wins.
    if (entries_[i].name == name) return read(i);
  }
  ZipData result;
  result.error = "no entry named " + name;
  return result;
}

}  // namespace eng
