// Fuzz target of the effect-movie parser (engine/movie.h, engine/docs/movie_format.md): any bytes
// are refused with a message naming the line, or read into labels whose values the player can use.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "engine/movie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::setLogQuiet(true);  // unknown statements are logged and skipped
  const std::string text(reinterpret_cast<const char*>(data), size);
  eng::MovieData movie;
  std::string error;
  if (!eng::parseMovie(text, "ensyutsu/fuzz/", movie, error)) {
    if (error.empty() || !movie.labels.empty()) std::abort();
    return 0;
  }
  if (!std::isfinite(movie.fps) || movie.fps <= 0 || movie.size.width < 0 || movie.size.height < 0) std::abort();
  for (const eng::MovieLabel& label : movie.labels) {
    if (label.frames < 0 || movie.findLabel(label.name) < 0) std::abort();
    for (const eng::MovieLayer& layer : label.layers) {
      if (layer.kind == eng::MovieLayer::Kind::Image && layer.path.empty()) std::abort();
      for (size_t k = 0; k < layer.keys.size(); k++) {
        const eng::MovieKey& key = layer.keys[k];
        if (key.frame < 0 || (k > 0 && layer.keys[k - 1].frame > key.frame)) std::abort();  // sorted by frame
        if (!std::isfinite(key.x) || !std::isfinite(key.y) || !std::isfinite(key.scale) ||
            !std::isfinite(key.rotation) || !std::isfinite(key.opacity))
          std::abort();
      }
    }
  }
  return 0;
}
