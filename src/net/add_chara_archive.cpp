#include "net/add_chara_archive.h"

#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "engine/zip_reader.h"

namespace add_chara_archive {
namespace {

struct PackFile {
  std::string name;
  std::vector<unsigned char> bytes;
};

// The installable part of an archive, read whole and checked.
struct Pack {
  std::vector<std::string> folders;
  std::vector<PackFile> files;
  int refused = 0;
};

// The path's components ("a/b/c" -> a, b, c); false when one is empty, "." or "..".
bool components(const std::string& path, std::vector<std::string>& out) {
  size_t start = 0;
  while (start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    out.push_back(std::move(part));
    start = end + 1;
  }
  return true;
}

bool readPack(const std::vector<unsigned char>& bytes, Pack& pack, std::string& error) {
  eng::ZipReader zip;
  if (!zip.open(bytes)) {
    error = zip.error();
    return false;
  }
  uint64_t total = 0;
  const auto& entries = zip.entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const eng::ZipEntry& e = entries[i];
    EntryKind kind = e.unsafe ? EntryKind::Refused : classify(e.name, e.is_link);
    if (kind == EntryKind::Refused) {
      eng::log("add-on archive: entry \"%s\" refused (not a plain name under %s)", e.name.c_str(), TREE);
      pack.refused++;
      continue;
    }
    if (kind == EntryKind::Folder) {
      pack.folders.push_back(e.name);
      continue;
    }
    if (e.size > MAX_UNPACKED_BYTES - total) {
      error = "the archive unpacks to more than " + std::to_string(MAX_UNPACKED_BYTES) + " bytes";
      return false;
    }
    // The reader stops at the remaining allowance even when an entry lies about its size.
    eng::ZipData data = zip.read(i, MAX_UNPACKED_BYTES - total);
    if (!data.ok()) {
      error = data.error;
      return false;
    }
    total += data.bytes.size();
    pack.files.push_back({e.name, std::move(data.bytes)});
  }
  return true;
}

// Makes sure `base` + each component of `rel` is a real folder (created when missing); false when a
// part is a file or a link, which could lead the writes somewhere else.
bool makeFolders(const std::string& base, const std::string& rel) {
  std::vector<std::string> parts;
  if (!components(rel, parts)) return false;
  std::string path = base;
  for (const std::string& part : parts) {
    if (!path.empty() && path.back() != '/') path += '/';
    path += part;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return false;
      continue;
    }
    if (errno != ENOENT || ::mkdir(path.c_str(), 0755) != 0) return false;
  }
  return true;
}

std::string parentOf(const std::string& name) {
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

}  // namespace

EntryKind classify(const std::string& name, bool is_link) {
  const std::string tree = TREE;
  if (is_link) return EntryKind::Refused;
  if (name == tree) return EntryKind::Folder;
  if (name.compare(0, tree.size(), tree) != 0) return EntryKind::Refused;
  if (name.find('\\') != std::string::npos) return EntryKind::Refused;  // another system's separator
  bool folder = name.back() == '/';
  std::vector<std::string> parts;
  if (!components(folder ? name.substr(0, name.size() - 1) : name, parts)) return EntryKind::Refused;
  return folder ? EntryKind::Folder : EntryKind::File;
}

bool check(const std::vector<unsigned char>& bytes, std::string& error) {
  Pack pack;
  if (!readPack(bytes, pack, error)) return false;
  if (pack.files.empty()) {
    error = std::string("no file under ") + TREE;
    return false;
  }
  return true;
}

bool save(const std::vector<unsigned char>& bytes, const std::string& folder, std::string& error) {
  if (!check(bytes, error)) return false;
  if (!eng::FileUtils::getInstance()->writeDataToFile(bytes.data(), bytes.size(), folder + FILE_NAME)) {
    error = "cannot write " + folder + FILE_NAME;
    return false;
  }
  return true;
}

InstallReport install(const std::vector<unsigned char>& bytes, const std::string& folder) {
  InstallReport report;
  Pack pack;
  if (!readPack(bytes, pack, report.error)) {
    eng::log("add-on archive not installed: %s", report.error.c_str());
    return report;
  }
  report.refused = pack.refused;
  // The tree itself and its voice folder always exist, as the voices are looked up there.
  if (!makeFolders(folder, "add_chara/voice")) {
    report.error = folder + "add_chara/voice is not a folder";
    eng::log("add-on archive not installed: %s", report.error.c_str());
    return report;
  }
  report.ok = true;
  for (const std::string& name : pack.folders) {
    if (!makeFolders(folder, name.substr(0, name.size() - 1))) {
      eng::log("add-on archive: cannot make the folder %s", name.c_str());
      report.failed++;
    }
  }
  eng::FileUtils* files = eng::FileUtils::getInstance();
  for (const PackFile& f : pack.files) {
    if (!makeFolders(folder, parentOf(f.name)) || !files->writeDataToFile(f.bytes.data(), f.bytes.size(), folder + f.name)) {
      eng::log("add-on archive: cannot write %s", f.name.c_str());
      report.failed++;
      continue;
    }
    // A picture shown before (a re-login brings a new archive) is read again from the new file.
    eng::TextureCache::getInstance()->removeTextureForKey(folder + f.name);
    eng::TextureCache::getInstance()->removeTextureForKey(f.name);
    report.written++;
  }
  return report;
}

InstallReport installSaved(const std::string& folder) {
  eng::FileData data = eng::FileUtils::getInstance()->getDataFromFile(folder + FILE_NAME);
  if (!data.ok()) {
    InstallReport report;
    report.error = data.error;
    return report;
  }
  return install(data.bytes, folder);
}

}  // namespace add_chara_archive
