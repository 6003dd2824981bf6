/*
 * Builds small archives in memory with makeZip and checks what eng::ZipReader makes of them. Each
 * test opens the bytes first, then looks at the entry list and reads contents by index or by name.
 * Bytes that are no archive fail at open, while a damaged or oversized entry fails only at its own
 * read. Escaping names and links don't stop the open: they are listed with a flag, which the
 * caller has to look at.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/zip_reader.h"
#include "support/make_zip.h"

namespace {

using test_zip::Entry;
using test_zip::makeZip;

// A result without bytes becomes "", so this can't tell a failed read from an empty entry; use
// ok() for that.
std::string text(const eng::ZipData& d) { return std::string(d.bytes.begin(), d.bytes.end()); }

TEST(ZipReader, ListsAndReadsEntriesFromMemoryInArchiveOrder) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "voice" + std::to_string(i % 97);
  auto bytes = makeZip({{"add_chara/voice/", ""}, {"add_chara/chara05.png", "png bytes"}, {"add_chara/voice/voice05_01.mp3", big}});
  eng::ZipReader zip;
  ASSERT_TRUE(zip.open(bytes)) << zip.error();
  const auto& entries = zip.entries();
  // An ASSERT, because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "add_chara/voice/");
  EXPECT_TRUE(entries[0].is_directory);
  EXPECT_EQ(entries[1].name, "add_chara/chara05.png");
  EXPECT_EQ(entries[2].size, big.size());
  for (const auto& e : entries) EXPECT_FALSE(e.unsafe) << e.name;

  EXPECT_EQ(text(zip.read(1)), "png bytes");
  EXPECT_EQ(text(zip.read("add_chara/voice/voice05_01.mp3")), big);
  // A directory entry reads successfully with no bytes. The typed zero picks the index overload
  // plainly, since a bare 0 can also stand for a null pointer.
  EXPECT_TRUE(zip.read(size_t{0}).ok());
  EXPECT_TRUE(zip.read(size_t{0}).bytes.empty());
  EXPECT_FALSE(zip.read("add_chara/none.png").ok());
  // Indices run from 0 to 2 here, so 3 is the first one past the end.
  EXPECT_FALSE(zip.read(size_t{3}).ok());
}

TEST(ZipReader, TruncatedOrForeignBytesAreNotAnArchive) {
  auto whole = makeZip({{"a.txt", std::string(5000, 'a')}, {"b.txt", "bee"}});
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  // A zip ends with a directory record of at least 22 bytes, so cutting 10 already breaks it.
  std::vector<Case> cases = {
      {"half", {whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)}},
      {"last bytes cut", {whole.begin(), whole.end() - 10}},
      {"first bytes only", {whole.begin(), whole.begin() + 10}},
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
  };
  for (auto& c : cases) {
    // A new reader for each case, so the empty entry list can't be affected by an earlier one.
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
  // Finding the payload needs its 3000 bytes to lie uncompressed in the archive.
  size_t at = as_text.find(payload);
  ASSERT_NE(at, std::string::npos);
  // Offset 1500 is mid-payload: the headers stay intact, so open still succeeds and only this
  // entry's read fails.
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
  // Dots count only as a whole path component: "a..b/c.." passes, yet "add_chara/.." is refused
  // although it leads just to the root.
  const Case cases[] = {
      {"add_chara/voice/voice05_01.mp3", true}, {"add_chara/voice/", true}, {"a..b/c..", true},
      {"../evil.txt", false},                    {"add_chara/../../x", false}, {"add_chara/..", false},
      {"/etc/passwd", false},                    {"a\\..\\b", false},           {"\\x", false},
      {"C:/x", false},                           {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::ZipReader::isSafeEntryName(c.name), c.safe) << c.name;

  auto bytes = makeZip({{"add_chara/ok.png", "ok"}, {"add_chara/../../evil.sh", "evil"}});
  eng::ZipReader zip;
  ASSERT_TRUE(zip.open(bytes)) << zip.error();
  ASSERT_EQ(zip.entries().size(), 2u);
  EXPECT_FALSE(zip.entries()[0].unsafe);
  EXPECT_TRUE(zip.entries()[1].unsafe);
}

TEST(ZipReader, LinksAreFlaggedAndAReadStopsAtItsLimit) {
  auto bytes = makeZip({{"add_chara/a.png", std::string(1000, 'a')}, {"add_chara/link.png", "../../profile.db", false, true}});
  eng::ZipReader zip;
  ASSERT_TRUE(zip.open(bytes)) << zip.error();
  EXPECT_FALSE(zip.entries()[0].is_link);
  EXPECT_TRUE(zip.entries()[1].is_link);
  // The limit is inclusive: 1000 bytes fail under 999, rather than coming back cut short, and pass
  // under 1000.
  EXPECT_FALSE(zip.read(0, 999).ok());
  EXPECT_TRUE(zip.read(0, 1000).ok());
}

}  // namespace
