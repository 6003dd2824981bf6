// Fuzz target of the add-on install (net/add_chara_archive.h): any archive bytes are unpacked into a
// scratch writable folder without a crash, nothing appears outside its "add_chara/" tree, the profile
// file beside it keeps its bytes, and a failed install writes nothing at all.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "net/add_chara_archive.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::setLogQuiet(true);
  static const fs::path root = fs::temp_directory_path() / ("rd-install-fuzz-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(root / "data");
  const std::string folder = (root / "data").string() + "/";
  { std::ofstream(folder + "profile.db") << "profile"; }
  eng::FileUtils::getInstance()->setWritablePath(folder);

  add_chara_archive::InstallReport r = add_chara_archive::install(std::vector<unsigned char>(data, data + size), folder);
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    std::string rel = fs::relative(e.path(), root).string();
    if (rel == "data" || rel == "data/profile.db") continue;
    if (rel.rfind("data/add_chara", 0) != 0 || e.is_symlink()) std::abort();
    if (!r.ok && rel != "data/add_chara") std::abort();
  }
  std::ifstream in(folder + "profile.db");
  std::string profile;
  std::getline(in, profile);
  if (profile != "profile") std::abort();
  fs::remove_all(root, ec);
  return 0;
}
