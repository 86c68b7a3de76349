// Live drawing of the players into the frame's draw list: body, shadow, the pass-target
// highlight, the power arrow and the offside flag. Drawing also fixes the sheet frame shown
// and the sprite's rotation, which the contact tests read afterwards.
#include "ball/ball.h"
#include "core/maths.h"
#include "match/engine_match.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "core/game_clock.h"

namespace {
// Turns each player's state into draw-list entries, blending old and new positions by the tween.
// Render first settles the animation frame and rotation, then adds body and shadow, and then the
// markers that the match state allows. The frame and rotation stay in the player, where
// RecordReplayFrame picks them up, so drawing has to come before recording for a replay to match
// the screen.
constexpr int kBlendAlpha = 3;
const ImagePtr kNoImage;

// Draw-list entry with the players' fixed blend and second height.
void Add(const ImagePtr& image, float x, float y, float z, int frame, int level, float alpha,
         int rotation, const char* colour, float sx, float sy) {
  if (!image) return;
  TDrawOb::AddDrawOb(image, x, y, z, frame, level, alpha, rotation, colour, sx, sy, kBlendAlpha, 0);
}
}  // namespace

int TPlayer::RenderAll(float tween) {
  for (size_t i = 0; i < ListSize(); ++i) ListAt(i)->Render(tween);
  return 0;
}

int TPlayer::Render(float tween) {
  // Leaving here also keeps the frame and rotation from the last time he was drawn.
  if (x < -TPitch::sideline - TPitch::Yards(33.5f)) return 0;
  float px = Tween(x, oldx, tween);
  float py = Tween(y, oldy, tween);
  float pz = Tween(z, oldz, tween);

  // An empty table has no frame to look up, so it must be replaced before GetAnimFrame. The random
  // start keeps idle players out of step.
  if (AnimLength(currentanim) == 0) {
    currentanim = animStand;
    frame = Rand(0, 7);
  }
  imageframenumber = GetAnimFrame(1);

  float sx = spritescale;
  if (facing == CLEFT) sx = -sx;
  if (KeeperDiving() && xvel < 0) sx = -sx;

  spriterotation = 0;
  // The sheet already shows a slide along each facing, so only the difference is rotated: heading
  // 200 while facing left turns the sprite by 20.
  if (PlayerSliding()) {
    switch (facing) {
      case CRIGHT: spriterotation = direction; break;
      case CLEFT: spriterotation = direction - 180; break;
      case CUP: spriterotation = direction - 270; break;
      case CDOWN: spriterotation = direction - 90; break;
      default: break;
    }
  }
  int rotation = static_cast<int>(spriterotation);
  // A table with no frame to show (the type not set up) draws no sprite.
  const ImagePtr& body = imageframenumber >= 0 ? imgPlayer : kNoImage;
  Add(body, px, py, pz, imageframenumber, 2, 1.0f, rotation, "FFFFFF", sx, spritescale);

  int offset = -2;
  int shadowrot = rotation;
  GetShadowOffsetAndRot(imageframenumber, offset, shadowrot);
  // The shadow is drawn at height 0, so it stays on the ground while the body rises in a jump.
  Add(body, px + 1, py + offset, 0, imageframenumber, 1, 0.3f, shadowrot, "000000", sx,
      static_cast<float>(0.8 * spritescale));

  TBall* ball = activeball;
  if (highlightpass != 0 && ball && ball->controlledby && ball->controlledby->controller == 1 &&
      ball->controlledby->teammateid == id) {
    Add(imgHighlight, px, py, 0, 0, 1, 0.4f, 0, "FFFFFF", 0.6f, 0.4f);
  }

  int state = TEngine_Match::state;
  if (state == kStateTunnel || state == kStateGoal || state == kStateShootOutTaken ||
      state == kStateMatchOver) {
    return 0;
  }

  int ready = TEngine_Match::setpieceready;
  if (controller == 1 && ready > 0 && gGameTime > ready + 1000) {
    int f = 0;
    // The arrow sheet is loaded with 20 frames, 0 to 19. Power up to 15 shows frame 0, 32 shows
    // 10, and 48 would give 20, so it is capped.
    if (kickpower > 15) f = static_cast<int>((kickpower - 15) / 1.65);
    if (f > 19) f = 19;
    int arrowrot = static_cast<int>(kickdirection != -1 ? kickdirection : direction);
    Add(yellows == 0 ? imgArrowGreen : imgArrowYellow, px, py, 0, f, 1, 0.5f, arrowrot, "FFFFFF",
        0.4f, 0.4f);
  }

  if (ball && (state == kStateInPlay || state == kStateFreeKick)) {
    // While someone holds the ball the live flag counts; once it is loose, the flag frozen at the
    // kick does.
    bool shown = ball->controlledby ? offside != 0 : offsidewhenkicked != 0;
    if (shown) {
      // The fade below runs on every draw, so a shown flag gains a net 0.05 each time and takes
      // about 20 draws to appear fully.
      if (offsidealpha < 1.0f) offsidealpha += 0.1f;
      Add(imgOffsideFlag, px, py - 30, 0, 0, 3, offsidealpha, 0, "FFFFFF", 0.5f, 0.5f);
    }
  }
  if (offsidealpha > 0) offsidealpha -= 0.05f;
  return 0;
}

int TPlayer::GetShadowOffsetAndRot(int /*frame*/, int& offset, int& rotation) {
  if (ImageFalling()) {
    offset = -1;
  } else if (ImageJumping()) {
    offset = -1;
    rotation += 20;
  } else {
    rotation += 20;
  }
  return 0;
}

int TPlayer::RenderGUIAll(float tween, float scale) {
  for (size_t i = 0; i < ListSize(); ++i) ListAt(i)->RenderGUI(tween, scale);
  return 0;
}

int TPlayer::RenderGUI(float /*tween*/, float /*scale*/) { return 0; }
