/*
 * Serialises glyph records by appending their fields to the caller's vector.
 */
#include "platform/bitmapfont_format.h"

namespace {

void PutInt(std::vector<uint8_t>& out, int32_t v) {
  // Shifting an unsigned copy fixes the byte order on any machine: -2 goes out as FE FF FF FF.
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void PutLine(std::vector<uint8_t>& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
  out.push_back('\n');
}

}  // namespace

void AppendFmfRecord(std::vector<uint8_t>& out, const FmfRecord& r) {
  PutInt(out, r.code);
  PutLine(out, r.layer);
  PutInt(out, 0);
  // No length precedes the image, so a reader must find its end from the PNG itself.
  out.insert(out.end(), r.png.begin(), r.png.end());
  PutLine(out, "");
  PutInt(out, 0);
  PutInt(out, r.drawOffsetX);
  PutInt(out, r.drawOffsetY);
  PutInt(out, r.drawWidth);
  PutInt(out, r.drawHeight);
  PutInt(out, r.charWidth);
  PutLine(out, "");
}
