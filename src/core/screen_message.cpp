/*
 * Keeps a queue of timed messages and draws it against the game clock. Create stamps a message
 * with its start and finish and appends it; DrawAll walks the queue in that order, postpones
 * messages that would overlap, and erases those whose Draw reports the end. Draw works out the
 * fade from the clock alone, so the result does not depend on the frame rate.
 */
#include "core/screen_message.h"

#include <cstdint>
#include <list>
#include <memory>

#include "core/drawing.h"
#include "core/game_clock.h"
#include "core/screen.h"
#include "platform/graphics.h"
#include "platform/log.h"

namespace {
// Made by the first Create and kept for the rest of the run.
std::unique_ptr<std::list<TScreenMessage>> gMessages;

// Clock sums wrap like the clock itself instead of overflowing.
int WrapAdd(int a, int b) {
  // Signed overflow is undefined in C++, whereas unsigned addition wraps.
  return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace

void TScreenMessage::Create(int x, int y, const std::string& message, int duration,
                            const BitmapFontPtr& font, const ImagePtr& image, float imageScale) {
  if (!gMessages) gMessages = std::make_unique<std::list<TScreenMessage>>();
  // The sum is widened so that large coordinates cannot overflow. Any pair that cancels out, such
  // as -5 and 5, also gets the default place, which is 400, 480 in an 800 x 600 window.
  if (static_cast<int64_t>(x) + y == 0) {
    x = gScreenW / 2;
    y = (gScreenH / 5) * 4;
  }
  TScreenMessage m;
  m.x = x;
  m.y = y;
  m.message = message;
  m.starttime = gGameTime;
  m.delaytime = duration;
  m.finishtime = WrapAdd(gGameTime, duration);
  m.alfa = 1;
  m.bmfnt = font;
  m.img = image;
  m.imgScale = imageScale;
  gMessages->push_back(std::move(m));
  if (!message.empty()) {
    AppLog("Create message: " + message, 0);
  } else if (image) {
    AppLog("Create image message", 0);
  }
}

const std::list<TScreenMessage>* TScreenMessage::List() { return gMessages.get(); }

int TScreenMessage::Count() { return gMessages ? static_cast<int>(gMessages->size()) : 0; }

void TScreenMessage::DrawAll() {
  if (!gMessages) return;
  SetScale(1, 1);
  int prevFinish = 0, prevX = 0, prevY = 0;
  for (auto it = gMessages->begin(); it != gMessages->end();) {
    TScreenMessage& m = *it;
    // Only the entry just before is compared: a message at the same place that would start
    // before it ends is moved to half a second after it, once and for good.
    if (m.starttime < prevFinish && m.x == prevX && m.y == prevY) {
      // With a first message ending at 3000, one created at 1500 for 2000 ms moves to 3500..5500.
      // A third at the same place then compares with 5500 and starts at 6000, so a whole run
      // spreads out in one pass.
      m.starttime = WrapAdd(prevFinish, 500);
      m.finishtime = WrapAdd(m.starttime, m.delaytime);
    }
    const int ended = m.Draw();
    // These are copied out before the erase below destroys the entry, since the next message is
    // still compared with them.
    prevFinish = m.finishtime;
    prevX = m.x;
    prevY = m.y;
    it = ended ? gMessages->erase(it) : std::next(it);
  }
  SetAlpha(1);
}

int TScreenMessage::Draw() {
  const int now = gGameTime;
  if (now < starttime) return 0;
  if (now > finishtime) return 1;
  // d is a hundredth of the showing time, so a quarter is 25 * d. For 2000 ms d is 20, and 250 ms
  // after the start alfa is 250 / 20 / 25 = 0.5.
  int d = static_cast<int>((static_cast<int64_t>(finishtime) - starttime) / 100);
  // Times under 100 ms give 0 here, which the fades would divide by.
  if (d == 0) d = 1;
  const int64_t quarter = 25 * static_cast<int64_t>(d);
  if (now < starttime + quarter) alfa = static_cast<float>(static_cast<double>(static_cast<int64_t>(now) - starttime) / d / 25);
  if (now > starttime + 3 * quarter) alfa = static_cast<float>(static_cast<double>(static_cast<int64_t>(finishtime) - now) / d / 25);

  int w = 0;
  const bool hasText = !message.empty();
  if (hasText && bmfnt) {
    w = bmfnt->GetTxtWidth(message);
    const int h = bmfnt->GetFontHeight();
    const int tx = x - w / 2;
    const int ty = y - h / 2;
    SetColor(0, 0, 0);
    SetAlpha(static_cast<float>(0.25 * alfa));
    // The band reaches from 20 above the text to 16 below it, at a quarter of the text's opacity.
    DrawRect(0, static_cast<float>(ty - 20), static_cast<float>(gScreenW), static_cast<float>(h + 36));
    SetColor(255, 255, 255);
    SetAlpha(alfa);
    bmfnt->DrawText(message, static_cast<float>(tx), static_cast<float>(ty), 1);
  }
  if (img) {
    // Beside a text the image is placed past the text's right edge with a gap of 20 scaled by
    // imgScale; alone it goes at x itself.
    const float ix = hasText ? static_cast<float>(x + w / 2 + 20.0 * imgScale) : static_cast<float>(x);
    SetAlpha(alfa);
    SetScale(imgScale, imgScale);
    DrawImage(img, ix, static_cast<float>(y), 0);
  }
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  return 0;
}

// The list itself stays, so List() then gives an empty queue rather than null.
void TScreenMessage::ClearAll() {
  if (!gMessages) return;
  AppLog("TScreenMessage.ClearAll", 0);
  for (TScreenMessage& m : *gMessages) m.message.clear();
  gMessages->clear();
}

// This destroys the list, so a pointer taken from List() earlier must not be used afterwards.
void TScreenMessage::ResetForTests() { gMessages.reset(); }
