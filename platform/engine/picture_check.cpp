/*
 * Finds a picture's kind and size from its header bytes, without decoding pixels. PictureProblem
 * tests byte count, then kind, then size, and returns the first failure as text. A JPEG whose size
 * can't be found keeps its kind with 0 x 0, which gets its own message.
 */
#include "platform/engine/picture_check.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

uint32_t BigEndian(std::span<const uint8_t> b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

// A JPEG's size sits in its first start-of-frame segment.
bool JpegSize(std::span<const uint8_t> b, uint32_t* w, uint32_t* h) {
  size_t at = 2;
  // The furthest read below is at + 8, the width's low byte.
  while (at + 9 < b.size()) {
    if (b[at] != 0xFF) return false;
    const uint8_t marker = b[at + 1];
    const uint32_t length = BigEndian(b, at + 2, 2);
    // C4, C8 and CC lie inside the range but mark Huffman tables, a reserved code and arithmetic
    // conditioning, not frames.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      *h = BigEndian(b, at + 5, 2);
      *w = BigEndian(b, at + 7, 2);
      return true;
    }
    if (length < 2) return false;
    // The length counts its own two bytes but not the marker: a 16-byte segment at 2 puts the next
    // at 20.
    at += 2 + length;
  }
  return false;
}

bool IsPng(std::span<const uint8_t> b) {
  static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // IHDR comes first in a PNG, so width sits at 16 and height ends at byte 23, hence the minimum
  // of 24.
  return b.size() >= 24 && std::equal(std::begin(kPng), std::end(kPng), b.begin()) && b[12] == 'I' &&
         b[13] == 'H' && b[14] == 'D' && b[15] == 'R';
}

}  // namespace

PictureHeader ReadPictureHeader(std::span<const uint8_t> b) {
  PictureHeader h;
  if (IsPng(b)) {
    h.kind = PictureKind::kPng;
    h.width = BigEndian(b, 16, 4);
    h.height = BigEndian(b, 20, 4);
  } else if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
    h.kind = PictureKind::kJpeg;
    if (!JpegSize(b, &h.width, &h.height)) h.width = h.height = 0;
  }
  return h;
}

std::string PictureProblem(std::span<const uint8_t> b, const PictureLimits& limits) {
  if (b.empty()) return "an empty file";
  if (b.size() > limits.max_bytes)
    return "a file of " + std::to_string(b.size()) + " bytes, more than " + std::to_string(limits.max_bytes);
  const PictureHeader h = ReadPictureHeader(b);
  if (h.kind == PictureKind::kNone) return "not a PNG or JPEG picture";
  if (h.width == 0 || h.height == 0)
    return h.kind == PictureKind::kJpeg ? "a JPEG without a readable size" : "a picture of no size";
  const auto side = static_cast<uint32_t>(limits.max_side);
  if (h.width > side || h.height > side)
    return "a picture of " + std::to_string(h.width) + " x " + std::to_string(h.height) + " pixels, more than " +
           std::to_string(limits.max_side) + " a side";
  return "";
}

}  // namespace engine
