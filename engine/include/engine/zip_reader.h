// Reading a zip archive held in memory (a downloaded add-on pack), entry by entry. A truncated or
// corrupt archive gives a clear error instead of data; entry names that would escape the folder they
// are unpacked into ("..", absolute paths) are flagged so the installer can refuse them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct zip;

namespace eng {

// One entry of the archive's directory.
struct ZipEntry {
  std::string name;       // as stored, "/"-separated
  uint64_t size = 0;      // uncompressed size claimed by the archive
  bool is_directory = false;  // the name ends in "/"
  bool unsafe = false;    // the name is absolute or has a ".." part: must not be written anywhere
  bool is_link = false;   // stored as a symbolic link (Unix mode bits): must not be unpacked as one
};

// An entry's bytes, or why they could not be read.
struct ZipData {
  std::vector<unsigned char> bytes;
  std::string error;  // empty when the read worked
  bool ok() const { return error.empty(); }
};

class ZipReader {
 public:
  ZipReader() = default;
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  // Opens the archive in these bytes (copied). False with error() set when it is not a readable zip.
  bool open(std::vector<unsigned char> bytes);
  bool isOpen() const { return archive_ != nullptr; }
  // Why the last open failed.
  const std::string& error() const { return error_; }

  // The entries in archive order.
  const std::vector<ZipEntry>& entries() const { return entries_; }

  // Reads entry number index (in entries() order), checking its CRC; an entry that turns out
  // larger than `limit` bytes (at most kMaxEntrySize) is an error, whatever its claimed size.
  ZipData read(size_t index, uint64_t limit = kMaxEntrySize) const;
  // Reads the entry with exactly this name; an error when there is none.
  ZipData read(const std::string& name) const;

  // True when a name may be unpacked under a folder: not absolute, no drive letter, no ".." part.
  static bool isSafeEntryName(const std::string& name);

  // Largest entry read into memory; a larger claim is refused rather than trusted.
  static constexpr uint64_t kMaxEntrySize = 256u * 1024u * 1024u;

 private:
  void close();

  std::vector<unsigned char> buffer_;  // outlives the archive that reads from it
  zip* archive_ = nullptr;
  std::vector<ZipEntry> entries_;
  std::string error_;
};

}  // namespace eng
