/*
 * Bounds what an asset may cost before it is used: text is read in chunks up to a ceiling, and a
 * picture is judged by the size its header claims, without decoding a pixel. pictureWithinLimits
 * gets that size from pictureSize, which reads a PNG's fixed header itself and leaves a JPEG to
 * jpegSize. A failure returns false with the reason in why.
 */
#include "engine/asset_limits.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace eng::limits {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

unsigned be16(const unsigned char* p) { return unsigned(p[0]) << 8 | p[1]; }
unsigned long be32(const unsigned char* p) { return (unsigned long)be16(p) << 16 | be16(p + 2); }

// Walks the JPEG's segments to the first frame header (SOF0..SOF15 but DHT, JPG and DAC).
bool jpegSize(std::FILE* f, int& width, int& height) {
  unsigned char b[8];
  // The cap ends the walk on a file made of endless tiny segments.
  for (int segments = 0; segments < 4096; ++segments) {
    int c = std::fgetc(f);
    while (c == 0xFF) c = std::fgetc(f);  // fill bytes before a marker
    if (c == EOF) return false;
    if (c == 0xD8 || c == 0x01 || (c >= 0xD0 && c <= 0xD7)) continue;  // markers without a length
    if (c == 0xD9 || c == 0xDA) return false;  // end of image or start of scan before any frame
    if (std::fread(b, 1, 2, f) != 2) return false;
    long length = long(be16(b));
    if (length < 2) return false;
    bool frame = c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC;
    if (frame) {
      // Seven is the length field's two bytes plus the five read here: sample precision, then
      // height before width.
      if (length < 7 || std::fread(b, 1, 5, f) != 5) return false;
      height = int(be16(b + 1));
      width = int(be16(b + 3));
      return true;
    }
    // The stored length counts its own two bytes, already read, so a length of 16 skips 14.
    if (std::fseek(f, length - 2, SEEK_CUR) != 0) return false;
  }
  return false;
}

}  // namespace

bool readTextAsset(const std::string& path, std::string& text, std::string& why) {
  File f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) {
    why = "cannot be opened";
    return false;
  }
  text.clear();
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) {
    // Tested before appending, so text never outgrows the ceiling; a file of exactly that size
    // passes.
    if (text.size() + n > kTextAssetBytes) {
      why = "larger than " + std::to_string(kTextAssetBytes >> 20) + " MiB";
      text.clear();
      return false;
    }
    text.append(buf, n);
  }
  // fread gives 0 both at the end and on an error; only ferror tells them apart.
  if (std::ferror(f.get())) {
    why = "reading it failed";
    text.clear();
    return false;
  }
  return true;
}

bool pictureSize(const std::string& path, int& width, int& height, std::string& why) {
  File f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) {
    why = "cannot be opened";
    return false;
  }
  unsigned char head[24];
  std::size_t n = std::fread(head, 1, sizeof head, f.get());
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The signature fills bytes 0 to 7, the chunk length 8 to 11, its type 12 to 15, then width and
  // height.
  if (n == sizeof head && std::equal(kPng, kPng + 8, head) && std::equal(head + 12, head + 16, "IHDR")) {
    unsigned long w = be32(head + 16), h = be32(head + 20);
    if (w > 0x7FFFFFFFul || h > 0x7FFFFFFFul) {
      why = "its header claims an impossible size";
      return false;
    }
    width = int(w);
    height = int(h);
    return true;
  }
  if (n >= 2 && head[0] == 0xFF && head[1] == 0xD8) {
    // The probe has read past the start marker, so go back to just after it.
    std::fseek(f.get(), 2, SEEK_SET);
    if (jpegSize(f.get(), width, height)) return true;
    why = "its JPEG header cannot be read";
    return false;
  }
  why = "it is neither a PNG nor a JPEG picture";
  return false;
}

bool pictureWithinLimits(const std::string& path, std::string& why) {
  int w = 0, h = 0;
  if (!pictureSize(path, w, h, why)) return false;
  // The product is taken in 64 bits, since four bytes a pixel can overflow an int.
  if (w <= 0 || h <= 0 || w > kPictureSide || h > kPictureSide || (long long)w * h * 4 > kPictureBytes) {
    why = "its header claims " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
          std::to_string(kPictureSide) + " a side or " + std::to_string(kPictureBytes >> 20) + " MiB decoded";
    return false;
  }
  return true;
}

}  // namespace eng::limits
