// The one-time set-up of the player type: the player keys of the engine file, the 28 animation
// tables, the three frame lists, the marker images, the two sounds and their channels.
#include <algorithm>
#include <initializer_list>

#include "core/formatting.h"
#include "core/loaders.h"
#include "core/settings.h"
#include "platform/log.h"
#include "platform/text.h"
#include "players/player.h"

namespace {

const char* const kEngineFile = "Settings/Engine.ini";

// Each table is a new array, so a second SetUp leaves players holding the old tables intact.
TAnimTable Table(std::initializer_list<int> entries) {
  return std::make_shared<const std::vector<int>>(entries);
}

float ReadFloat(const char* key, float min, float max) {
  return LoadVariable(kEngineFile, key, min, max);
}

int ReadInt(const char* key, float min, float max) {
  return static_cast<int>(LoadVariable(kEngineFile, key, min, max));
}

// What a frame list's entries are held within: every sheet frame, and room for the frame tests,
// which add up to 128 for the other facings, to stay far from the int limits.
constexpr int kMinListedFrame = -128;
constexpr int kMaxListedFrame = 1280;

// A comma-separated list of frame numbers, each held within kMinListedFrame..kMaxListedFrame;
// an empty or missing text gives the one entry 0.
TAnimTable FrameList(const char* key, bool logEntries) {
  std::vector<int> entries;
  for (const std::string& piece : SplitString(LoadVariableString(kEngineFile, key), ",")) {
    entries.push_back(std::clamp(TextToInt(piece), kMinListedFrame, kMaxListedFrame));
    if (logEntries) AppLog("Adding:" + piece);
  }
  return std::make_shared<const std::vector<int>>(std::move(entries));
}

void BuildTables() {
  TPlayer::animStand = Table({0, 0, 0, 0, 0, 1, 1, 1, 1, 1});
  TPlayer::animRun = Table({2, 3, 4, 5, 6, 7});
  TPlayer::animKick = Table({34, 34, -1});
  TPlayer::animHeader = Table({18, 18, 18, 19, 19, 19, -1});
  TPlayer::animSlide = Table({8, 9, 10, 10, 10, 10, 10, -1});
  TPlayer::animDive = Table({11, 12, 12, 12, 12, 12, 12, 12, -1});
  TPlayer::animFall = Table({13, 14, 14, 14, 14, 14, 14, 14, 14, -1});
  TPlayer::animThrowHold = Table({16, -1});
  TPlayer::animThrowRelease = Table({17, 17, 17, -1});
  TPlayer::animCelebrate1 = Table({15});
  TPlayer::animCelebrate2 = Table({20, 21, 22, 23, 22, 21, 20, 24, 25, 26, 27, 26, 25, 24});
  TPlayer::animCelebrate3 = Table({20, 21, 21});
  TPlayer::animCelebrate4 = Table({24, 25, 26, 27, 28, 29});
  TPlayer::animCelebrate5 = Table({15});
  TPlayer::animCommiserate1 = Table({20, 21, 21});
  TPlayer::animCommiserate2 = Table({30});
  TPlayer::animCommiserate3 = Table({22});
  TPlayer::animCommiserate4 = Table({23});
  TPlayer::animStandGK = Table({48, 48, 48, 48, 48, 49, 49, 49, 49, 49});
  TPlayer::animStandWithBallGK = Table({50});
  TPlayer::animWalkWithBallGK = Table({51, 52, 50, 53, 54, 50});
  TPlayer::animJumpGK = Table({55, 56, 57, 57, 57, 57, 56, -1});
  TPlayer::animJumpWithBallGK = Table({58, -1});
  TPlayer::animDiveGK = Table({59, 60, 60, 61, 61, 61, 61, 61, 61, 61, -1});
  TPlayer::animCatchGK = Table({56, 56, 56, 56, 56, 56, -1});
  TPlayer::animCatchWithBallGK = Table({50, 50, 50, 50, 50, 50, -1});
  TPlayer::animCatchLowGK = Table({62, 62, 62, 62, 62, 62, -1});
  TPlayer::animCatchLowWithBallGK = Table({63, 63, 63, 63, 63, 63, -1});
}

void LoadArrow(ImagePtr& image, const char* path) {
  image = LoadMyAnimImage(path, 84, 61, 0, 20, -1);
  if (image) SetImageHandle(image, 14, 31);
}

void LoadMarker(ImagePtr& image, const char* path) {
  image = LoadMyImage(path, -1);
  if (image) MidHandleImage(image);
}

}  // namespace

int TPlayer::SetUp() {
  spritename = LoadVariableString(kEngineFile, "spritename_player");
  spritew = ReadInt("spritewidth_player", 0, 1280);
  spriteh = ReadInt("spriteheight_player", 0, 1280);
  spritec = ReadInt("spritecount_player", 0, 1280);
  spritehx = ReadInt("handlex_player", 0, 1280);
  spritehy = ReadInt("handley_player", 0, 1280);
  spritescale = ReadFloat("spritescale", 0.1f, 10);

  BuildTables();

  jumpframes = FrameList("jumpframes", false);
  fallframes = FrameList("fallframes", false);
  holdballframes = FrameList("holdballframes", true);

  LoadArrow(imgArrowGreen, "Media/Match/Player/ArrowGreen.png");
  LoadArrow(imgArrowYellow, "Media/Match/Player/ArrowYellow.png");
  LoadMarker(imgHighlight, "Media/Match/Player/Highlight.png");
  LoadMarker(imgOffsideFlag, "Media/Match/Player/OffsideFlag.png");

  acceleration = ReadFloat("acceleration", 0, 100);
  fric = ReadFloat("playerfriction", 0, 1);
  slidefric = ReadFloat("slidefriction", 0, 1);
  slidevelocity = ReadFloat("slidevelocity", 0, 10);
  jumpvelocity = ReadFloat("jumpvelocity", 0, 10);
  joggingspeed = ReadFloat("joggingspeed", 0, 1);
  walkingspeed = ReadFloat("walkingspeed", 0, 1);
  framelength = ReadInt("framelength", 0, 1000);
  touchdist_ball = ReadFloat("touchdist_ball", 0, 1000);
  jumpspotradius = ReadInt("jumpspotradius", 0, 1000);
  height = ReadInt("playerheight", 0, 1000);
  radius = ReadInt("playerradius", 0, 1000);
  turningcircle = ReadFloat("turningcircle", 0, 1);
  powerbarspeed = ReadFloat("powerbarspeed", 0, 10);
  highlightpass = ReadInt("highlightpass", 0, 1);
  fixkick = ReadInt("fixkick", 0, 1);

  if (!chnSlide) chnSlide = AllocChannel();
  if (!chnOof) chnOof = AllocChannel();
  if (!sndSlide) sndSlide = LoadMySound("Media/Match/Sounds/Slide.ogg", 0);
  if (!sndOof) sndOof = LoadMySound("Media/Match/Sounds/Oof.ogg", 0);
  return 0;
}
