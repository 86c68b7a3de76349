// The image half of the start-up asset catalogue: every interface picture the fades, menus,
// tournament screens, help pages, options screen, replays and card messages draw.
#include "assets/assets.h"

#include "assets/sound_catalogue.h"
#include "core/drawing.h"
#include "core/folders.h"
#include "core/loaders.h"
#include "platform/graphics.h"

ImagePtr imgSplashFront;
ImagePtr imgSplashBack;
ImagePtr imgBg_Main;
ImagePtr imgBg_Congrats;
ImagePtr imgHelp;
ImagePtr imgTitle;
ImagePtr imgCash;
ImagePtr imgStar;
ImagePtr imgStarBG;
ImagePtr imgStarL;
ImagePtr imgStarR;
ImagePtr imgStarLarge;
ImagePtr imgSmiley_1;
ImagePtr imgSmiley_2;
ImagePtr imgSmiley_3;
ImagePtr imgJoyDirecs;
ImagePtr imgTournamentLogo;
ImagePtr imgYellowCard;
ImagePtr imgSecondYellowCard;
ImagePtr imgRedCard;
std::vector<ImagePtr> imgPanel;

namespace {

// The interface folder path is written with backslashes, as every data-folder path of the
// catalogue is; the file layer reads them as slashes.
ImagePtr LoadInterfaceImage(const char* name) {
  return LoadMyImage(gAppLoc + "Media\\Images\\Interface\\" + name, DEFAULT_IMAGE_FLAGS);
}

// Centring touches only an image that loaded; a missing one stays null.
void Centre(const ImagePtr& image) {
  if (image) MidHandleImage(image);
}

}  // namespace

void SetUpAssets() {
  // Files without alpha lose this colour; the launcher and the skin load with it too.
  SetMaskColor(0, 128, 128);

  imgSplashFront = LoadMyImage("incbin::Inc/SplashFront.png", DEFAULT_IMAGE_FLAGS);
  Centre(imgSplashFront);
  imgSplashBack = LoadMyImage("incbin::Inc/SplashBack.png", DEFAULT_IMAGE_FLAGS);
  Centre(imgSplashBack);
  // Stretched over the window from its top-left corner, so its handle stays there.
  imgBg_Main = LoadMyImage("incbin::Inc/bg_main.png", DEFAULT_IMAGE_FLAGS);
  imgBg_Congrats = LoadMyImage("incbin::Inc/bg_congrats.png", DEFAULT_IMAGE_FLAGS);
  Centre(imgBg_Congrats);
  imgHelp = LoadInterfaceImage("Help.png");
  imgTitle = LoadMyImage("incbin::Inc/Title.png", DEFAULT_IMAGE_FLAGS);
  Centre(imgTitle);
  imgCash = LoadInterfaceImage("Cash.png");
  imgStar = LoadInterfaceImage("Star.png");
  imgStarBG = LoadInterfaceImage("StarBG.png");
  imgStarL = LoadInterfaceImage("StarL.png");
  imgStarR = LoadInterfaceImage("StarR.png");
  imgStarLarge = LoadInterfaceImage("Star_Large.png");
  imgSmiley_1 = LoadInterfaceImage("Smiley_1.png");
  imgSmiley_2 = LoadInterfaceImage("Smiley_2.png");
  imgSmiley_3 = LoadInterfaceImage("Smiley_3.png");
  imgJoyDirecs = LoadInterfaceImage("JoyDirecs.png");
  imgTournamentLogo = LoadMyImage("incbin::Inc/VivizIro.png", DEFAULT_IMAGE_FLAGS);
  Centre(imgTournamentLogo);
  imgYellowCard = LoadInterfaceImage("YellowCard.png");
  imgSecondYellowCard = LoadInterfaceImage("SecondYellowCard.png");
  imgRedCard = LoadInterfaceImage("RedCard.png");
  // The card messages hang the picture's middle on the text's middle line.
  Centre(imgYellowCard);
  Centre(imgSecondYellowCard);
  Centre(imgRedCard);

  imgPanel.assign(9, nullptr);
  SetUpPanel();

  SetUpSoundCatalogue();
}

int SetUpPanel() {
  ImagePtr source = LoadImage(gAppLoc + "Skin/Graphics/panel.png", DEFAULT_IMAGE_FLAGS);
  // A skin without its panel image leaves the tiles empty; nothing on screen draws them.
  if (!source) return 0;
  if (imgPanel.size() < 9) imgPanel.resize(9);
  PixmapPtr from = LockImage(source, 0);
  PixmapPtr tiles[9];
  for (int i = 0; i < 9; ++i) {
    imgPanel[i] = CreateImage(10, 10, 1, DEFAULT_IMAGE_FLAGS);
    tiles[i] = LockImage(imgPanel[i], 0);
  }
  // A source under 30 x 30 reads as transparent where it has no pixels.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      WritePixel(tiles[(y / 10) * 3 + x / 10], x % 10, y % 10, ReadPixel(from, x, y));
  for (int i = 0; i < 9; ++i) UnlockImage(imgPanel[i], 0);
  UnlockImage(source, 0);
  return 0;
}

int DrawPanel(int x, int y, int w, int h, const std::string& colour, float alpha) {
  if (imgPanel.size() < 9) return 0;
  ResetDrawing(colour, 1, alpha, 0, ALPHABLEND);
  auto f = [](int v) { return static_cast<float>(v); };
  DrawImage(imgPanel[0], f(x), f(y), 0);
  DrawImage(imgPanel[2], f(x + w - 10), f(y), 0);
  DrawImage(imgPanel[6], f(x), f(y + h - 10), 0);
  DrawImage(imgPanel[8], f(x + w - 10), f(y + h - 10), 0);
  DrawImageRect(imgPanel[1], f(x + 10), f(y), f(w - 20), 10, 0);
  DrawImageRect(imgPanel[7], f(x + 10), f(y + h - 10), f(w - 20), 10, 0);
  DrawImageRect(imgPanel[3], f(x), f(y + 10), 10, f(h - 20), 0);
  DrawImageRect(imgPanel[5], f(x + w - 10), f(y + 10), 10, f(h - 20), 0);
  DrawImageRect(imgPanel[4], f(x + 10), f(y + 10), f(w - 20), f(h - 20), 0);
  ResetDrawing("FFFFFF", 1, 1, 0, ALPHABLEND);
  return 0;
}

void ResetAssetImages() {
  for (ImagePtr* global :
       {&imgSplashFront, &imgSplashBack, &imgBg_Main, &imgBg_Congrats, &imgHelp, &imgTitle,
        &imgCash, &imgStar, &imgStarBG, &imgStarL, &imgStarR, &imgStarLarge, &imgSmiley_1,
        &imgSmiley_2, &imgSmiley_3, &imgJoyDirecs, &imgTournamentLogo, &imgYellowCard,
        &imgSecondYellowCard, &imgRedCard})
    global->reset();
  imgPanel.clear();
}
