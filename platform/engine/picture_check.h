// A picture handed over at run time (a download) is untrusted: before anything decodes it, its
// kind and its width and height are read from its header and held to limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

struct PictureLimits {
  size_t max_bytes = 4 * 1024 * 1024;  // the whole file
  int max_side = 2048;                 // pixels, width and height
};

enum class PictureKind { kNone, kPng, kJpeg };

struct PictureHeader {
  PictureKind kind = PictureKind::kNone;
  uint32_t width = 0, height = 0;
};

// What the header says; kind kNone when the bytes start as neither a PNG nor a JPEG picture.
PictureHeader ReadPictureHeader(std::span<const uint8_t> bytes);
// "" when the bytes are a PNG or JPEG picture within the limits; else why not, in a few words.
std::string PictureProblem(std::span<const uint8_t> bytes, const PictureLimits& limits = {});

}  // namespace engine
