/*
 * Checks file lookup, reading and writing against two temporary folders that stand in for the
 * asset root and the writable path. The file helper is a shared singleton, so the fixture saves
 * both paths, points them at its own folders and restores them afterwards. The tests put files
 * into either folder and then see which one a relative name reaches.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/file_utils.h"
#include "support/temp_dir.h"

namespace {

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_assets = fu()->getAssetRoot();
    saved_writable = fu()->getWritablePath();
    fu()->setAssetRoot(assets.path());
    fu()->setWritablePath(writable.path());
  }
  void TearDown() override {
    fu()->setAssetRoot(saved_assets);
    fu()->setWritablePath(saved_writable);
  }
  static eng::FileUtils* fu() { return eng::FileUtils::getInstance(); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // test reads it.
  static void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

  // Members outlive TearDown, so the saved paths are back in place before these folders are
  // destroyed.
  TempDir assets, writable;
  std::string saved_assets, saved_writable;
};

TEST_F(FileUtilsTest, AssetTreeIsSearchedBeforeTheWritableFolder) {
  // The path was set without a trailing slash; the getter returns it with one.
  EXPECT_EQ(fu()->getWritablePath(), writable.path() + "/");
  ASSERT_TRUE(fu()->createDirectory(assets.file("text")));
  ASSERT_TRUE(fu()->createDirectory(writable.file("text")));
  put(assets.file("text/both.txt"), "asset");
  put(writable.file("text/both.txt"), "writable");
  put(writable.file("text/only_writable.txt"), "download");

  EXPECT_EQ(fu()->fullPathForFilename("text/both.txt"), assets.file("text/both.txt"));
  EXPECT_EQ(fu()->getStringFromFile("text/both.txt").text, "asset");
  EXPECT_EQ(fu()->getStringFromFile("text/only_writable.txt").text, "download");
  EXPECT_EQ(fu()->getStringFromFile(writable.file("text/both.txt")).text, "writable");  // absolute as is
  EXPECT_TRUE(fu()->isFileExist("text/only_writable.txt"));
  EXPECT_FALSE(fu()->isFileExist("text"));  // a folder is not a file
}

TEST_F(FileUtilsTest, MissingFileGivesAClearError) {
  eng::FileData data = fu()->getDataFromFile("image/none.png");
  EXPECT_FALSE(data.ok());
  EXPECT_NE(data.error.find("image/none.png"), std::string::npos);
  EXPECT_TRUE(data.bytes.empty());
  EXPECT_EQ(fu()->fullPathForFilename("image/none.png"), "");
}

TEST_F(FileUtilsTest, BytesRoundTripAndFoldersAreCreatedRecursively) {
  std::string deep = writable.file("add_chara/voice/x");
  ASSERT_TRUE(fu()->createDirectory(deep));
  EXPECT_TRUE(fu()->isDirectoryExist(deep));
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once: three raw bytes, a space and "zip" make 7.
  std::string bytes("\0\x01\xff zip", 7);
  ASSERT_TRUE(fu()->writeStringToFile(bytes, deep + "/a.bin"));
  ASSERT_TRUE(fu()->writeStringToFile(bytes + bytes, deep + "/a.bin"));  // replaces
  eng::FileData data = fu()->getDataFromFile(deep + "/a.bin");
  ASSERT_TRUE(data.ok());
  // Twice the bytes, not three times, shows that the second write replaced the first instead of
  // appending.
  EXPECT_EQ(std::string(data.bytes.begin(), data.bytes.end()), bytes + bytes);
  // Writing does not create parent folders; createDirectory has to come first.
  EXPECT_FALSE(fu()->writeStringToFile("x", writable.file("no/such/folder/f")));
  EXPECT_TRUE(fu()->removeFile(deep + "/a.bin"));
  EXPECT_FALSE(fu()->isFileExist(deep + "/a.bin"));
}

}  // namespace
