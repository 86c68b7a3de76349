// The options store and its file: the default file, loading with ranges and corrections, saving,
// the game speed, and damaged or missing files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assets/sound_catalogue.h"
#include "core/screen_message.h"
#include "launcher/launcher.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shell/message_box.h"
#include "shell/shell.h"
#include "match/call_record.h"
#include "startup/globals.h"
#include "support/temp_dir.h"

namespace {

using O = TScreen_Options;

// Thirty-four lines, each ended by a carriage return and a line feed. The first start's file must
// match this text byte for byte, and the other tests make their input by editing it, so a changed
// key or value here shifts what they expect. The zooms stand without decimals, which a later save
// does not keep.
const char* const kDefaultFile =
    "j_Control0=0\r\nj_Control1=0\r\nj_Up0=38\r\nj_Down0=40\r\nj_Left0=37\r\nj_Right0=39\r\n"
    "j_Button0=32\r\nj_Up1=-3\r\nj_Down1=-4\r\nj_Left1=-1\r\nj_Right1=-2\r\nj_Button1=0\r\n"
    "j_Up2=87\r\nj_Down2=83\r\nj_Left2=65\r\nj_Right2=68\r\nj_Button2=70\r\nj_Up3=-3\r\n"
    "j_Down3=-4\r\nj_Left3=-1\r\nj_Right3=-2\r\nj_Button3=0\r\nj_Pause0=27\r\nj_Pause1=4\r\n"
    "j_Replay0=112\r\nj_Replay1=5\r\nsoundfx=100\r\nmusic=100\r\ndifficulty=2\r\nradar=1\r\n"
    "gamespeed=2\r\nmatchlength=5\r\nmatchscale=2\r\nreplayscale=2\r\n";

// Each test gets two temporary folders of its own, one in the place of the application's and one
// for the saved files, so neither the engine file nor the options file carries over from one test
// to the next.
class OptionsStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    CreateDir(app / "Settings");
    CreateDir(save / "Settings");
    gAppLoc = app.path() + "/";
    gSaveLoc = save.path() + "/";
    // At 60 updates per second, game speed 2 leaves the rate as it is, so a test that does not
    // touch this file can expect 60 exactly.
    WriteText(app / "Settings/Engine.ini", "updatespersecond=60\r\n");
    O::ResetForTests();
    TScreenMessage::ResetForTests();
    TMessageBox::ResetForTests();   // no box: a failed save's notice goes only to the log
    ClearEngineCalls();
    ResetInput();
    // The volumes reach the sound system through these two channels, so they must exist before a
    // load for ChannelVolume to show what it set.
    chn_Interface = AllocChannel();
    chn_FX = AllocChannel();
  }
  // The two paths are cleared while the temporary folders still exist, since those are members and
  // are destroyed only after this has run.
  void TearDown() override {
    ResetSoundCatalogue();
    gAppLoc.clear();
    gSaveLoc.clear();
  }
  std::string Path() { return O::OptionsPath(); }
  // The default file with one line replaced (or added when the key is new).
  void WriteWith(const std::string& key, const std::string& value) {
    // The equals sign belongs to the search, so a key is found only with its whole ending. The
    // replacement stops before the line's own ending and keeps it: "difficulty" with "3" turns
    // difficulty=2 into difficulty=3 and leaves the other 33 lines alone.
    std::string text = kDefaultFile;
    const size_t at = text.find(key + "=");
    if (at == std::string::npos) {
      text += key + "=" + value + "\r\n";
    } else {
      const size_t end = text.find("\r\n", at);
      text.replace(at, end - at, key + "=" + value);
    }
    WriteText(Path(), text);
  }
  TempDir app, save;
};

TEST_F(OptionsStoreTest, TheFirstStartWritesTheDefaultFileAndLoadsIt) {
  O::matchscale = 1.0f;   // the value at program load
  // Zero differs from the 38 in the default file, so the check below can pass only if the value
  // was loaded.
  O::j_Up[0] = 0;
  // The key press and the message are put in place first, so that their absence after the set-up
  // proves that the refresh ran.
  ScriptKeyPress(KEY_A);
  TScreenMessage::Create(10, 10, "queued before", 5000, nullptr, nullptr, 1);
  O::SetUpOptionsFile();
  EXPECT_EQ(ReadText(Path()), kDefaultFile);
  EXPECT_FLOAT_EQ(O::matchscale, 2.0f);
  EXPECT_FLOAT_EQ(O::replayscale, 2.0f);
  EXPECT_EQ(O::j_Up[0], 38);
  EXPECT_EQ(O::j_Button[2], 70);
  EXPECT_EQ(O::j_Pause[0], 27);
  EXPECT_EQ(O::j_Replay[1], 5);
  EXPECT_EQ(O::difficulty, 2);
  EXPECT_EQ(O::matchlength, 5);
  EXPECT_FLOAT_EQ(ChannelVolume(chn_Interface), 1.0f);
  EXPECT_EQ(gUpdatesPerSecond, 60);
  // The update time is whole milliseconds with the rest cut off: 1000 / 60 is 16.67 and gives 16.
  EXPECT_EQ(gUpdateTime, 16);
  // The game speed and the match length each refresh the options panel, which flushes the
  // input and clears the screen messages.
  EXPECT_EQ(KeyHit(KEY_A), 0);
  EXPECT_EQ(TScreenMessage::Count(), 0);

  // Saved back unchanged, only the two zoom lines change: they carry two decimals now.
  O::SaveOptions();
  std::string expected = kDefaultFile;
  // The 12 and the 13 below are the lengths of the old texts, "matchscale=2" and "replayscale=2",
  // so the line ending after each stays.
  expected.replace(expected.find("matchscale=2"), 12, "matchscale=2.00");
  expected.replace(expected.find("replayscale=2"), 13, "replayscale=2.00");
  EXPECT_EQ(ReadText(Path()), expected);
  // The whole folder is listed, so a temporary file left behind by the save would fail here.
  EXPECT_EQ(ReadDir(save / "Settings"), std::vector<std::string>{"Options.ini"});
}

TEST_F(OptionsStoreTest, AnExistingFileIsReadNotReplaced) {
  // A value other than the default 2, so that a file written anew would be noticed.
  WriteWith("difficulty", "3");
  O::SetUpOptionsFile();
  EXPECT_EQ(O::difficulty, 3);
  EXPECT_NE(ReadText(Path()).find("difficulty=3"), std::string::npos);
}

// A file that cannot be made at start ends the program with the notice, which says what stands
// in the way (where a link leads) and where help is.
TEST_F(OptionsStoreTest, AnOptionsFileThatCannotBeMadeEndsTheProgram) {
  gAppName = "Corvane.app";
  const std::string file = save / "Settings/Options.ini";
  // Each case puts one obstacle in the way and gives the middle sentence of the notice that must
  // follow. A relative link is reported joined to the folder it lies in, without being shortened:
  // "../sync" appears as Settings/../sync under the save folder.
  const struct {
    const char* what;
    std::function<void()> plant;
    std::string reason;
  } cases[] = {
      {"no settings folder", [&] { DeleteDir(save / "Settings", 1); },
       "The folder \"" + save / "Settings/" + "\" could not be made."},
      {"a folder at its name", [&] { CreateDir(file); }, "The file \"" + file + "\" could not be written."},
      {"a link into a folder that is not there",
       [&] { ASSERT_EQ(symlink((save / "sync/Options.ini").c_str(), file.c_str()), 0); },
       "The file \"" + file + "\" is a link to \"" + save / "sync/Options.ini" + "\", which could not be written."},
      {"a relative link to a folder",
       [&] {
         CreateDir(save / "sync");
         ASSERT_EQ(symlink("../sync", file.c_str()), 0);
       },
       "The file \"" + file + "\" is a link to \"" + save / "Settings/../sync" + "\", which could not be written."},
      {"a loop", [&] { ASSERT_EQ(symlink("Options.ini", file.c_str()), 0); },
       "The file \"" + file + "\" is a link that goes round in a loop."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both folders are removed and only Settings is made again, so that no case meets the obstacle
    // of the one before. The first case then deletes Settings once more itself.
    DeleteDir(save / "Settings", 1);
    DeleteDir(save / "sync", 1);
    CreateDir(save / "Settings");
    c.plant();
    LogRecorder log;
    // In the tests the end of the program arrives as an exception, which lets the loop go on to
    // the next case.
    EXPECT_THROW(O::SetUpOptionsFile(), ProgramEnded);
    ASSERT_EQ(log.notices.size(), 1u);
    EXPECT_EQ(log.notices[0], "Error OPTIONS1: Unable to create an options file. " + c.reason +
                                  " Please go to the file README.md in \"Corvane.app/Contents/Resources/\" for assistance.");
  }
  gAppName.clear();
}

TEST_F(OptionsStoreTest, ValuesAreKeptInTheirRangesAndCorrected) {
  // Exactly one of the two pointers is set in each case and chooses the comparison. The expected
  // value is a float for both kinds, which holds the whole numbers used here exactly.
  struct Case {
    const char* key;
    const char* value;   // nullptr: the line is missing
    float expected;
    float* floatValue;
    int* intValue;
  };
  // Numbers beyond a range go to its nearer end: difficulty 7 becomes 3 and a match length of 9
  // becomes 7. Lengths 4 and 6 lie inside the range but are not among 3, 5 and 7, and become 3.
  // Whole-number settings lose their fraction towards zero, so -3.5 gives -3. A missing difficulty
  // gives 1, not the 2 that the default file carries.
  const Case cases[] = {
      {"difficulty", "7", 3, nullptr, &O::difficulty},
      {"difficulty", "2.9", 2, nullptr, &O::difficulty},
      {"difficulty", nullptr, 1, nullptr, &O::difficulty},
      {"difficulty", "hard", 1, nullptr, &O::difficulty},
      {"radar", "-1", 0, nullptr, &O::radar},
      {"radar", nullptr, 0, nullptr, &O::radar},
      {"gamespeed", "0", 1, nullptr, &O::gamespeed},
      {"matchlength", "4", 3, nullptr, &O::matchlength},
      {"matchlength", "6", 3, nullptr, &O::matchlength},
      {"matchlength", "9", 7, nullptr, &O::matchlength},
      {"matchlength", "7", 7, nullptr, &O::matchlength},
      {"matchlength", nullptr, 3, nullptr, &O::matchlength},
      {"soundfx", "-5", 0, &O::vol_SoundFX, nullptr},
      {"soundfx", "55.7", 55.7f, &O::vol_SoundFX, nullptr},
      {"music", "1e9", 100, &O::vol_Music, nullptr},
      {"music", "nan", 0, &O::vol_Music, nullptr},
      {"matchscale", "0.5", 1, &O::matchscale, nullptr},
      {"matchscale", "0.75", 1, &O::matchscale, nullptr},
      {"matchscale", "1.75", 1.75f, &O::matchscale, nullptr},
      {"matchscale", nullptr, 1, &O::matchscale, nullptr},
      {"replayscale", "99999999999999999999", 3, &O::replayscale, nullptr},
      {"j_Up0", "-10000", -9999, nullptr, &O::j_Up[0]},
      {"j_Button3", "123456", 9999, nullptr, &O::j_Button[3]},
      {"j_Right2", "-3.5", -3, nullptr, &O::j_Right[2]},
      {"j_Pause1", nullptr, 0, nullptr, &O::j_Pause[1]},
      {"j_Control0", "1", 0, nullptr, &O::j_Control[0]},   // no joypad attached
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + (c.value ? c.value : "(missing)"));
    if (c.value) {
      WriteWith(c.key, c.value);
    } else {
      std::string text = kDefaultFile;
      const size_t at = text.find(std::string(c.key) + "=");
      // The 2 takes the line ending away along with the line, so no empty line stays in its place.
      text.erase(at, text.find("\r\n", at) + 2 - at);
      WriteText(Path(), text);
    }
    // The store is not reset between cases. When the difficulty line goes missing, the store still
    // holds 2 from the case before, so the expected 1 shows that a missing key overwrites the old
    // value.
    O::LoadOptions();
    if (c.floatValue) {
      EXPECT_FLOAT_EQ(*c.floatValue, c.expected);
    } else {
      EXPECT_EQ(*c.intValue, static_cast<int>(c.expected));
    }
  }
}

TEST_F(OptionsStoreTest, VolumesAndZoomsAreSavedAsTheFileKeepsThem) {
  // Saving cuts off and does not round: 55.9 is written as 55, 0.5 as 0, and a zoom of 1.999 as
  // 1.99 where rounding would give 2.00.
  O::vol_SoundFX = 55.9f;
  O::vol_Music = 0.5f;
  O::matchscale = 0.75f;
  O::replayscale = 1.999f;
  O::j_Left[3] = -4;
  O::j_Replay[0] = 9999;
  O::j_Pause[2] = 77;   // never written
  O::SaveOptions();
  const std::string text = ReadText(Path());
  for (const char* line : {"soundfx=55\r\n", "music=0\r\n", "matchscale=0.75\r\n", "replayscale=1.99\r\n",
                           "j_Left3=-4\r\n", "j_Replay0=9999\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_EQ(text.find("77"), std::string::npos);
  // One line for each of the 34 in the default file, so the extra pause binding has added none.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 34);

  // A zoom of 0.75 comes back as 1, the effects volume as the whole number saved.
  O::LoadOptions();
  EXPECT_FLOAT_EQ(O::matchscale, 1.0f);
  EXPECT_FLOAT_EQ(O::vol_SoundFX, 55.0f);
  // The channel runs from 0 to 1 and the setting from 0 to 100, so the 55 read back gives 0.55.
  EXPECT_FLOAT_EQ(ChannelVolume(chn_FX), 0.55f);
}

TEST_F(OptionsStoreTest, TheSecondPlayerKeepsAJoypadOnlyWithTwoAttached) {
  struct Case {
    int joypads;
    int control0, control1;
  };
  // The file asks for a joypad for both players each time, so the differences come from the number
  // attached alone: with one, the first player keeps it and the second falls back to 0.
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joypads);
    std::string text = kDefaultFile;
    text.replace(text.find("j_Control0=0"), 12, "j_Control0=1");
    text.replace(text.find("j_Control1=0"), 12, "j_Control1=1");
    WriteText(Path(), text);
    ScriptJoyCount(c.joypads);
    O::LoadOptions();
    EXPECT_EQ(gJoyCount, c.joypads);
    EXPECT_EQ(O::j_Control[0], c.control0);
    EXPECT_EQ(O::j_Control[1], c.control1);
    // The save writes the corrected value: with one joypad attached, the file's j_Control1=1 is
    // replaced by 0.
    O::SaveOptions();
    EXPECT_NE(ReadText(Path()).find("j_Control1=" + std::to_string(c.control1)), std::string::npos);
  }
  ScriptJoyCount(0);
}

TEST_F(OptionsStoreTest, GameSpeedStartsFromTheEngineFileEachTime) {
  struct Case {
    const char* engine;   // nullptr: no engine file
    int speed;
    int rate, ms;
  };
  // The engine's rate is first held between 10 and 120, then speed 1 takes 8 off and speed 3 adds
  // 8. The order matters: 120 at speed 3 gives 128, and 10 at speed 1 gives 2, both outside those
  // limits. No usable rate counts as 10. Speed 9 is stored as it is but leaves the rate alone. The
  // milliseconds are 1000 / rate, cut off: 1000 / 52 gives 19.
  const Case cases[] = {
      {"updatespersecond=60", 1, 52, 19}, {"updatespersecond=60", 2, 60, 16},
      {"updatespersecond=60", 3, 68, 14}, {"updatespersecond=10", 1, 2, 500},
      {"updatespersecond=120", 3, 128, 7}, {"updatespersecond=5000", 2, 120, 8},
      {"nothing=1", 2, 10, 100},          {nullptr, 1, 2, 500},
      {"updatespersecond=60", 9, 60, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.engine ? c.engine : "(no file)") + " speed " + std::to_string(c.speed));
    if (c.engine) {
      WriteText(app / "Settings/Engine.ini", std::string(c.engine) + "\r\n");
    } else {
      DeleteFile(app / "Settings/Engine.ini");
    }
    O::ButtonGameSpeed(c.speed);
    // Were the second call to start from the current rate, speed 1 would go from 60 to 52 and on
    // to 44.
    O::ButtonGameSpeed(c.speed);   // never adds up
    EXPECT_EQ(O::gamespeed, c.speed);
    EXPECT_EQ(gUpdatesPerSecond, c.rate);
    EXPECT_EQ(gUpdateTime, c.ms);
  }
}

TEST_F(OptionsStoreTest, OtherSettersStoreTheirValueAndRefreshThePanel) {
  // Each refresh flushes the keyboard: a press made before a setter is gone after it.
  auto set = [](const std::function<void()>& setter) {
    ScriptKeyPress(KEY_A);
    setter();
    EXPECT_EQ(KeyHit(KEY_A), 0);
  };
  set([] { O::ButtonDifficulty(3); });
  set([] { O::ButtonRadar(2); });
  set([] { O::ButtonMatchLength(7); });
  EXPECT_EQ(O::difficulty, 3);
  EXPECT_EQ(O::radar, 2);
  EXPECT_EQ(O::matchlength, 7);
  // The setter turns an unknown length into 3 and does not look for the nearest one: 8 gives 3
  // here, while a 9 read from the file becomes 7.
  for (int odd : {4, 0, -5, 8}) {
    SCOPED_TRACE(odd);
    set([odd] { O::ButtonMatchLength(odd); });
    EXPECT_EQ(O::matchlength, 3);
  }
}

// Damaged files load without a crash; what cannot be read at all leaves the store as it was.
TEST_F(OptionsStoreTest, BrokenFilesGiveDefaultsOrAreRefused) {
  std::string binary;
  // Since 131 is odd, the low byte runs through all 256 values before it repeats, zero bytes and
  // line ends among them, and the data is the same on every run.
  for (int i = 0; i < 2000; ++i) binary.push_back(static_cast<char>((i * 131) & 255));
  struct Case {
    const char* what;
    std::string text;
    int difficulty;   // after the load
  };
  // The first 200 characters end among the second keyboard's bindings, well before the difficulty
  // line, and "diffic" has no value, so the key counts as missing and gives 1. The overlong number
  // is held at the top of its range, 3.
  const std::vector<Case> cases = {
      {"empty: every key missing", "", 1},
      {"truncated in the middle of a line", std::string(kDefaultFile).substr(0, 200) + "diffic", 1},
      {"binary", binary, 1},
      {"huge and negative numbers", "difficulty=99999999999999999999999\r\nradar=-99999999999\r\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    O::ResetForTests();
    WriteText(Path(), c.text);
    O::LoadOptions();
    EXPECT_EQ(O::difficulty, c.difficulty);
    // The exact values do not matter for these settings, only that whatever the damaged text
    // yields ends up in range.
    EXPECT_GE(O::radar, 0);
    EXPECT_LE(O::radar, 2);
    EXPECT_TRUE(O::matchlength == 3 || O::matchlength == 5 || O::matchlength == 7);
    EXPECT_GE(O::matchscale, 1.0f);
    EXPECT_LE(O::matchscale, 3.0f);
  }

  // A file that is not there, or far too large to be an options file, is not read: the store
  // keeps what it held and the log says so.
  {
    // The file opens with a valid difficulty=1 and goes on for 100 MiB, so reading even its first
    // line would replace the 3 set below. The block closes the stream, and with it completes the
    // file, before the load.
    std::ofstream f(Path(), std::ios::binary);
    f << "difficulty=1\r\n" << std::string(100 << 20, 'x') << "\r\n";
  }
  // The first round meets the oversized file and deletes it at its end, so the second finds none.
  // Both must give the same result and the same message.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    O::ResetForTests();
    O::difficulty = 3;
    O::matchscale = 2.5f;
    LogRecorder log;
    O::LoadOptions();
    EXPECT_EQ(O::difficulty, 3);
    EXPECT_FLOAT_EQ(O::matchscale, 2.5f);
    EXPECT_EQ(log.lines.front(), "Could not read options file, options left as they were: " + Path());
    DeleteFile(Path());
  }
}

TEST_F(OptionsStoreTest, AFailedSaveKeepsTheFileThatWasThere) {
  WriteText(Path(), kDefaultFile);
  O::difficulty = 3;
  {
    LogRecorder log;
    // The limit lies below the size of the new file, so the write fails part of the way through
    // and not at the opening.
    FileSizeLimit full(100);   // the new file is some 500 bytes
    EXPECT_EQ(O::SaveOptions(), -1);
    EXPECT_TRUE(Logged(log, "Could not write file: " + Path()));
  }
  // The store holds difficulty 3 but the file still has its 2, and the listing below shows that
  // the unfinished new file was removed.
  EXPECT_EQ(ReadText(Path()), kDefaultFile);
  EXPECT_EQ(ReadDir(save / "Settings"), std::vector<std::string>{"Options.ini"});
  DeleteDir(save / "Settings", 1);
  // Called directly, this returns quietly without a folder, whereas SetUpOptionsFile ends the
  // program when no file can be made.
  O::WriteNewOptionsIni();   // nothing to write into: nothing happens
  EXPECT_EQ(FileType(Path()), 0);
}

// A link planted at the old fixed temporary name is never written through.
TEST_F(OptionsStoreTest, ALinkAtTheTemporaryNameIsNotFollowed) {
  TempDir elsewhere;
  WriteText(elsewhere / "precious", "keep me");
  WriteText(Path(), kDefaultFile);
  ASSERT_EQ(symlink((elsewhere / "precious").c_str(), (Path() + ".tmp").c_str()), 0);
  O::difficulty = 3;
  EXPECT_EQ(O::SaveOptions(), 0);
  EXPECT_EQ(ReadText(elsewhere / "precious"), "keep me");
  EXPECT_NE(ReadText(Path()).find("difficulty=3\r\n"), std::string::npos);
  // The link is still there under its name, neither replaced nor removed, and the name that the
  // save itself used is gone.
  EXPECT_EQ(ReadDir(save / "Settings"), (std::vector<std::string>{"Options.ini", "Options.ini.tmp"}));
}

}  // namespace
