/*
 * Tests the zip reader on archives that libzip builds in memory, so no sample files are needed.
 * makeZip turns a list of entries into archive bytes, which the tests then open whole, cut short
 * or with one byte changed. They cover listing and reading by index and by name, refusal of
 * incomplete or foreign bytes, detection of damaged entry data, and the flagging of names that
 * lead out of the target folder.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/zip_reader.h"

namespace {

struct Entry {
  std::string name;
  std::string data;  // ignored for folders (names ending in "/")
  bool stored = false;  // kept uncompressed, so the test can find and damage its bytes
};

// Builds a zip archive in memory with libzip.
std::vector<unsigned char> makeZip(const std::vector<Entry>& entries) {
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
  zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &err);
  // The opened archive takes over one reference to src and zip_close releases it. This extra
  // reference keeps the finished bytes readable after the close, until zip_source_free below.
  zip_source_keep(src);
  for (const Entry& e : entries) {
    if (!e.name.empty() && e.name.back() == '/') {
      zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8);
      continue;
    }
    // The last argument, 0, leaves the buffer with the caller. libzip reads it only when zip_close
    // writes the archive, so the entries must stay alive and unchanged until then.
    zip_source_t* file = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
    zip_int64_t index = zip_file_add(za, e.name.c_str(), file, ZIP_FL_ENC_UTF_8);
    if (e.stored) zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  zip_close(za);
  std::vector<unsigned char> bytes;
  zip_source_open(src);
  // The archive's length is known only once it has been written, so it is measured by seeking to
  // the end.
  zip_source_seek(src, 0, SEEK_END);
  bytes.resize(static_cast<size_t>(zip_source_tell(src)));
  zip_source_seek(src, 0, SEEK_SET);
  zip_source_read(src, bytes.data(), bytes.size());
  zip_source_close(src);
  zip_source_free(src);
  zip_error_fini(&err);
  return bytes;
}

std::string text(const eng::ZipData& d) { return std::string(d.bytes.begin(), d.bytes.end()); }

TEST(ZipReader, ListsAndReadsEntriesFromMemoryInArchiveOrder) {
  std::string big;
  // Gives more than 120000 bytes, so the read is tried on an entry far larger than the short
  // strings used elsewhere.
  for (int i = 0; i < 20000; ++i) big += "voice" + std::to_string(i % 97);
  auto bytes = makeZip({{"add_chara/voice/", ""}, {"add_chara/chara05.png", "png bytes"}, {"add_chara/voice/voice05_01.mp3", big}});
  eng::ZipReader zip;
  ASSERT_TRUE(zip.open(bytes)) << zip.error();
  const auto& entries = zip.entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "add_chara/voice/");
  EXPECT_TRUE(entries[0].is_directory);
  EXPECT_EQ(entries[1].name, "add_chara/chara05.png");
  EXPECT_EQ(entries[2].size, big.size());
  for (const auto& e : entries) EXPECT_FALSE(e.unsafe) << e.name;

  EXPECT_EQ(text(zip.read(1)), "png bytes");
  EXPECT_EQ(text(zip.read("add_chara/voice/voice05_01.mp3")), big);
  // size_t{0} names the index overload outright, since a bare 0 is also a null pointer constant. A
  // folder reads as ok with no bytes, so failure must be told by ok(), not by emptiness.
  EXPECT_TRUE(zip.read(size_t{0}).ok());
  EXPECT_TRUE(zip.read(size_t{0}).bytes.empty());
  EXPECT_FALSE(zip.read("add_chara/none.png").ok());
  EXPECT_FALSE(zip.read(size_t{3}).ok());
}

TEST(ZipReader, TruncatedOrForeignBytesAreNotAnArchive) {
  auto whole = makeZip({{"a.txt", std::string(5000, 'a')}, {"b.txt", "bee"}});
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  // A zip is located through the end record in its last bytes. Cutting just 10 of them therefore
  // spoils the archive, although the data of both entries is still complete.
  std::vector<Case> cases = {
      {"half", {whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)}},
      {"last bytes cut", {whole.begin(), whole.end() - 10}},
      {"first bytes only", {whole.begin(), whole.begin() + 10}},
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
  };
  for (auto& c : cases) {
    eng::ZipReader zip;
    EXPECT_FALSE(zip.open(c.bytes)) << c.what;
    EXPECT_FALSE(zip.error().empty()) << c.what;
    EXPECT_TRUE(zip.entries().empty()) << c.what;
    EXPECT_FALSE(zip.read(size_t{0}).ok()) << c.what;
  }
}

TEST(ZipReader, DamagedEntryDataFailsItsCheckInsteadOfGivingWrongBytes) {
  const std::string payload(3000, 'Q');
  auto bytes = makeZip({{"good.txt", "fine"}, {"bad.txt", payload, true}});
  std::string as_text(bytes.begin(), bytes.end());
  size_t at = as_text.find(payload);
  ASSERT_NE(at, std::string::npos);
  // Changes one Q in the middle of the stored payload. The length and the directory still agree,
  // so only the entry's checksum can reveal it, and the neighbouring entry must stay readable.
  bytes[at + 1500] = 'X';
  eng::ZipReader zip;
  ASSERT_TRUE(zip.open(bytes)) << zip.error();
  EXPECT_EQ(text(zip.read("good.txt")), "fine");
  eng::ZipData bad = zip.read("bad.txt");
  EXPECT_FALSE(bad.ok());
  EXPECT_TRUE(bad.bytes.empty());
}

TEST(ZipReader, NamesThatEscapeTheFolderAreFlagged) {
  struct Case {
    const char* name;
    bool safe;
  };
  // Dots count only when ".." is a whole path component, so "a..b/c.." passes while "add_chara/.."
  // is refused even though it climbs no higher than the root. Backslashes are treated as
  // separators, and a drive prefix or an empty name is refused too.
  const Case cases[] = {
      {"add_chara/voice/voice05_01.mp3", true}, {"add_chara/voice/", true}, {"a..b/c..", true},
      {"../evil.txt", false},                    {"add_chara/../../x", false}, {"add_chara/..", false},
      {"/etc/passwd", false},                    {"a\\..\\b", false},           {"\\x", false},
      {"C:/x", false},                           {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::ZipReader::isSafeEntryName(c.name), c.safe) << c.name;

  auto bytes = makeZip({{"add_chara/ok.png", "ok"}, {"add_chara/../../evil.sh", "evil"}});
  eng::ZipReader zip;
  // One escaping name does not make the open fail. The entry is listed with its flag set, so
  // whoever extracts has to look at the flag.
  ASSERT_TRUE(zip.open(bytes)) << zip.error();
  ASSERT_EQ(zip.entries().size(), 2u);
  EXPECT_FALSE(zip.entries()[0].unsafe);
  EXPECT_TRUE(zip.entries()[1].unsafe);
}

}  // namespace
