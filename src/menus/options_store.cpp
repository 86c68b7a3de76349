// The options store: its globals, the options file's default writer, saver and loader, and
// the setters the options screen's buttons call.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/sound_catalogue.h"
#include "core/formatting.h"
#include "core/settings.h"
#include "core/user_file_notice.h"
#include "launcher/launcher.h"
#include "match/engine_match.h"
#include "match/match_settings.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "shell/match_handover.h"
#include "shell/message_box.h"
#include "shell/shell.h"
#include "startup/globals.h"
#include "nations/data_file.h"

// Values at program load; the options file replaces them at start.
float TScreen_Options::vol_SoundFX = 100.0f;
float TScreen_Options::vol_Music = 100.0f;
// These zeros stay in force when the options file exists but cannot be read, because LoadOptions
// then leaves the store alone.
int TScreen_Options::j_Control[2] = {0, 0};
int TScreen_Options::j_Up[4] = {0, 0, 0, 0};
int TScreen_Options::j_Down[4] = {0, 0, 0, 0};
int TScreen_Options::j_Left[4] = {0, 0, 0, 0};
int TScreen_Options::j_Right[4] = {0, 0, 0, 0};
int TScreen_Options::j_Button[4] = {0, 0, 0, 0};
int TScreen_Options::j_Pause[4] = {0, 0, 0, 0};
int TScreen_Options::j_Replay[4] = {0, 0, 0, 0};
int TScreen_Options::difficulty = 2;
int TScreen_Options::radar = 1;
int TScreen_Options::gamespeed = 2;
int TScreen_Options::matchlength = 5;
// Differs from the default file, which carries 2, so the zoom changes with the first load of that
// file.
float TScreen_Options::matchscale = 1.0f;
float TScreen_Options::replayscale = 2.0f;
std::string TScreen_Options::currentscreen;

namespace {

using O = TScreen_Options;

// The default file, line by line: the first player on the cursor keys and space, the second on
// W, S, A, D and F, both joypad sets on the stick and button 0.
const char* const kDefaultLines[] = {
    "j_Control0=0", "j_Control1=0", "j_Up0=38",     "j_Down0=40",    "j_Left0=37",
    "j_Right0=39",  "j_Button0=32", "j_Up1=-3",     "j_Down1=-4",    "j_Left1=-1",
    "j_Right1=-2",  "j_Button1=0",  "j_Up2=87",     "j_Down2=83",    "j_Left2=65",
    "j_Right2=68",  "j_Button2=70", "j_Up3=-3",     "j_Down3=-4",    "j_Left3=-1",
    "j_Right3=-2",  "j_Button3=0",  "j_Pause0=27",  "j_Pause1=4",    "j_Replay0=112",
    "j_Replay1=5",  "soundfx=100",  "music=100",    "difficulty=2",  "radar=1",
    "gamespeed=2",  "matchlength=5", "matchscale=2", "replayscale=2"};

// An options file is some 500 bytes; one far larger is damaged and not read at all, so that a
// huge line cannot hold up the start or a match.
constexpr size_t kMaxOptionsFile = 64 * 1024;

// The buffer is one byte longer than the limit so that a file of exactly 65536 bytes passes while
// a longer one fills 65537 and is refused. The bytes are then dropped; ReadStore fetches each
// value by path through LoadVariable.
bool Readable(const std::string& path) {
  StreamPtr s = ReadFile(path);
  if (!s) return false;
  std::vector<char> buffer(kMaxOptionsFile + 1);
  const size_t n = s->Read(buffer.data(), buffer.size());
  CloseStream(s);
  return n <= kMaxOptionsFile;
}

// The cast cuts towards zero, so a 2.9 from LoadVariable becomes 2.
int ReadInt(const std::string& key, float min, float max) {
  return static_cast<int>(LoadVariable(O::OptionsPath(), key, min, max));
}

// The range is wide enough for key codes and the negative stick directions, but it does not prove
// that a code fits a key table. Code that indexes with a binding must check it first, as
// GetButtonLabel does.
int ReadBinding(const std::string& key) { return ReadInt(key, -9999, 9999); }

std::string Line(const std::string& key, int value) { return key + "=" + std::to_string(value); }

// Keys and order match kDefaultLines. A new option needs its line there, here and in ReadStore, or
// it is lost between runs.
std::vector<std::string> StoreLines() {
  std::vector<std::string> lines = {Line("j_Control0", O::j_Control[0]),
                                    Line("j_Control1", O::j_Control[1])};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    lines.push_back(Line("j_Up" + n, O::j_Up[i]));
    lines.push_back(Line("j_Down" + n, O::j_Down[i]));
    lines.push_back(Line("j_Left" + n, O::j_Left[i]));
    lines.push_back(Line("j_Right" + n, O::j_Right[i]));
    lines.push_back(Line("j_Button" + n, O::j_Button[i]));
  }
  // Only entries 0 and 1 are saved, since these two arrays are indexed by device alone.
  for (int i = 0; i < 2; ++i) lines.push_back(Line("j_Pause" + std::to_string(i), O::j_Pause[i]));
  for (int i = 0; i < 2; ++i) lines.push_back(Line("j_Replay" + std::to_string(i), O::j_Replay[i]));
  // Volumes are floats in the store but whole numbers in the file: 57.8 is saved as 57.
  lines.push_back(Line("soundfx", static_cast<int>(O::vol_SoundFX)));
  lines.push_back(Line("music", static_cast<int>(O::vol_Music)));
  lines.push_back(Line("difficulty", O::difficulty));
  lines.push_back(Line("radar", O::radar));
  lines.push_back(Line("gamespeed", O::gamespeed));
  lines.push_back(Line("matchlength", O::matchlength));
  // The zooms may be fractions, and Line takes an int, which would cut 1.5 to 1.
  lines.push_back("matchscale=" + GetFloatAsString(O::matchscale, 2));
  lines.push_back("replayscale=" + GetFloatAsString(O::replayscale, 2));
  return lines;
}

// The whole text is built in memory first, so the file is replaced in one step. SaveOptions acts
// on a false result; WriteNewOptionsIni ignores it.
bool WriteLines(const std::vector<std::string>& lines) {
  TByteStream bytes;
  for (const std::string& line : lines) bytes.WriteLine(line);
  return ReplaceFileSafely(O::OptionsPath(), bytes.Bytes());
}

void ReadStore() {
  // Counted afresh before the devices are read, because the two corrections below depend on it.
  gJoyCount = JoyCount();
  O::j_Control[0] = ReadInt("j_Control0", 0, 10);
  // A player without a joypad falls back to the keyboard. With one joypad connected, player 0 may
  // keep device 1 but player 1 is set to 0. The next SaveOptions writes the corrected device into
  // the file.
  if (gJoyCount < 1) O::j_Control[0] = 0;
  O::j_Control[1] = ReadInt("j_Control1", 0, 10);
  if (gJoyCount < 2) O::j_Control[1] = 0;
  for (int i = 0; i < 4; ++i) {
    // The index is player * 2 + device, so j_Up2 is the second player's up key on the keyboard and
    // j_Up3 his joypad's.
    const std::string n = std::to_string(i);
    O::j_Up[i] = ReadBinding("j_Up" + n);
    O::j_Down[i] = ReadBinding("j_Down" + n);
    O::j_Left[i] = ReadBinding("j_Left" + n);
    O::j_Right[i] = ReadBinding("j_Right" + n);
    O::j_Button[i] = ReadBinding("j_Button" + n);
  }
  O::j_Pause[0] = ReadBinding("j_Pause0");
  O::j_Pause[1] = ReadBinding("j_Pause1");
  O::j_Replay[0] = ReadBinding("j_Replay0");
  O::j_Replay[1] = ReadBinding("j_Replay1");
  O::vol_SoundFX = LoadVariable(O::OptionsPath(), "soundfx", 0, 100);
  O::vol_Music = LoadVariable(O::OptionsPath(), "music", 0, 100);
  O::difficulty = ReadInt("difficulty", 1, 3);
  O::radar = ReadInt("radar", 0, 2);
  O::gamespeed = ReadInt("gamespeed", 1, 3);
  // The range also admits 4 and 6; LoadOptions passes the value through ButtonMatchLength, which
  // turns those into 3.
  O::matchlength = ReadInt("matchlength", 3, 7);
  O::matchscale = LoadVariable(O::OptionsPath(), "matchscale", 1, 3);
  O::replayscale = LoadVariable(O::OptionsPath(), "replayscale", 1, 3);
}

}  // namespace

// Joined without a separator, so gSaveLoc has to end with one. The path is built at each call and
// follows a change of gSaveLoc.
std::string TScreen_Options::OptionsPath() { return gSaveLoc + "Settings/Options.ini"; }

// Touches the file only, not the store, and returns 0 even when the write fails. SetUpOptionsFile
// finds that out by looking for the file again.
int TScreen_Options::WriteNewOptionsIni() {
  std::vector<std::string> lines(std::begin(kDefaultLines), std::end(kDefaultLines));
  WriteLines(lines);
  return 0;
}

int TScreen_Options::SaveOptions() {
  if (WriteLines(StoreLines())) return 0;
  // Whoever saved (the options screen, a match's end), the player must not think his options
  // are kept.
  TMessageBox::DoMessage("CMESSAGE_OPTIONSSAVEFAILED", 0, "", "", "", "", 0);
  return -1;
}

// The steps after the read run in both cases, so an unreadable file still gets the store's present
// values applied.
int TScreen_Options::LoadOptions() {
  if (Readable(OptionsPath())) {
    ReadStore();
  } else {
    AppLog("Could not read options file, options left as they were: " + OptionsPath());
  }
  UpdateChannels();
  // Goes through the setter because storing the number is not enough: SetGameSpeed must be told
  // too. Difficulty and radar have no such step and are left out.
  ButtonGameSpeed(gamespeed);
  ButtonMatchLength(matchlength);
  return 0;
}

int TScreen_Options::SetUpOptionsFile() {
  // Asks only whether a file is there. A damaged one is not replaced by the defaults; LoadOptions
  // logs it and leaves the store as it was.
  if (FileType(OptionsPath()) != 1) {
    WriteNewOptionsIni();
    if (FileType(OptionsPath()) != 1)
      EndWithFileNotice("Error OPTIONS1: Unable to create an options file.", UnmadeFileReason(OptionsPath()));
  }
  LoadOptions();
  return 0;
}

int TScreen_Options::UpdateChannels() {
  // Turns the 0 to 100 of the store into 0 to 1 for the channels, so 57 becomes 0.57.
  const float volume = static_cast<float>(static_cast<double>(vol_SoundFX) / 100);
  SetChannelVolume(chn_Interface, volume);
  SetChannelVolume(chn_FX, volume);
  // Over a paused match the match's channels take the new bound at once; in the menus this
  // does nothing.
  HandOverMatchSettings();
  TEngine_Match::UpdateSounds();
  return 0;
}

// The level is stored unchecked; the range 1 to 3 is applied only when the file is read.
int TScreen_Options::ButtonDifficulty(int level) {
  difficulty = level;
  SetUpPanel_Options();
  return 0;
}

int TScreen_Options::ButtonRadar(int mode) {
  radar = mode;
  SetUpPanel_Options();
  return 0;
}

int TScreen_Options::ButtonGameSpeed(int speed) {
  gamespeed = speed;
  SetGameSpeed(speed);
  SetUpPanel_Options();
  return 0;
}

int TScreen_Options::ButtonMatchLength(int minutes) {
  matchlength = minutes;
  // Any length other than the three offered becomes 3, whether it comes from a caller or from a
  // hand-edited file.
  if (matchlength != 3 && matchlength != 5 && matchlength != 7) matchlength = 3;
  SetUpPanel_Options();
  return 0;
}

void TScreen_Options::ResetStoreForTests() {
  // The default file's values, as the match would be handed them.
  const TMatchSettings fresh = FreshOptionsSettings();
  auto copy = [](const int* from, int* to, int count) { std::copy(from, from + count, to); };
  vol_SoundFX = fresh.vol_SoundFX;
  // Set by hand, unlike the effects volume, which comes from the fresh match settings.
  vol_Music = 100.0f;
  copy(fresh.j_Control, j_Control, 2);
  copy(fresh.j_Up, j_Up, 4);
  copy(fresh.j_Down, j_Down, 4);
  copy(fresh.j_Left, j_Left, 4);
  copy(fresh.j_Right, j_Right, 4);
  copy(fresh.j_Button, j_Button, 4);
  copy(fresh.j_Pause, j_Pause, 4);
  copy(fresh.j_Replay, j_Replay, 4);
  difficulty = fresh.difficulty;
  radar = fresh.radar;
  // Assigned directly and not through ButtonGameSpeed, so SetGameSpeed is not called and a rate
  // applied earlier stays in force.
  gamespeed = 2;
  matchlength = fresh.matchlength;
  matchscale = fresh.matchscale;
  replayscale = fresh.replayscale;
  currentscreen.clear();
}
