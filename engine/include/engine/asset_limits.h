// The limits every file from outside is held to: far beyond any real asset of the game, small enough
// that a damaged or hostile file (an add-on download, an edited asset tree) cannot take the game's
// memory or time. A file past a limit is refused before it is decoded, and the refusal is logged.
#pragma once

#include <cstddef>
#include <string>

namespace eng::limits {

constexpr int kPictureSide = 8192;                              // pixels, either side
constexpr long long kPictureBytes = 64LL * 1024 * 1024;         // decoded RGBA
constexpr std::size_t kTextAssetBytes = 16u * 1024 * 1024;      // a movie or font description
constexpr int kMovieLabels = 256;                               // labels of one movie
constexpr int kMovieLayers = 256;                               // layers of one movie, all labels
constexpr int kMovieKeys = 65536;                               // key frames of one movie
constexpr int kFontGlyphs = 65536;                              // glyphs of one bitmap font
constexpr int kFontKernings = 65536;                            // kerning pairs of one bitmap font
constexpr std::size_t kMasterDataBytes = 1024 * 1024;           // one master-data file
constexpr int kMasterDataLines = 1000;                          // lines of one master-data file

// Reads a movie or font description whole; false (with a reason) when it cannot be read or is larger
// than kTextAssetBytes.
bool readTextAsset(const std::string& path, std::string& text, std::string& why);

// Reads the size of a PNG or JPEG from its header, without decoding it. False (with a reason) when
// the header cannot be read or names another kind of file.
bool pictureSize(const std::string& path, int& width, int& height, std::string& why);
// True when the picture may be decoded: its header reads and it is within the picture limits.
bool pictureWithinLimits(const std::string& path, std::string& why);

}  // namespace eng::limits
