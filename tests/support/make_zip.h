// Builds zip archives in memory with libzip, for tests of the archive reader and the add-on install:
// folders, stored entries whose bytes a test can find and damage, and entries marked as links.
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <string>
#include <vector>

namespace test_zip {

struct Entry {
  std::string name;
  std::string data;     // ignored for folders (names ending in "/")
  bool stored = false;  // kept uncompressed, so the test can find and damage its bytes
  bool link = false;    // marked as a Unix symbolic link whose target is `data`
};

inline std::vector<unsigned char> makeZip(const std::vector<Entry>& entries) {
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
  zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &err);
  zip_source_keep(src);
  for (const Entry& e : entries) {
    if (!e.name.empty() && e.name.back() == '/') {
      zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8);
      continue;
    }
    zip_source_t* file = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
    zip_int64_t index = zip_file_add(za, e.name.c_str(), file, ZIP_FL_ENC_UTF_8);
    if (e.stored) zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    if (e.link) {
      zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
  }
  zip_close(za);
  std::vector<unsigned char> bytes;
  zip_source_open(src);
  zip_source_seek(src, 0, SEEK_END);
  bytes.resize(static_cast<size_t>(zip_source_tell(src)));
  zip_source_seek(src, 0, SEEK_SET);
  zip_source_read(src, bytes.data(), bytes.size());
  zip_source_close(src);
  zip_source_free(src);
  zip_error_fini(&err);
  return bytes;
}

}  // namespace test_zip
