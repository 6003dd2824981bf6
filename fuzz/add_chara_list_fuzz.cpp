// Fuzz target of the add-on character list (net/add_chara_list.h, JSON through picojson): any body
// gives a list or an error, never an exception or a crash, and a list never holds more than 25
// characters, a negative price or playing-style values outside 0..1000.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "net/add_chara_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::setLogQuiet(true);
  AddCharaList list;
  std::string error;
  bool ok = add_chara_list::parse(std::string(reinterpret_cast<const char*>(data), size), list, error);
  if (ok != error.empty()) std::abort();
  if (!ok) return 0;
  if (list.version < 1 || list.charas.size() > add_chara_list::MAX_ENTRIES) std::abort();
  for (const AddCharaEntry& e : list.charas) {
    if (e.price < 0 || e.price2 < 0) std::abort();
    for (int v : e.uchisuji) {
      if (v < 0 || v > add_chara_list::UCHISUJI_MAX) std::abort();
    }
  }
  return 0;
}
