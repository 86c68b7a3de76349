// The pitch drawing: grass, mowing, logos and line tiles at once; goals, nets, shadows and
// corner flags into the draw list; the stadium and crowd between them.
#include <string>

#include "core/drawing.h"
#include "core/loaders.h"
#include "match/match_settings.h"
#include "match/engine_match.h"
#include "platform/graphics.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"

namespace {

constexpr const char* kPitchDir = "Media/Match/Pitch/";

// Pictures of the pitch are only drawn: headless, their pixels wait until something reads them.
ImagePtr Load(const char* name) {
  return LoadMyImageForDrawing(std::string(kPitchDir) + name, -1);
}

// Bottom centre: the goal's foot on its line.
void BottomCentre(const ImagePtr& img, const ImagePtr& widthOf) {
  if (img) SetImageHandle(img, ImageWidth(widthOf) / 2, ImageHeight(img));
}

void AddPitchOb(const ImagePtr& img, float x, float y, int frame, int level, float alpha,
                float scale) {
  TDrawOb::AddDrawOb(img, x, y, 0, frame, level, alpha, 0, "FFFFFF", scale, scale, 3, 0);
}

}  // namespace

int TPitch::LoadPitchImages() {
  imgPitch1 = Load("Pitch1.png");
  imgPitch2 = Load("Pitch2.png");
  imgPitch1b = Load("Pitch1b.png");
  imgPitch2b = Load("Pitch2b.png");
  imgPitch3 = Load("Pitch3.png");
  imgPitch4 = Load("Pitch4.png");
  imgTessaly = Load("Tessaly.png");
  if (imgTessaly) MidHandleImage(imgTessaly);
  imgGrass = LoadMyAnimImage(std::string(kPitchDir) + "Grass.png", 256, 256, 0, 3, -1);
  imgMows = LoadMyAnimImage(std::string(kPitchDir) + "Mows.png", 128, 128, 0, 4, -1);
  imgMow0 = Load("Mow0.png");
  if (imgMow0) MidHandleImage(imgMow0);
  imgGoal1 = Load("Goal1.png");
  BottomCentre(imgGoal1, imgGoal1);
  imgGoal1_Net = Load("Goal1_Net.png");
  BottomCentre(imgGoal1_Net, imgGoal1_Net);
  imgGoal1_Shadow = Load("Goal1_Shadow.png");
  BottomCentre(imgGoal1_Shadow, imgGoal1);
  imgGoal2 = Load("Goal2.png");
  BottomCentre(imgGoal2, imgGoal2);
  imgGoal2_Shadow = Load("Goal2_Shadow.png");
  BottomCentre(imgGoal2_Shadow, imgGoal2);
  imgFlag = LoadMyAnimImage(std::string(kPitchDir) + "Flag.png", 22, 64, 0, 2, -1);
  if (imgFlag) SetImageHandle(imgFlag, 1, 63);
  // The boards are optional and never drawn; a missing file only logs its warning.
  for (int i = 0; i < 7; ++i) {
    imgAds[i] = Load(("AdBoard_" + std::to_string(i + 1) + ".png").c_str());
    if (imgAds[i]) SetImageHandle(imgAds[i], 0, 31);
  }
  return 0;
}

int TPitch::Render(float scl, float ox, float oy) {
  const double s = scl;
  // An image that failed to load, or a frame a damaged replay asks for, is simply not drawn.
  SetScale(static_cast<float>(s * 0.5), static_cast<float>(s * 0.5));
  if (imgGrass && pitchtype >= 0 && pitchtype < 3) TileImage2(imgGrass, -ox, -oy, pitchtype);

  SetBlend(LIGHTBLEND);
  SetAlpha(0.05f);
  if (mowtype >= 1 && mowtype <= 4) {
    SetScale(scl, scl);
    if (imgMows) TileImage2(imgMows, -ox, -oy, mowtype - 1);
  } else if (mowtype == 0) {
    SetScale(static_cast<float>(s * 2), static_cast<float>(s * 2));
    if (imgMow0) DrawImage(imgMow0, -ox, -oy, 0);
  }

  SetScale(scl, scl);
  const double lx = sideline * 0.5;
  const double ly = goalline + static_cast<double>(Yards(4));
  if (imgTessaly) {
    for (const auto& [px, py] : {std::pair{lx, ly}, {-lx, ly}, {lx, -ly}, {-lx, -ly}})
      DrawImage(imgTessaly, static_cast<float>(px * s - ox), static_cast<float>(py * s - oy), 0);
  }

  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  for (const auto& signs : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
    // Named copies: a lambda may not capture structured bindings in every compiler.
    const int sx = signs.first, sy = signs.second;
    SetScale(static_cast<float>(s * 0.5 * sx), static_cast<float>(s * 0.5 * sy));
    auto tile = [&](const ImagePtr& img, int ux, int uy) {
      if (img)
        DrawImage(img, static_cast<float>(ux * sx * s - ox), static_cast<float>(uy * sy * s - oy),
                  0);
    };
    tile(sy > 0 ? imgPitch1 : imgPitch1b, 0, 0);
    tile(sy > 0 ? imgPitch2 : imgPitch2b, 226, 0);
    tile(imgPitch3, 0, 301);
    tile(imgPitch4, 226, 301);
  }

  AddPitchOb(imgGoal1_Shadow, 0, static_cast<float>(-goalline), 0, 1, 0.3f, 0.5f);
  AddPitchOb(imgGoal1, 0, static_cast<float>(-goalline), 0, 2, 1, 0.5f);
  AddPitchOb(imgGoal1_Net, 0, static_cast<float>(-goalline - netline - 2), 0, 2, 1, 0.5f);
  AddPitchOb(imgGoal2_Shadow, 0, static_cast<float>(goalline + netline + 4), 0, 1, 0.3f, 0.5f);
  AddPitchOb(imgGoal2, 0, static_cast<float>(goalline + netline + 4), 0, 2, 1, 0.5f);

  if (MatchSettings().lowDetail != 0) return 0;
  DrawStadium(scl, ox, oy);

  int f = gGameTime % 1000 > 500 ? 1 : 0;
  if (gEngineMode == 3) f = TEngine_Match::replaycurrentframe % 40 > 20 ? 1 : 0;
  const float sl = static_cast<float>(sideline), gl = static_cast<float>(goalline);
  for (const auto& [fx, fy] : {std::pair{-sl, -gl}, {sl, -gl}, {sl, gl}, {-sl, gl}})
    AddPitchOb(imgFlag, fx, fy, f, 2, 1, 0.25f);
  return 0;
}
