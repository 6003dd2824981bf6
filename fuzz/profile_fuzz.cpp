// Fuzz target of the stored profile (profile/global.h's loadData over engine/user_default.h): any bytes
// in the profile's database file are read as the profile or set aside as damaged, and the profile
// can then be saved; nothing crashes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/log.h"
#include "engine/user_default.h"
#include "profile/global.h"

namespace fs = std::filesystem;

namespace {

fs::path g_folder;  // this process's own folder for the database file, removed at exit

void removeFolder() {
  std::error_code ec;
  fs::remove_all(g_folder, ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (g_folder.empty()) {
    eng::setLogQuiet(true);  // damaged files are logged
    std::error_code ec;
    fs::path base = fs::exists("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path(ec);
    g_folder = base / ("rd-profile-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(g_folder, ec);
    std::atexit(removeFolder);
  }
  const fs::path& folder = g_folder;
  const fs::path db = folder / "profile.db";
  {
    std::ofstream out(db, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  eng::UserDefault* defaults = eng::UserDefault::getInstance();
  defaults->setDatabasePath(db.string());
  Global::loadData();
  Global::saveData();
  defaults->close();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) fs::remove(e.path(), ec);  // moved-aside copies too
  return 0;
}
