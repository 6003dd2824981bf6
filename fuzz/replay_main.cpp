// The replay driver of the fuzz targets in ordinary builds: runs the target once over every file of
// the folders (or files) named on the command line, so the seed corpus and every input that once
// crashed a parser are replayed by each test run, sanitizers included.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    if (fs::is_directory(argv[i], ec)) {
      for (const auto& e : fs::directory_iterator(argv[i], ec))
        if (e.is_regular_file()) files.push_back(e.path());
    } else if (fs::is_regular_file(argv[i], ec)) {
      files.emplace_back(argv[i]);
    } else {
      std::fprintf(stderr, "replay: %s is no file or folder\n", argv[i]);
      return 1;
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR_OR_FILE...  (nothing to replay)\n", argv[0]);
    return 1;
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A copy of exactly the file's size, so that reading past the end is caught by the sanitizer.
    std::vector<uint8_t> data(bytes.begin(), bytes.end());
    static const uint8_t kNone = 0;  // libFuzzer never passes null, even for an empty input
    LLVMFuzzerTestOneInput(data.empty() ? &kNone : data.data(), data.size());
  }
  std::printf("replayed %zu input(s)\n", files.size());
  return 0;
}
