// The start-up asset catalogue: images, channels and sounds loaded once at start into globals
// that live for the whole run. An image global is null when its file could not be loaded.
#pragma once
#include <string>
#include <vector>

#include "platform/image.h"

extern ImagePtr imgSplashFront;       // embedded, centred
extern ImagePtr imgSplashBack;        // embedded, centred
extern ImagePtr imgBg_Main;           // embedded menu background, handle top-left
extern ImagePtr imgBg_Congrats;       // embedded winners' picture, centred
extern ImagePtr imgHelp;              // data folder
extern ImagePtr imgTitle;             // embedded logotype, centred
extern ImagePtr imgCash;
extern ImagePtr imgStar;
extern ImagePtr imgStarBG;
extern ImagePtr imgStarL;
extern ImagePtr imgStarR;
extern ImagePtr imgStarLarge;
extern ImagePtr imgSmiley_1;
extern ImagePtr imgSmiley_2;
extern ImagePtr imgSmiley_3;
extern ImagePtr imgJoyDirecs;
extern ImagePtr imgTournamentLogo;    // embedded, centred
extern ImagePtr imgYellowCard;        // centred once all three cards have loaded
extern ImagePtr imgSecondYellowCard;
extern ImagePtr imgRedCard;
// The nine 10 x 10 tiles of the skin's panel image, row-major 3 x 3.
extern std::vector<ImagePtr> imgPanel;

// Phase 3 of start-up: the images below, then the sound catalogue. Runs once, before any
// window is open.
void SetUpAssets();
// Cuts gAppLoc + "Skin/Graphics/panel.png" into the nine tiles of imgPanel, which must hold
// nine slots already. A missing file leaves the slots as they are. Returns 0.
int SetUpPanel();

// A framed panel of any size from the nine tiles: corners as they are, edges stretched along
// their length, the centre both ways, tinted by colour (six hex digits) and faded by alpha.
// Returns 0.
int DrawPanel(int x, int y, int w, int h, const std::string& colour, float alpha);

// Tests: every image global back to null and imgPanel empty.
void ResetAssetImages();
