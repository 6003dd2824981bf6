// Fuzz target of the zip reader over memory (engine/zip_reader.h), which unpacks the downloaded
// add-on pack: a truncated or corrupt archive gives an error, never a crash, and no entry whose name
// could leave the unpacking folder is passed as safe.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/zip_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::ZipReader zip;
  if (!zip.open(std::vector<unsigned char>(data, data + size))) {
    if (zip.error().empty() || zip.isOpen() || !zip.entries().empty()) std::abort();
    return 0;
  }
  const auto& entries = zip.entries();
  for (size_t i = 0; i < entries.size(); i++) {
    const eng::ZipEntry& e = entries[i];
    if (e.unsafe != !eng::ZipReader::isSafeEntryName(e.name)) std::abort();
    if (!e.unsafe && (e.name.find("../") == 0 || e.name == ".." || e.name[0] == '/')) std::abort();
    eng::ZipData d = zip.read(i);
    if (d.ok() ? d.bytes.size() != e.size : (d.error.empty() || !d.bytes.empty())) std::abort();
  }
  if (!entries.empty()) zip.read(entries.front().name);
  if (zip.read(entries.size()).ok()) std::abort();
  return 0;
}
