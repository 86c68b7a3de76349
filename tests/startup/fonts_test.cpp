// The three bitmap fonts the build renders, loaded the way the start-up loads them.
#include <gtest/gtest.h>

#include "startup/fonts.h"
#include "startup/globals.h"

namespace {

class GeneratedFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartupGlobals();
    gAppLoc = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";
    SetUpFonts();
  }
  void TearDown() override { ResetStartupGlobals(); }
};

TEST_F(GeneratedFonts, CoverLatin1InAllThreeLayers) {
  for (const BitmapFontPtr& font : {fnt_Small, fnt_Medium, fnt_Large}) {
    ASSERT_TRUE(font);
    EXPECT_EQ(font->FontLoaded, 1);
    for (int code = 32; code <= 255; ++code) {
      if (code >= 127 && code < 160) {
        EXPECT_FALSE(font->Face[code]) << code;   // control codes
        continue;
      }
      ASSERT_TRUE(font->Face[code]) << code;
      EXPECT_TRUE(font->Face[code]->Image) << code;
      EXPECT_GT(font->Face[code]->Charwidth, 0) << code;
      EXPECT_EQ(font->Face[code]->DrawHeight, font->GetFontHeight()) << code;
      if (code != 32 && code != 160) {
        EXPECT_TRUE(font->Shadow[code]->Image) << code;
        EXPECT_TRUE(font->Border[code]->Image) << code;
      }
    }
  }
}

TEST_F(GeneratedFonts, SizesSuitTheirUses) {
  const int small = fnt_Small->GetFontHeight(), medium = fnt_Medium->GetFontHeight(),
            large = fnt_Large->GetFontHeight();
  EXPECT_LT(small, medium);
  EXPECT_LT(medium, large);
  // The launcher's title lines stand 40 pixels apart in the medium font.
  EXPECT_LE(medium, 40);
  // Credits lines of 29 characters and big match messages fit the smallest window.
  EXPECT_LT(fnt_Medium->GetTxtWidth("WWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), 760);
  EXPECT_LT(fnt_Large->GetTxtWidth("PENALTY SHOOT-OUT"), 760);
  for (const BitmapFontPtr& font : {fnt_Small, fnt_Medium, fnt_Large}) {
    EXPECT_GT(font->GetTxtWidth("W"), font->GetTxtWidth("i"));
  }
}

}  // namespace
