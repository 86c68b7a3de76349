// The ".fmf" bitmap-font file: a bare run of glyph records, no header. Each record is the
// character code (int32), the layer word on a line ("SHADOW", "BORDER" or "FACE"), an unused
// int32, a whole PNG file, an unused line, an unused int32, the five metrics DrawOffsetX,
// DrawOffsetY, DrawWidth, DrawHeight, Charwidth (int32 each) and an unused line. Integers are
// little-endian; lines end with a line feed.
//
// This writer needs nothing but the standard library, so the font generator can use it
// without the rest of the platform layer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct FmfRecord {
  int32_t code = 0;
  std::string layer;          // "SHADOW", "BORDER" or "FACE"
  std::vector<uint8_t> png;   // a complete PNG file
  int32_t drawOffsetX = 0;
  int32_t drawOffsetY = 0;
  int32_t drawWidth = 0;
  int32_t drawHeight = 0;
  int32_t charWidth = 0;
};

// Appends one record to out.
void AppendFmfRecord(std::vector<uint8_t>& out, const FmfRecord& record);
