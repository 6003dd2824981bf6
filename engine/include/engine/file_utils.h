// File access for the game: whole-file reads, the writable folder (profile, downloads) and the search
// path that finds a resource in the baked asset tree first, then in the writable folder.
// Thread-safe: the loading thread reads master data while the main thread runs.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace eng {

// A whole file's bytes, or why it could not be read.
struct FileData {
  std::vector<unsigned char> bytes;
  std::string error;  // empty when the read worked
  bool ok() const { return error.empty(); }
};

// A whole file as text (the bytes unchanged), or why it could not be read.
struct FileText {
  std::string text;
  std::string error;  // empty when the read worked
  bool ok() const { return error.empty(); }
};

class FileUtils {
 public:
  // The one instance.
  static FileUtils* getInstance();

  // Folder of the baked asset tree; relative names are looked up here first.
  void setAssetRoot(const std::string& dir);
  // The asset folder with a trailing slash ("" when none is set).
  std::string getAssetRoot() const;

  // Folder for the profile and downloads; relative names are looked up here second.
  void setWritablePath(const std::string& dir);
  // The writable folder with a trailing slash; defaults to $XDG_DATA_HOME/riichi-duel/.
  std::string getWritablePath() const;

  // Full path of a resource: an absolute name as it is, a relative name found in the asset tree, then
  // in the writable folder; "" when it is in neither.
  std::string fullPathForFilename(const std::string& filename) const;

  // True when the file (resolved as above) exists and is not a folder.
  bool isFileExist(const std::string& filename) const;
  // True when the path names an existing folder.
  bool isDirectoryExist(const std::string& path) const;

  // Reads the whole file (resolved as above).
  FileData getDataFromFile(const std::string& filename) const;
  FileText getStringFromFile(const std::string& filename) const;

  // Writes bytes to the path, replacing any file there; the old file stays whole if the write fails.
  bool writeDataToFile(const void* data, size_t size, const std::string& path) const;
  bool writeStringToFile(const std::string& text, const std::string& path) const;

  // Creates the folder and any missing parents; true when it exists afterwards.
  bool createDirectory(const std::string& path) const;
  // Removes a file; true when it is gone afterwards.
  bool removeFile(const std::string& path) const;

 private:
  FileUtils();
  std::string resolve(const std::string& filename) const;

  mutable std::mutex mutex_;
  std::string asset_root_;
  std::string writable_path_;
};

}  // namespace eng
