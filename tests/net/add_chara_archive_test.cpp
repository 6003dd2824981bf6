/*
 * Checks that an add_chara archive is unpacked only into the add_chara folder under the writable
 * folder, and that a bad archive leaves what is on disk as it was. The fixture builds a scratch
 * root with a data folder and a real profile database in it; the tests make zip bytes in memory
 * and pass them to classify, check, install or save. Results are judged twice, by the returned
 * report and by reading the disk again. The save test also covers the two-step path, in which save
 * stores the zip and installSaved unpacks it later.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/user_default.h"
#include "net/add_chara_archive.h"
#include "profile/save_data.h"
#include "support/make_zip.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using add_chara_archive::EntryKind;
using test_zip::makeZip;

// Reads in binary, so the bytes compare exactly. A file that cannot be opened gives an empty
// string, so equal reads alone do not prove that the file exists.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every file and link under a folder, as paths relative to it.
std::vector<std::string> tree(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    // is_directory() follows links, so a link to a folder needs the second test to be counted.
    // Plain folders are left out, even empty ones.
    if (!e.is_directory() || e.is_symlink()) out.push_back(fs::relative(e.path(), dir).string());
  }
  // Directory iteration has no fixed order; sorting lets the tests compare with a literal list.
  std::sort(out.begin(), out.end());
  return out;
}

class AddCharaArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogQuiet(true);
    // The writable folder sits one level down, so a write that escaped it would land in root.
    folder = root.file("data") + "/";
    // The folder must exist before the database is placed in it, and the database path must be set
    // before saveInt writes p_chip there.
    fs::create_directories(folder);
    eng::FileUtils::getInstance()->setWritablePath(folder);
    eng::UserDefault::getInstance()->setDatabasePath(folder + "profile.db");
    SaveData::saveInt("p_chip", 4321);
  }
  void TearDown() override {
    // These singletons outlive the test, while root is destroyed only after TearDown, so the path
    // is changed while the folder is still there.
    eng::UserDefault::getInstance()->setDatabasePath("");
    eng::setLogQuiet(false);
  }
  TempDir root;
  std::string folder;
};

TEST_F(AddCharaArchiveTest, EntryNamesOutsideThePlainTreeAreRefused) {
  struct Case {
    const char* name;
    EntryKind kind;
  } cases[] = {
      {"add_chara/", EntryKind::Folder},
      {"add_chara/voice/", EntryKind::Folder},
      {"add_chara/voice/voice05_01.mp3", EntryKind::File},
      {"add_chara/name_05.png", EntryKind::File},
      {"profile.db", EntryKind::Refused},
      {"add_chara.zip", EntryKind::Refused},
      {"add_chara", EntryKind::Refused},
      {"add_charax/a.png", EntryKind::Refused},
      {"/x", EntryKind::Refused},
      {"add_chara/../../x", EntryKind::Refused},
      {"add_chara/voice/../../profile.db", EntryKind::Refused},
      {"add_chara/./a.png", EntryKind::Refused},
      {"add_chara//a.png", EntryKind::Refused},
      {"add_chara\\..\\profile.db", EntryKind::Refused},
      {"add_chara/a\\b.png", EntryKind::Refused},
  };
  for (const Case& c : cases) EXPECT_EQ(add_chara_archive::classify(c.name, false), c.kind) << c.name;
  // The name alone does not decide: one of the accepted form is still refused when the second
  // argument is true.
  EXPECT_EQ(add_chara_archive::classify("add_chara/a.png", true), EntryKind::Refused);
}

TEST_F(AddCharaArchiveTest, AHostileArchiveWritesNothingOutsideTheTreeAndLeavesTheProfile) {
  std::string profile_before = readFile(folder + "profile.db");
  auto bytes = makeZip({{"add_chara/../../x", "escaped"},
                        {"/x", "absolute"},
                        {"profile.db", "not a database"},
                        {"add_chara/evil_link", "/etc/passwd", false, true},
                        {"add_chara/voice/", ""},
                        {"add_chara/voice/voice05_01.mp3", "voice"},
                        {"add_chara/name_05.png", "picture"}});
  add_chara_archive::InstallReport r = add_chara_archive::install(bytes, folder);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.written, 2);
  // Of the seven entries the first four are refused and the two files written; the folder entry
  // counts in neither number. Refusals do not make the install fail, so ok stays true.
  EXPECT_EQ(r.refused, 4);
  EXPECT_EQ(readFile(folder + "profile.db"), profile_before);
  EXPECT_EQ(SaveData::loadInt("p_chip"), 4321);
  // Listed from root, not from folder: add_chara/../../x taken from data would land at root/x,
  // which a listing of data alone would miss.
  EXPECT_EQ(tree(root.path()), (std::vector<std::string>{"data/add_chara/name_05.png",
                                                        "data/add_chara/voice/voice05_01.mp3", "data/profile.db"}));
  EXPECT_FALSE(fs::exists("/x"));
}

TEST_F(AddCharaArchiveTest, LinksOnDiskAreNeverWrittenThrough) {
  fs::create_directories(root.file("outside"));
  std::ofstream(root.file("outside/keep.png")) << "theirs";
  fs::create_directories(folder + "add_chara/voice");
  // A link planted where a picture goes is replaced, not followed.
  fs::create_symlink(root.file("outside/keep.png"), folder + "add_chara/name_05.png");
  // A folder that is a link stops the files under it.
  fs::create_directory_symlink(root.file("outside"), folder + "add_chara/sub");
  auto bytes = makeZip({{"add_chara/name_05.png", "ours"}, {"add_chara/sub/a.png", "lost"}});
  add_chara_archive::InstallReport r = add_chara_archive::install(bytes, folder);
  EXPECT_EQ(r.written, 1);
  // The file under the linked folder has an acceptable name, so it counts as failed rather than
  // refused, and the picture is still written.
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(readFile(root.file("outside/keep.png")), "theirs");
  EXPECT_FALSE(fs::exists(root.file("outside/a.png")));
  EXPECT_FALSE(fs::is_symlink(folder + "add_chara/name_05.png"));
  EXPECT_EQ(readFile(folder + "add_chara/name_05.png"), "ours");

  // The tree itself as a link: nothing is written at all.
  fs::remove_all(folder + "add_chara");
  // remove_all deletes links without following them, so outside still exists to serve as the
  // target here.
  fs::create_directory_symlink(root.file("outside"), folder + "add_chara");
  r = add_chara_archive::install(bytes, folder);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.written, 0);
  EXPECT_FALSE(fs::exists(root.file("outside/name_05.png")));
}

TEST_F(AddCharaArchiveTest, ABadArchiveChangesNothing) {
  fs::create_directories(folder + "add_chara");
  std::ofstream(folder + "add_chara/name_05.png") << "old";
  std::string payload(4000, 'v');
  auto good = makeZip({{"add_chara/name_05.png", "new"}, {"add_chara/voice/voice05_01.mp3", payload, true}});
  auto damaged = good;
  // A flipped byte in the stored voice: its CRC fails, so not even the picture before it is written.
  auto at = std::search(damaged.begin(), damaged.end(), payload.begin(), payload.begin() + 100);
  // The search finds the payload only if it lies uncompressed in the archive; this stops the test
  // before a write through end().
  ASSERT_NE(at, damaged.end());
  at[50] = 'X';
  // A zip keeps its central directory at the end, so the first half has lost it.
  std::vector<unsigned char> truncated(good.begin(), good.begin() + good.size() / 2);
  std::vector<unsigned char> not_zip = {'<', 'h', 't', 'm', 'l', '>'};
  for (const auto* bytes : {&damaged, &truncated, &not_zip}) {
    add_chara_archive::InstallReport r = add_chara_archive::install(*bytes, folder);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.written, 0);
    EXPECT_EQ(readFile(folder + "add_chara/name_05.png"), "old");
    EXPECT_FALSE(fs::exists(folder + "add_chara/voice/voice05_01.mp3"));
  }
  // A missing archive file installs nothing either.
  EXPECT_FALSE(add_chara_archive::installSaved(folder).ok);
}

TEST_F(AddCharaArchiveTest, TheUnpackedTotalIsCapped) {
  // Zeros compress to almost nothing: a small download must not fill the disk.
  std::string big(add_chara_archive::MAX_UNPACKED_BYTES / 2 + 1, '\0');
  // Each file fits under the cap alone, but together they pass it: with a cap of 100 each would be
  // 51 bytes, 102 in total.
  auto bytes = makeZip({{"add_chara/a.mp3", big}, {"add_chara/b.mp3", big}});
  ASSERT_LT(bytes.size(), 1u << 20);
  std::string error;
  EXPECT_FALSE(add_chara_archive::check(bytes, error));
  EXPECT_NE(error.find("more than"), std::string::npos) << error;
  EXPECT_FALSE(add_chara_archive::install(bytes, folder).ok);
  EXPECT_FALSE(fs::exists(folder + "add_chara/a.mp3"));
}

TEST_F(AddCharaArchiveTest, SaveKeepsTheOldArchiveUnlessTheNewOneIsGood) {
  auto old_zip = makeZip({{"add_chara/name_05.png", "old"}});
  std::string error;
  ASSERT_TRUE(add_chara_archive::save(old_zip, folder, error)) << error;
  std::string saved = readFile(folder + "add_chara.zip");
  std::vector<unsigned char> html = {'<', 'p', '>', 'e', 'r', 'r', 'o', 'r'};
  // A well-formed zip, but with no entry that may be installed; save turns it down just like the
  // HTML page.
  auto only_refused = makeZip({{"profile.db", "x"}});
  for (const auto* bytes : {&html, &only_refused}) {
    EXPECT_FALSE(add_chara_archive::save(*bytes, folder, error));
    EXPECT_EQ(readFile(folder + "add_chara.zip"), saved);
  }
  // The listing also shows that save does not unpack: add_chara appears only after installSaved.
  EXPECT_EQ(tree(folder), (std::vector<std::string>{"add_chara.zip", "profile.db"}));  // no temporary left
  add_chara_archive::InstallReport r = add_chara_archive::installSaved(folder);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(readFile(folder + "add_chara/name_05.png"), "old");
}

}  // namespace
