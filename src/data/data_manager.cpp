/*
 * Loads four text tables when the single instance is built, then answers lookups by 1-based number
 * with copies of the records. A file that can't be read becomes an empty text and so an empty
 * table, whose lookups are then refused and logged instead of stopping the start. Nothing here
 * locks after construction, so setSeatInfo must not run while another thread reads the tables.
 */
#include "data/data_manager.h"

#include <mutex>
#include <string>

#include "engine/asset_limits.h"
#include "engine/file_utils.h"
#include "engine/log.h"

DataManager* DataManager::mpSingleton = nullptr;

namespace {

std::string readText(const char* file) {
  eng::FileText t = eng::FileUtils::getInstance()->getStringFromFile(file);
  if (!t.ok()) {
    eng::log("master data %s not read: %s", file, t.error.c_str());
    return std::string();
  }
  if (t.text.size() > eng::limits::kMasterDataBytes) {
    eng::log("master data %s refused: %zu bytes, more than %zu", file, t.text.size(), eng::limits::kMasterDataBytes);
    return std::string();
  }
  return t.text;
}

// Record n of a table, or an empty record (logged) when n is outside it.
template <typename Record>
Record recordAt(const std::vector<Record>& table, int n, const char* what) {
  // With 4 records, 1 to 4 pass and 0, -3 or 5 are refused. The cast keeps the comparison signed.
  if (n < 1 || n > static_cast<int>(table.size())) {
    eng::log("%s %d asked for, the table has 1..%zu", what, n, table.size());
    return Record();
  }
  return table[n - 1];
}

}  // namespace

DataManager* DataManager::getInstance() {
  // The start-up order keeps the threads apart; the once-flag only makes a stray early call harmless.
  static std::once_flag once;
  std::call_once(once, [] { mpSingleton = new DataManager(); });
  return mpSingleton;
}

// The fields initialise in the order the header declares them, so reordering them there would also
// reorder the file reads.
DataManager::DataManager()
    : chara_(master_data::parseCharaTable(readText("text/chara.txt"))),
      item_(master_data::parseItemTable(readText("text/item.txt"))),
      yaku_(master_data::parseYakuTable(readText("text/yaku.txt"))),
      seat_(master_data::parseSeatTable(readText("text/seat.txt"))) {}

CHARA_INFO DataManager::getCharaInfo(int n) { return recordAt(chara_, n, "character"); }
ITEM_INFO DataManager::getItemInfo(int n) { return recordAt(item_, n, "item"); }
YAKU_INFO DataManager::getYakuInfo(int n) { return recordAt(yaku_, n, "yaku"); }
SEAT_INFO DataManager::getSeatInfo(int n) { return recordAt(seat_, n, "table"); }

// Writes into seat_ directly, because recordAt only hands out copies.
void DataManager::setSeatInfo(int n, int fee, int reward) {
  if (n < 1 || n > static_cast<int>(seat_.size())) {
    eng::log("table %d set, the table has 1..%zu", n, seat_.size());
    return;
  }
  seat_[n - 1].fee = fee;
  seat_[n - 1].reward = reward;
}
