// Bitmap fonts: the ".fmf" reader against files made by the record writer, the text measures
// and the three-layer drawing as the headless backend records it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/bitmapfont.h"
#include "platform/bitmapfont_format.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace {

std::vector<uint8_t> PngOf(int w, int h, uint32_t argb) {
  TempDir tmp;
  PixmapPtr p = CreatePixmap(w, h);
  for (auto& px : p->pixels) px = argb;
  EXPECT_TRUE(SavePixmapPNG(p, tmp / "g.png"));
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(LoadBytes(tmp / "g.png", bytes));
  return bytes;
}

FmfRecord Rec(int code, const std::string& layer, int w, int h, int ox, int oy, int dw, int dh, int cw) {
  FmfRecord r;
  r.code = code;
  r.layer = layer;
  r.png = PngOf(w, h, 0xff808080u);
  r.drawOffsetX = ox;
  r.drawOffsetY = oy;
  r.drawWidth = dw;
  r.drawHeight = dh;
  r.charWidth = cw;
  return r;
}

// 'A' advances 11 and is drawn 9 wide, 'B' advances 8 and is 7 wide; the space sets the line
// height to 16. Shadows sit 2,3 off the pen and borders -1,-1.
std::vector<uint8_t> SmallFont() {
  std::vector<uint8_t> f;
  AppendFmfRecord(f, Rec(32, "FACE", 1, 1, 0, 0, 5, 16, 5));
  for (int code : {'A', 'B'}) {
    const int cw = code == 'A' ? 11 : 8, dw = code == 'A' ? 9 : 7;
    AppendFmfRecord(f, Rec(code, "SHADOW", 12, 14, 2, 3, 12, 14, cw));
    AppendFmfRecord(f, Rec(code, "BORDER", 12, 14, -1, -1, 12, 14, cw));
    AppendFmfRecord(f, Rec(code, "FACE", 10, 13, 0, 0, dw, 16, cw));
  }
  return f;
}

class BitmapFont : public ::testing::Test {
 protected:
  TBitmapFont LoadBytes(const std::vector<uint8_t>& bytes) {
    SaveBytes(dir / "f.fmf", bytes);
    TBitmapFont font;
    font.Load(dir / "f.fmf");
    return font;
  }
  TempDir dir;
};

TEST_F(BitmapFont, RoundTripKeepsMetricsImagesAndHandles) {
  TBitmapFont font = LoadBytes(SmallFont());
  EXPECT_EQ(font.FontLoaded, 1);
  ASSERT_TRUE(font.Face['A'] && font.Shadow['A'] && font.Border['A']);
  const TBitMapChar& face = *font.Face['A'];
  EXPECT_EQ(face.DrawWidth, 9);
  EXPECT_EQ(face.DrawHeight, 16);
  EXPECT_EQ(face.Charwidth, 11);
  EXPECT_EQ(ImageWidth(face.Image), 10);
  EXPECT_EQ(ImageHeight(face.Image), 13);
  EXPECT_EQ(face.Image->handleX, 0.0f);
  const TBitMapChar& shadow = *font.Shadow['A'];
  EXPECT_EQ(shadow.DrawOffsetX, 2);
  EXPECT_EQ(shadow.DrawOffsetY, 3);
  EXPECT_EQ(shadow.Image->handleX, -2.0f);
  EXPECT_EQ(shadow.Image->handleY, -3.0f);
  EXPECT_EQ(font.Border['B']->Image->handleX, 1.0f);
  // The space came with a face record only: the other layers hold empty glyphs.
  ASSERT_TRUE(font.Shadow[' ']);
  EXPECT_FALSE(font.Shadow[' ']->Image);
  EXPECT_EQ(font.Shadow[' ']->Charwidth, 0);
  EXPECT_FALSE(font.Face['C']);
}

TEST_F(BitmapFont, WidthAndHeight) {
  TBitmapFont font = LoadBytes(SmallFont());
  struct Case {
    const char* text;
    int width;
  } cases[] = {
      {"", 0},
      {"A", 9},
      {"AB", 11 + 7},
      {"ABA", 11 + 8 + 9},
      {"AzB", 18},                   // no glyph for 'z': adds nothing
      {"A\xC4\x80" "B", 18},         // a code above 255 is skipped
      {"A\nB", 18},                  // no glyph for the line feed: measured as "AB"
      {"A ", 11 + 5},
      {"zz", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(font.GetTxtWidth(c.text), c.width) << c.text;
  EXPECT_EQ(font.GetFontHeight(), 16);
  // Measured a character at a time, as the help's word wrap grows a line, the width is the
  // same, with the cut steps of a fractional kerning too.
  for (float kerning : {0.0f, 0.6f, -1.5f}) {
    font.KerningX = kerning;
    for (const Case& c : cases) {
      TBitmapFont::TTextWidth width;
      for (char32_t ch : Utf8Decode(c.text)) font.MeasureMore(width, Utf8FromCodePoint(ch));
      EXPECT_EQ(font.WidthOf(width), font.GetTxtWidth(c.text)) << c.text << " kerning " << kerning;
    }
  }

  TBitmapFont empty;
  EXPECT_EQ(empty.GetTxtWidth("AB"), 0);
  EXPECT_EQ(empty.GetFontHeight(), 0);
  // Without a space glyph there is no line height.
  std::vector<uint8_t> noSpace;
  AppendFmfRecord(noSpace, Rec('A', "FACE", 4, 4, 0, 0, 4, 9, 5));
  EXPECT_EQ(LoadBytes(noSpace).GetFontHeight(), 0);
}

// A damaged file's metrics are cut to the largest a glyph may have, so measuring and drawing
// any text stays in range (once widths near the int limit overflowed the text width).
TEST_F(BitmapFont, DamagedMetricsAreHeldInRange) {
  constexpr int32_t kMax = kMaxGlyphMetric;
  std::vector<uint8_t> f;
  AppendFmfRecord(f, Rec(32, "FACE", 1, 1, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX));
  AppendFmfRecord(f, Rec('A', "FACE", 2, 2, 0, 0, INT32_MIN, 9, INT32_MIN));
  AppendFmfRecord(f, Rec('B', "FACE", 2, 2, 0, 0, 7, 9, 2'000'000'000));
  TBitmapFont font = LoadBytes(f);
  EXPECT_EQ(font.Face[32]->DrawOffsetX, -kMax);
  EXPECT_EQ(font.Face[32]->DrawOffsetY, kMax);
  EXPECT_EQ(font.GetFontHeight(), kMax);
  struct Case {
    std::string text;
    int width;
  } cases[] = {
      {"  ", kMax + kMax},
      {"AA", -kMax - kMax},
      {"BB", kMax + 7},
      {std::string(600'000, ' '), INT32_MAX},   // past the int range: held at its end
      {std::string(600'000, 'A'), INT32_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 4) + " x" + std::to_string(c.text.size()));
    EXPECT_EQ(font.GetTxtWidth(c.text), c.width);
  }
  font.KerningX = std::nanf("");
  EXPECT_EQ(font.GetTxtWidth("BB"), kMax + 7);
  font.KerningX = 3e38f;
  EXPECT_EQ(font.GetTxtWidth("BB"), INT32_MAX);
  font.DrawText("AB B\nA", 10, 10);   // draws without overflow
}

std::vector<TDrawCall> Images() {
  std::vector<TDrawCall> out;
  for (const TDrawCall& c : RecordedDrawCalls())
    if (c.op == "image") out.push_back(c);
  return out;
}

TEST_F(BitmapFont, DrawsShadowBorderFaceAndRestoresTheBlend) {
  TBitmapFont font = LoadBytes(SmallFont());
  SetBlend(LIGHTBLEND);
  ClearRecordedDrawCalls();
  font.DrawText("AzB", 100, 50, 1);
  const auto calls = Images();
  ASSERT_EQ(calls.size(), 6u);
  const std::array<BitMapCharPtr, 256>* layers[] = {&font.Shadow, &font.Border, &font.Face};
  for (int l = 0; l < 3; ++l) {
    EXPECT_EQ(calls[l * 2].image, (*layers[l])['A']->Image.get());
    EXPECT_EQ(calls[l * 2 + 1].image, (*layers[l])['B']->Image.get());
    // 'z' has no glyph: no gap, 'B' follows at A's advance in every layer.
    EXPECT_FLOAT_EQ(calls[l * 2].x, 100);
    EXPECT_FLOAT_EQ(calls[l * 2 + 1].x, 111);
    EXPECT_FLOAT_EQ(calls[l * 2 + 1].y, 50);
    EXPECT_EQ(calls[l * 2].blend, ALPHABLEND);
  }
  EXPECT_EQ(GetBlend(), LIGHTBLEND);

  ClearRecordedDrawCalls();
  font.DrawText("AB", 0, 0, 0);   // the caller's blend throughout
  for (const TDrawCall& c : Images()) EXPECT_EQ(c.blend, LIGHTBLEND);
}

TEST_F(BitmapFont, LineFeedsScaleAndRotation) {
  TBitmapFont font = LoadBytes(SmallFont());
  struct Case {
    const char* text;
    float scale, rotation;
    float bx, by;   // where the face of 'B' lands
  } cases[] = {
      {"A\nB", 1, 0, 100, 66},
      {"A\nB", 2, 0, 100, 82},
      {"AB", 2, 0, 122, 50},
      {"A\xE2\x82\xAC" "B", 1, 0, 111, 50},
      {"AB", 1, 90, 100, 61},        // along the turned line
      {"A\nAB", 1, 90, 100, 77},     // the second line starts below, then turns
  };
  for (const Case& c : cases) {
    SetScale(c.scale, c.scale);
    SetRotation(c.rotation);
    ClearRecordedDrawCalls();
    font.DrawText(c.text, 100, 50, 1);
    const TImage* faceB = font.Face['B']->Image.get();
    bool found = false;
    for (const TDrawCall& call : Images()) {
      if (call.image != faceB) continue;
      found = true;
      EXPECT_NEAR(call.x, c.bx, 1e-3) << c.text << " scale " << c.scale << " rot " << c.rotation;
      EXPECT_NEAR(call.y, c.by, 1e-3) << c.text << " scale " << c.scale << " rot " << c.rotation;
    }
    EXPECT_TRUE(found) << c.text;
  }
  // Drawing leaves scale and rotation as they were.
  SetScale(2, 3);
  SetRotation(45);
  font.DrawText("A\nB", 0, 0, 1);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(sx, 2.0f);
  EXPECT_EQ(sy, 3.0f);
  EXPECT_EQ(GetRotation(), 45.0f);
}

TEST_F(BitmapFont, LaterRecordsReplaceAndOddLinesAreRead) {
  std::vector<uint8_t> f = SmallFont();
  AppendFmfRecord(f, Rec('A', "FACE", 3, 3, 0, 0, 2, 16, 4));
  // A record whose layer line ends in CR LF, one for a code beyond the table, and one whose
  // glyph image is broken: each is read and loading goes on.
  std::vector<uint8_t> crlf;
  AppendFmfRecord(crlf, Rec('C', "FACE", 2, 2, 0, 0, 2, 16, 3));
  crlf.insert(crlf.begin() + 4 + 4, '\r');
  f.insert(f.end(), crlf.begin(), crlf.end());
  AppendFmfRecord(f, Rec(300, "FACE", 2, 2, 0, 0, 2, 16, 3));
  FmfRecord broken = Rec('D', "SHADOW", 2, 2, 1, 1, 2, 2, 3);
  broken.png[broken.png.size() - 20] ^= 0x55;   // inside the image data: a bad checksum
  AppendFmfRecord(f, broken);
  AppendFmfRecord(f, Rec('D', "FACE", 2, 2, 0, 0, 2, 16, 6));

  testing::internal::CaptureStdout();
  TBitmapFont font = LoadBytes(f);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("ERROR LOADING PNG"), std::string::npos);
  EXPECT_EQ(font.Face['A']->Charwidth, 4);
  EXPECT_EQ(ImageWidth(font.Face['A']->Image), 3);
  EXPECT_EQ(font.Face['C']->Charwidth, 3);
  EXPECT_FALSE(font.Shadow['D']->Image);
  EXPECT_EQ(font.Shadow['D']->DrawOffsetX, 1);
  EXPECT_EQ(font.Face['D']->Charwidth, 6);
  EXPECT_EQ(font.FontLoaded, 1);
}

TEST_F(BitmapFont, MissingFileLeavesAnEmptyFont) {
  TBitmapFont font;
  font.Load(dir / "none.fmf");
  EXPECT_EQ(font.FontLoaded, 0);
  EXPECT_EQ(font.GetTxtWidth("AB"), 0);
  ClearRecordedDrawCalls();
  font.DrawText("AB", 0, 0, 1);
  EXPECT_TRUE(Images().empty());
}

TEST_F(BitmapFont, CorruptFilesEndTheProgramWithTheirMessage) {
  std::vector<uint8_t> lower;
  AppendFmfRecord(lower, Rec('A', "face", 2, 2, 0, 0, 2, 16, 3));
  std::vector<uint8_t> cut = SmallFont();
  cut.resize(cut.size() - 7);   // inside the last record's metrics
  std::vector<uint8_t> tiny = {1, 2};
  struct Case {
    std::vector<uint8_t> bytes;
    const char* message;
  } cases[] = {
      {lower, "Corrupted bitmap font file"},
      {cut, "Error reading from stream"},
      {tiny, "Error reading from stream"},
  };
  for (const Case& c : cases) {
    SaveBytes(dir / "bad.fmf", c.bytes);
    TBitmapFont font;
    testing::internal::CaptureStderr();
    try {
      font.Load(dir / "bad.fmf");
      ADD_FAILURE() << "no end for " << c.message;
    } catch (const ProgramEnded& e) {
      EXPECT_EQ(e.status, -1);
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find(c.message), std::string::npos) << c.message;
  }
}

}  // namespace
