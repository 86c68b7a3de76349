// Common ground of the tournament tests: an application and a user data folder of their own,
// small flag images to tell the loaded flags apart by size, the nation and fixture lists
// emptied, and helpers that write and read data files.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "startup/globals.h"
#include "support/temp_dir.h"
#include "nations/fixture.h"
#include "nations/nation.h"
#include "nations/profile.h"

// A flag of the given size, so a test sees which file was loaded.
inline void WriteFlag(const std::string& path, int w, int h) {
  PixmapPtr p = CreatePixmap(w, h);
  for (auto& px : p->pixels) px = 0xFF3060A0;
  SavePixmapPNG(p, path);
}

// One nations record with the given id, name, code, group, rank and formation; the colours,
// skins and counters filled in.
inline std::string NationLine(int id, const std::string& tla, int group, int rank, int formation = 8) {
  return std::to_string(id) + ",Nation " + std::to_string(id) + "," + tla + "," + std::to_string(group) +
         ",1," + std::to_string(rank) + "," + std::to_string(formation) +
         ",FF0000,FFFFFF,FFFFFF,FF0000,0000FF,FFFFFF,0000FF,0000FF,00FF00,000000,00FF00,00FF00,1,2,"
         "0,0,0,0,0,0,0";
}

// A prefix and a number, "N7": appended, since g++ 12 warns falsely (-Wrestrict) on
// "N" + std::to_string(7).
inline std::string Numbered(const char* prefix, int n) { return std::string(prefix).append(std::to_string(n)); }

inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

class TournamentTest : public testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessGraphics(true);
    CreateDir(app / "Media");
    CreateDir(app / "Media/Data");
    CreateDir(app / "Media/Images");
    CreateDir(app / "Media/Images/Nations");
    CreateDir(save / "Save");
    gAppLoc = app.path() + "/";
    gSaveLoc = save.path() + "/";
    WriteFlag(FlagPath("MEX"), 14, 10);
    WriteFlag(FlagPath("Flag0"), 28, 20);
    TNation::ResetForTests();
    TFixture::ResetForTests();
    SeedRnd(12345);
  }
  void TearDown() override {
    TNation::ResetForTests();
    TFixture::ResetForTests();
    gMyProfile.reset();
    gAppLoc.clear();
    gSaveLoc.clear();
  }
  std::string FlagPath(const std::string& code) { return app / ("Media/Images/Nations/" + code + ".png"); }
  // A stream over the text, through a file of the user folder.
  StreamPtr StreamOf(const std::string& text) {
    WriteText(save / "stream.txt", text);
    return ReadFile(save / "stream.txt");
  }
  TempDir app, save;
};
