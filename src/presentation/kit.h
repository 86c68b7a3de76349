// Kits and sprite recolouring. A kit is a strip's four colours worked out into shades, together
// with a template sprite sheet drawn in 26 reference colours. The game never draws a template:
// every player, keeper, kit-preview and crowd sheet is a painted copy in which each reference
// colour is replaced by the matching shade of the kit, boots, skin, hair or gloves.
//
// How a painted sheet reaches its users: the painters return an ordinary pixmap (the caller
// owns it). A player's sheet becomes an image the usual way,
//     LoadAnimImage(kit->GetPaintedPlayer(boots, skin, hair, gloves), 128, 128, 0, 192, -1)
// and is drawn with DrawImage and tested with ImagesCollide2 like any other image. Behind that
// call the image layer keeps each frame trimmed to the box of its visible pixels, packed with
// the sheet's other frames into one atlas (one texture on the GPU), plus a one-bit mask per frame
// for the pixel-exact contact tests (ImageFrameSolid, ImageFrameBox in platform/image.h), so a
// match of 22 sheets stays small. The template's background 08846B is the match's mask colour
// and turns transparent there; painted pixmaps carry no alpha of their own.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/image.h"
#include "platform/pixmap.h"

class TKit;
using TKitPtr = std::shared_ptr<TKit>;

// What a walk over a template painted: runs of pixels and the reference colour each run had.
// Kept by a kit after its first painting so the next paintings of the same template only
// rewrite those runs.
struct TPaintPlan;
struct TPackedPlan;

class TKit {
 public:
  static constexpr int kReferenceColours = 26;
  static constexpr int kNewColours = 24;
  // The reference colours of the templates, index 0 the background (engine-file keys
  // "basemask", "baseshirt1" .. "basegloves2"), as upper-case RRGGBB and packed FFRRGGBB.
  static std::array<std::string, kReferenceColours> basecol;
  static std::array<int, kReferenceColours> basecolint;
  // The engine-file keys in index order.
  static const std::array<const char*, kReferenceColours> kBaseKeys;

  // The template; never changed by painting. Null when it failed to load, and also once the
  // kit has packed it for match sheets: the kit let it go then (a match needs only the packed
  // copy) and loads it again should a painting need its pixels.
  mutable PixmapPtr pixmap;
  std::array<std::string, kNewColours> newcol;     // entries 1 to 11: the kit's colours

  TKit();
  ~TKit();

  // Reads the reference colours from the application data folder's "Settings/Engine.ini".
  static void SetUp();
  // A kit of the four colours ("000000" becomes "444444") on the template at `templ` (a path or
  // "incbin::" name); returned also when the template fails to load (pixmap null).
  static TKitPtr CreateKit(const std::string& shirt1, const std::string& shirt2,
                           const std::string& shorts, const std::string& socks,
                           const std::string& templ);
  // A painted copy of the template for a player: boots, skin index 0..4 (others random), hair
  // index 0..4 (-1 a colour suited to the skin, others "404040"), gloves. Null without template.
  PixmapPtr GetPaintedPlayer(const std::string& boot, int skin, int hair,
                             const std::string& glove) const;
  // The same painting as the packed anim image LoadAnimImage makes of the painted sheet
  // (cellCount cells of cellW x cellH from the first, masked and filtered); null where that
  // would be null. The kit packs its template once and recolours that copy for each painting.
  ImagePtr GetPaintedPlayerImage(const std::string& boot, int skin, int hair,
                                 const std::string& glove, int cellW, int cellH,
                                 int cellCount) const;
  // A painted copy for a crowd: boots "444444", gloves left as drawn; walked column by column.
  PixmapPtr GetPaintedFan(int skin, int hair) const;

  static std::string GetRandHexHairColour(int skin);
  static std::string GetHexHairCol(int index);
  static std::string GetHexSkinColour(int index);
  // "000000" becomes "444444"; any other text is left as it is.
  static void CheckBlack(std::string& colour);

  // The shade sets of one painting (index 0 is shade 1), exposed for the kit screen and tests.
  static std::array<std::string, 3> BootShades(const std::string& boot);
  static std::array<std::string, 6> SkinShades(const std::string& skin);
  static std::array<std::string, 3> HairShades(const std::string& hair);
  static std::array<std::string, 2> GloveShades(const std::string& glove);

  // Forgets the reference colours (tests; the next CreateKit reads them again).
  static void ResetReferenceColours();

 private:
  // The replacements of a player's painting, the walk made; false without template.
  bool PlayerPainting(const std::string& boot, int skin, int hair, const std::string& glove,
                      std::array<int64_t, kReferenceColours>& with) const;
  // The template held, loaded again after the kit let it go; false when there is none.
  bool HoldTemplate() const;
  // The template held and its walk made for the current reference colours.
  bool Planned() const;
  // Lets the template go once the packed copy paints the sheets, unless someone gave the kit
  // a template of their own.
  void LetTemplateGo() const;
  mutable std::shared_ptr<TPaintPlan> plan_;
  mutable std::shared_ptr<TPackedPlan> packed_;
  std::string templ_;                  // where the template came from
  mutable std::weak_ptr<TPixmap> loaded_;   // the template as loaded from there
  mutable bool dropped_ = false;       // let go after packing (pixmap null since)
};
