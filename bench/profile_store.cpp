// What saving the profile costs on the disk holding the writable folder: the whole profile at the end of
// a hand (one transaction) against a single key saved the moment it changes (one synced write each).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/log.h"
#include "engine/user_default.h"
#include "profile/global.h"
#include "profile/save_data.h"

namespace {

// The benchmark's own scratch folder in the current folder (not /tmp, which may be memory).
std::string scratchDatabase() {
  std::string dir = (std::filesystem::current_path() / "bench-scratch").string();
  std::filesystem::create_directories(dir);
  std::filesystem::remove(dir + "/profile.db");
  return dir + "/profile.db";
}

void BM_SaveWholeProfile(benchmark::State& state) {
  eng::setLogQuiet(true);
  eng::UserDefault::getInstance()->setDatabasePath(scratchDatabase());
  Global::resetToInitial();
  for (auto _ : state) {
    ++Global::p_chip;
    Global::saveData();
  }
  eng::UserDefault::getInstance()->close();
}
BENCHMARK(BM_SaveWholeProfile)->Unit(benchmark::kMillisecond);

void BM_SaveOneKey(benchmark::State& state) {
  eng::setLogQuiet(true);
  eng::UserDefault::getInstance()->setDatabasePath(scratchDatabase());
  int chips = 0;
  for (auto _ : state) SaveData::saveInt("p_chip", ++chips);
  eng::UserDefault::getInstance()->close();
}
BENCHMARK(BM_SaveOneKey)->Unit(benchmark::kMillisecond);

void BM_LoadWholeProfile(benchmark::State& state) {
  eng::setLogQuiet(true);
  eng::UserDefault::getInstance()->setDatabasePath(scratchDatabase());
  Global::resetToInitial();
  Global::loadData();  // first run writes the profile
  for (auto _ : state) Global::loadData();
  eng::UserDefault::getInstance()->close();
}
BENCHMARK(BM_LoadWholeProfile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
