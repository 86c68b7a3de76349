// Timed on-screen messages drawn over everything: a line of text on a dark band across the
// window, an image, or both. Each fades in over its first quarter, holds, fades out over its
// last quarter and then leaves the queue by itself. A message at the same place as the one
// queued just before it waits until that one has ended (plus half a second). Times are game
// clock times (gGameTime); the list owns every message.
#pragma once
#include <list>
#include <string>

#include "platform/bitmapfont.h"
#include "platform/image.h"

class TScreenMessage {
 public:
  int x = 0;            // centre of the text
  int y = 0;
  std::string message;  // may be empty for an image-only message
  int starttime = 0;
  int delaytime = 0;
  int finishtime = 0;
  int delaystart = 0;
  float alfa = 1;
  BitmapFontPtr bmfnt;
  ImagePtr img;
  float imgScale = 1;

  // x + y = 0 places the message at the window's centre, four fifths down.
  static void Create(int x, int y, const std::string& message, int duration,
                     const BitmapFontPtr& font, const ImagePtr& image, float imageScale);
  // Waiting, showing and ended-but-not-yet-drawn messages; 0 before the first Create.
  static int Count();
  static void DrawAll();
  // Draws the message at the current game time; returns 1 when it has ended and leaves the list.
  int Draw();
  static void ClearAll();

  // The queue in creation order; null before the first Create.
  static const std::list<TScreenMessage>* List();

  // Tests: back to the state before the first Create.
  static void ResetForTests();
};
