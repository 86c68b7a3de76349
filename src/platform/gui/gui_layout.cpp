// The skin's files: widget images cut into tiles, the font list, the layout files that declare
// panels and their gadgets, and the screen files that name each screen's panels. XML is read
// with libxml2's streaming reader, network and entity substitution off: layouts are files a
// user can edit, so every value is checked and a broken element is skipped with a log line.
#include <libxml/xmlreader.h>

#include <algorithm>
#include <cmath>
#include <climits>
#include <filesystem>

#include "platform/embedded.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_internal.h"
#include "platform/log.h"
#include "platform/text.h"

// Turns a skin folder into live gadgets, panels and screens. LoadSkin fills the shared images, and
// LoadLayouts then reads fonts, panels and screens from the same folder, so both LoadSkin and
// RegisterLayoutElements must have run before it. For each element, ParseLayoutNode looks up a
// maker in gTypeList and hands it the open reader; the maker reads its own attributes from the
// current node and must not advance the reader. Links from buttons to screens are parked while
// layouts load and resolved at the end. The folder, element count and parked links are file-wide
// state, so layouts are read one at a time.
std::vector<TGadgetType> gTypeList;
TGuiSkin GuiSkinImages;

namespace gui {
// Filled by MakeButton and emptied by ResolveScreenLinks. The button pointers are raw, so a button
// must stay alive between the two.
std::vector<ScreenLink> pendingLinks;
}

namespace {
using Reader = xmlTextReaderPtr;

// Adding XML_PARSE_NOENT here would turn entity substitution on.
constexpr int kReaderOptions = XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR;
constexpr int kMaxDepth = 48;          // nesting of gadgets in one file
constexpr int kMaxDirDepth = 12;       // folders below Panels or Screens
constexpr int kMaxElements = 20000;    // elements of one layout file
constexpr int kMaxCoord = 32768;       // positions and sizes, in pixels
std::string currentFolder;             // folder of the layout file being read
// Counts across all nesting levels of one file; ParseLayoutReader sets it back to zero for the
// next.
int elementCount = 0;

// Installed as libxml2's generic error handler, which would otherwise print to stderr.
void QuietErrors(void*, const char*, ...) {}

// A missing attribute and an empty one both come back as an empty string, so callers cannot tell
// them apart. libxml2 hands over a copy of the value that the caller must release with xmlFree.
std::string Attr(Reader r, const char* name) {
  xmlChar* v = xmlTextReaderGetAttribute(r, reinterpret_cast<const xmlChar*>(name));
  if (!v) return {};
  std::string s(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return s;
}

// The name comes without its namespace prefix. The pointer belongs to the reader, so it is copied
// here and not freed.
std::string LocalName(Reader r) {
  const xmlChar* n = xmlTextReaderConstLocalName(r);
  return n ? std::string(reinterpret_cast<const char*>(n)) : std::string();
}

int IntAttr(Reader r, const char* name) { return TextToInt(Attr(r, name)); }
bool Has(Reader r, const char* name) { return !Attr(r, name).empty(); }

// Keeps the trailing slash so a relative file name can be appended directly: "a/b/c.xml" gives
// "a/b/", and a path with no slash gives an empty string.
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void Colour(const std::string& text, int& r, int& g, int& b) {
  // Callers pass uninitialised ints, so they are zeroed first; black is the result if GuiHexColour
  // leaves them untouched.
  r = g = b = 0;
  GuiHexColour(text, r, g, b);
}

// A reader over a whole file held in memory; the buffer lives as long as the reader.
struct OpenedReader {
  std::vector<uint8_t> bytes;
  Reader r = nullptr;
  OpenedReader() = default;
  // A copy would free the same reader twice.
  OpenedReader(const OpenedReader&) = delete;
  OpenedReader& operator=(const OpenedReader&) = delete;
  ~OpenedReader() {
    // The destructor body runs before the members are destroyed, so the reader is freed while the
    // bytes it points into still exist.
    if (r) xmlFreeTextReader(r);
  }
};

// 8 x 1,048,576 = 8,388,608 bytes. A size up to this limit also fits the int that
// xmlReaderForMemory takes.
constexpr uintmax_t kMaxFileBytes = 8u << 20;

// On success the reader stands before the first node, so the caller must call xmlTextReaderRead
// before looking at anything. On failure out.r stays null.
bool OpenReader(const std::string& path, OpenedReader& out) {
  xmlSetGenericErrorFunc(nullptr, QuietErrors);
  if (FileType(path) != 1) return false;
  // The size is checked on disk before loading, so a huge file is never pulled into memory.
  // Embedded paths have no file on disk to measure.
  if (!IsEmbeddedPath(path)) {
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(NormalisePath(path), ec);
    if (ec || size > kMaxFileBytes) {
      AppLog("Layout: file skipped, unreadable or too large: " + path);
      return false;
    }
  }
  if (!LoadBytes(path, out.bytes)) return false;
  out.r = xmlReaderForMemory(reinterpret_cast<const char*>(out.bytes.data()),
                             static_cast<int>(out.bytes.size()), path.c_str(), nullptr, kReaderOptions);
  return out.r != nullptr;
}

// Cuts the top-left 3 x 3 block of square tiles, numbered row by row. With tile 10, i = 5 is
// column 2, row 1, so it copies from (20, 10). The source must be at least 3 * tile pixels wide
// and high; callers ensure this through the minimum sizes they give SkinPixels.
std::array<ImagePtr, 9> CutNine(const PixmapPtr& pix, int tile) {
  std::array<ImagePtr, 9> tiles{};
  for (int i = 0; i < 9; ++i) {
    tiles[i] = CreateImage(tile, tile, 1, DEFAULT_IMAGE_FLAGS);
    PixmapPtr t = LockImage(tiles[i], 0, 1, 1);
    for (int y = 0; y < tile; ++y)
      for (int x = 0; x < tile; ++x)
        WritePixel(t, x, y, ReadPixel(pix, (i % 3) * tile + x, (i / 3) * tile + y));
    UnlockImage(tiles[i], 0);
  }
  return tiles;
}

ImagePtr Piece(const PixmapPtr& pix, int x, int y, int w, int h) {
  ImagePtr img = CreateImage(w, h, 1, DEFAULT_IMAGE_FLAGS);
  PixmapPtr t = LockImage(img, 0, 1, 1);
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) WritePixel(t, xx, yy, ReadPixel(pix, x + xx, y + yy));
  UnlockImage(img, 0);
  return img;
}

// The decoded pixels of a skin image as loaded with the default flags (mask applied).
std::string gSkinFailure;   // the first skin image LoadSkin could not use

void SkinFailed(const std::string& path, bool& ok) {
  AppLog("ERROR! >>>>>>>>>>>>>> Skin image missing or too small: " + path);
  // ok is still true only at the first failure, so later ones are logged but do not replace the
  // recorded path. This relies on LoadSkin passing the same ok to each load.
  if (ok) gSkinFailure = path;
  ok = false;
}

PixmapPtr SkinPixels(const std::string& file, int minW, int minH, bool& ok) {
  std::string path = GuiSkin + "/graphics/" + file;
  ImagePtr img = LoadImage(path);
  // The minimum size is what keeps the later cuts inside the pixmap, as CutNine and Piece do no
  // bounds checks of their own.
  if (!img || img->frames.empty() || ImageWidth(img) < minW || ImageHeight(img) < minH) {
    SkinFailed(path, ok);
    return nullptr;
  }
  PixmapPtr pix = LockImage(img, 0, 1, 0);
  UnlockImage(img, 0);
  return pix;
}

// For images used whole: no minimum size is asked for, and a failed load returns null as well as
// clearing ok.
ImagePtr SkinImage(const std::string& file, bool& ok) {
  std::string path = GuiSkin + "/graphics/" + file;
  ImagePtr img = LoadImage(path);
  if (!img) SkinFailed(path, ok);
  return img;
}

// ---------------------------------------------------------------- common attributes

void ApplyCommon(TGadget* g, Reader r) {
  auto* table = dynamic_cast<TTable*>(g);
  TTableColumn* first = table && !table->gColumns.empty() ? table->gColumns[0] : nullptr;
  int cr, cg, cb;
  std::string v = Attr(r, "colour");
  if (!v.empty()) {
    Colour(v, cr, cg, cb);
    if (table) {
      if (first) first->SetColour(cr, cg, cb, 0);
    } else {
      g->SetColour(cr, cg, cb);
    }
  }
  v = Attr(r, "textcolour");
  if (!v.empty()) {
    Colour(v, cr, cg, cb);
    if (table) {
      if (first) first->SetTextColour(cr, cg, cb, 0);
    } else {
      g->SetTextColour(cr, cg, cb);
    }
  }
  v = Attr(r, "alpha");
  if (!v.empty()) {
    if (table) {
      if (first) first->SetAlpha(TextToFloat(v), 0);
    } else {
      g->SetAlpha(TextToFloat(v));
    }
  }
  v = Attr(r, "textalpha");
  if (!v.empty()) {
    if (table) {
      if (first) first->SetTextAlpha(TextToFloat(v), 0);
    } else {
      g->SetTextAlpha(TextToFloat(v));
    }
  }
  if (Attr(r, "hide") == "true") g->Hide();
  v = Attr(r, "font");
  // The font must already be registered by name, which is why LoadLayouts reads the fonts file
  // first.
  if (!v.empty()) g->SetFont(GetGuiFont(v));
}

// Header and selected-row values of a table (all columns) or of one column.
template <class SetC, class SetT, class SetA, class SetTA>
void ApplyParts(Reader r, SetC setColour, SetT setText, SetA setAlpha, SetTA setTextAlpha) {
  int cr, cg, cb;
  struct Names {
    const char *colour, *text, *alpha, *textAlpha;
    int part;
  };
  const Names parts[] = {{"headcolour", "headtext", "headalpha", "headtextalpha", 2},
                         {"selectcolour", "selecttext", "selectalpha", "selecttextalpha", 1}};
  for (const Names& n : parts) {
    std::string v = Attr(r, n.colour);
    if (!v.empty()) {
      Colour(v, cr, cg, cb);
      setColour(n.part, cr, cg, cb);
    }
    v = Attr(r, n.text);
    if (!v.empty()) {
      Colour(v, cr, cg, cb);
      setText(n.part, cr, cg, cb);
    }
    v = Attr(r, n.alpha);
    if (!v.empty()) setAlpha(n.part, TextToFloat(v));
    v = Attr(r, n.textAlpha);
    if (!v.empty()) setTextAlpha(n.part, TextToFloat(v));
  }
}

// ---------------------------------------------------------------- the eighteen makers

TGadget* MakePanel(const std::string& name, int x, int y, int w, int h, const std::string&,
                   TGadget* parent, Reader r) {
  // Without a name no gadget is made, and a null result makes ParseLayoutNode skip ApplyCommon.
  // Most makers follow this rule; MakeLabel accepts an empty name.
  if (name.empty()) return nullptr;
  TPanel* p = CreatePanel(name, x, y, w, h, parent);
  if (Attr(r, "border") == "false") p->gBorder = 0;
  if (Attr(r, "background") == "false") p->gBackground = 0;
  return p;
}

TGadget* MakeButton(const std::string& name, int x, int y, int w, int h, const std::string& text,
                    TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  TButton* b = CreateButton(name, text, x, y, w, h, parent);
  std::string link = Attr(r, "link");
  // Screens are read after panels, so the target cannot be looked up yet. Only its name is kept
  // until ResolveScreenLinks.
  if (!link.empty()) gui::pendingLinks.push_back({b, link});
  return b;
}

TGadget* MakeImageButton(const std::string& name, int x, int y, int w, int h, const std::string&,
                         TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  std::string url = Attr(r, "url");
  // Half the usual limit, because the diameter is twice the radius: 2 x 16384 = 32768, exactly
  // kMaxCoord.
  int radius = std::clamp(IntAttr(r, "radius"), 0, kMaxCoord / 2);
  // A relative path starts from the folder of the layout file being read.
  std::string path = url;
  if (!url.empty() && url[0] != '/' && !IsEmbeddedPath(url)) path = currentFolder + url;
  ImagePtr img = url.empty() ? nullptr : LoadImage(path);
  TButton* b;
  // A circle takes its size from radius alone; w, h and the image size are ignored.
  if (Attr(r, "circle") == "1") {
    b = AdoptGadget(std::make_unique<TButton>(name, x, y, 2 * radius, 2 * radius, parent));
    b->gCircle = 1;
  } else {
    b = AdoptGadget(std::make_unique<TButton>(name, x, y, w, h, parent));
    if (img) {
      // Only a missing side is taken from the image: w = 0, h = 20 with a 64 x 32 image gives a
      // button of 64 x 20.
      if (w == 0) b->gW = static_cast<float>(ImageWidth(img));
      if (h == 0) b->gH = static_cast<float>(ImageHeight(img));
    }
  }
  b->gImage = img;
  b->gBackground = 0;
  return b;
}

TGadget* MakeTextField(const std::string& name, int x, int y, int w, int h, const std::string& text,
                       TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  return AdoptGadget(std::make_unique<TTextField>(name, text, x, y, w, h, parent,
                                                  Attr(r, "search") == "true" ? 1 : 0));
}

TGadget* MakeScrollBar(const std::string& name, int x, int y, int, int, const std::string&,
                       TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  // Makers clamp lengths they read themselves, because ParseLayoutNode only range-checks x, y, w
  // and h.
  int length = std::clamp(IntAttr(r, "length"), 0, kMaxCoord);
  TScrollBar* s = AdoptGadget(std::make_unique<TScrollBar>(name, x, y, length, IntAttr(r, "align"), parent));
  // Both values are raised to at least 1, so a zero or negative number in the file never reaches
  // the bar.
  s->SetMax(std::max(1, IntAttr(r, "max")));
  s->SetRange(std::max(1, IntAttr(r, "range")));
  return s;
}

TGadget* MakeLabel(const std::string& name, int x, int y, int w, int h, const std::string& text,
                   TGadget* parent, Reader r) {
  TLabel* l = AdoptGadget(std::make_unique<TLabel>(name, x, y, w, h, parent));
  l->SetAlign(IntAttr(r, "xalign"), IntAttr(r, "yalign"));
  l->SetText(text);
  if (Attr(r, "background") == "true") l->SetBackground(1);
  return l;
}

TGadget* MakeCheckBox(const std::string& name, int x, int y, int, int, const std::string& text,
                      TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  TCheckBox* c = AdoptGadget(std::make_unique<TCheckBox>(name, x, y, parent));
  c->gText = text;
  c->SetAlign(IntAttr(r, "align"));
  if (Attr(r, "checked") == "true") c->SetChecked(1);
  return c;
}

TGadget* MakeProgressBar(const std::string& name, int x, int y, int w, int h, const std::string& text,
                         TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  TProgressBar* p = AdoptGadget(std::make_unique<TProgressBar>(name, x, y, w, h, parent));
  p->SetText(text);
  p->SetValue(IntAttr(r, "value"));
  std::string fill = Attr(r, "fillcolour");
  if (!fill.empty()) {
    int cr, cg, cb;
    Colour(fill, cr, cg, cb);
    // Part 1 is the fill. The plain colour attribute is applied separately by ApplyCommon.
    p->SetColour(cr, cg, cb, 1);
  }
  return p;
}

TGadget* MakeComboBox(const std::string& name, int x, int y, int w, int h, const std::string& text,
                      TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  int ih = std::clamp(IntAttr(r, "ih"), 0, kMaxCoord);
  int mw = std::clamp(IntAttr(r, "mw"), 0, kMaxCoord);
  int mh = std::clamp(IntAttr(r, "mh"), 0, kMaxCoord);
  TComboBox* c = AdoptGadget(std::make_unique<TComboBox>(name, text, x, y, w, h, parent, mw, mh, ih));
  // Set only when present, so otherwise the box keeps the width it was constructed with.
  if (Has(r, "iconwidth")) c->SetIconWidth(IntAttr(r, "iconwidth"));
  return c;
}

// Adds a row to the enclosing combo box rather than making a gadget, so it returns null. Anywhere
// but directly inside a combobox element it does nothing.
TGadget* MakeComboItem(const std::string&, int, int, int, int, const std::string& text,
                       TGadget* parent, Reader r) {
  if (auto* box = dynamic_cast<TComboBox*>(parent)) box->AddItem(text, IntAttr(r, "data"));
  return nullptr;
}

TGadget* MakeImage(const std::string& name, int x, int y, int w, int h, const std::string&,
                   TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  std::string url = Attr(r, "url");
  // Unlike MakeImageButton, the path starts from the skin folder, not from the folder of the
  // layout file.
  ImagePtr img = url.empty() ? nullptr : LoadImage(GuiSkin + "/" + url, FILTEREDIMAGE);
  TImageGadget* g = AdoptGadget(std::make_unique<TImageGadget>(name, x, y, w, h, parent,
                                                               Attr(r, "fit") == "false" ? 0 : 1));
  g->gImage = img;
  // SetAlign takes both directions at once, so a direction missing from the file is filled in with
  // the gadget's current value.
  int xa = Has(r, "xalign") ? IntAttr(r, "xalign") : g->gXAlign;
  int ya = Has(r, "yalign") ? IntAttr(r, "yalign") : g->gYAlign;
  g->SetAlign(xa, ya);
  return g;
}

TGadget* MakeTable(const std::string& name, int x, int y, int w, int h, const std::string&,
                   TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  int ih = std::clamp(IntAttr(r, "ih"), 0, kMaxCoord);
  // The table takes no width here; w becomes the width of its first column below. An ih of zero
  // gives rows of 20 pixels.
  TTable* t = AdoptGadget(std::make_unique<TTable>(name, x, y, h, ih > 0 ? ih : 20, parent));
  // The scroll bar is a gadget of its own, under the table's parent and not under the table. Its
  // name is the table's plus ":Scroll", so other gadgets should not use that name.
  t->gScroll = AdoptGadget(std::make_unique<TScrollBar>(name + ":Scroll", x, y, h, 0, parent));
  // One row takes gItemHeight + 2 pixels. With rows of 20, a step is 22 and a page is 220, which
  // is ten rows.
  t->gScroll->SetSteps(t->gItemHeight + 2, t->gItemHeight * 10 + 20);
  // Turns a pixel offset into the first visible row, dropping the remainder: with rows of 20, v =
  // 45 gives 45 / 22 = 2. It must use the same row height as SetSteps. The table is captured as a
  // raw pointer, so it has to outlive calls from the bar.
  t->gScroll->gOnChange = [t](int v) { t->gTop = v / (t->gItemHeight + 2); };
  t->AddColumn(w, GuiText(Attr(r, "heading")), nullptr, IntAttr(r, "imagewidth"), 0);
  ApplyParts(
      r, [t](int p, int a, int b, int c) { t->SetPartColour(p, a, b, c); },
      [t](int p, int a, int b, int c) { t->SetPartTextColour(p, a, b, c); },
      [t](int p, float a) { t->SetPartAlpha(p, a); }, [t](int p, float a) { t->SetPartTextAlpha(p, a); });
  if (Has(r, "background")) t->gBackground = IntAttr(r, "background");
  if (Has(r, "headbackground")) t->gHeadBackground = IntAttr(r, "headbackground");
  if (Attr(r, "header") == "false") t->ShowHeader(0);
  // Comes last, once the column and the header setting are in place.
  t->SyncScroll();
  return t;
}

// Adds a column after the one made by MakeTable and returns null, since a column is not a gadget.
// ApplyCommon is therefore not run for it, so the ordinary colours and alphas (part 0) are applied
// here. Outside a table the element is ignored.
TGadget* MakeTableColumn(const std::string&, int, int, int w, int, const std::string&,
                         TGadget* parent, Reader r) {
  auto* t = dynamic_cast<TTable*>(parent);
  if (!t) return nullptr;
  TTableColumn* c = t->AddColumn(w, GuiText(Attr(r, "heading")), nullptr, IntAttr(r, "imagewidth"),
                                 IntAttr(r, "centre"));
  ApplyParts(
      r, [c](int p, int a, int b, int cc) { c->SetColour(a, b, cc, p); },
      [c](int p, int a, int b, int cc) { c->SetTextColour(a, b, cc, p); },
      [c](int p, float a) { c->SetAlpha(a, p); }, [c](int p, float a) { c->SetTextAlpha(a, p); });
  int cr, cg, cb;
  std::string v = Attr(r, "colour");
  if (!v.empty()) {
    Colour(v, cr, cg, cb);
    c->SetColour(cr, cg, cb, 0);
  }
  v = Attr(r, "textcolour");
  if (!v.empty()) {
    Colour(v, cr, cg, cb);
    c->SetTextColour(cr, cg, cb, 0);
  }
  v = Attr(r, "alpha");
  if (!v.empty()) c->SetAlpha(TextToFloat(v), 0);
  v = Attr(r, "textalpha");
  if (!v.empty()) c->SetTextAlpha(TextToFloat(v), 0);
  // The column count has changed since MakeTable last synchronised the scroll bar.
  t->SyncScroll();
  return nullptr;
}

TGadget* MakeSearchBox(const std::string& name, int x, int y, int w, int h, const std::string&,
                       TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  auto* s = AdoptGadget(std::make_unique<TSearchBox>(
      name, x, y, w, h, parent, std::clamp(IntAttr(r, "pw"), 0, kMaxCoord),
      std::clamp(IntAttr(r, "ph"), 0, kMaxCoord), std::clamp(IntAttr(r, "ih"), 0, kMaxCoord),
      IntAttr(r, "null")));
  if (Has(r, "iconwidth")) s->SetIconWidth(IntAttr(r, "iconwidth"));
  return s;
}

TGadget* MakeCanvas(const std::string& name, int x, int y, int w, int h, const std::string&,
                    TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  TCanvas* c = CreateCanvas(name, x, y, w, h, parent);
  if (Attr(r, "background") == "false") c->SetBackground(0);
  if (Attr(r, "events") == "true") c->SetEvents(1);
  return c;
}

TGadget* MakeDate(const std::string& name, int x, int y, int w, int h, const std::string&,
                  TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  TDate* d = AdoptGadget(std::make_unique<TDate>(name, x, y, w, h, parent));
  d->SetYears(IntAttr(r, "start"), IntAttr(r, "end"));
  return d;
}

TGadget* MakeSlider(const std::string& name, int x, int y, int, int, const std::string&,
                    TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  int length = std::clamp(IntAttr(r, "length"), 0, kMaxCoord);
  TSlider* s = AdoptGadget(std::make_unique<TSlider>(name, x, y, length, IntAttr(r, "align"), parent));
  int start = IntAttr(r, "start");
  // Range and increment go in before the value, so the slider begins at its lower attribute,
  // start, with its limits already known.
  s->SetRange(start, IntAttr(r, "end"));
  s->SetIncrement(IntAttr(r, "inc"));
  s->SetValue(start);
  return s;
}

TGadget* MakeGroup(const std::string& name, int x, int y, int w, int h, const std::string&,
                   TGadget* parent, Reader r) {
  if (name.empty()) return nullptr;
  // The children do not exist yet; ParseLayoutNode calls Refresh on the group once they have been
  // read.
  return AdoptGadget(std::make_unique<TGroup>(name, x, y, w, h, parent, IntAttr(r, "xalign"),
                                              IntAttr(r, "yalign")));
}

// Gives each maker the common signature stored in gTypeList. The maker is a template argument, so
// the lambda captures nothing. The reader travels as void*, and the cast back is valid only
// because ParseLayoutNode passes a Reader.
template <TGadget* (*F)(const std::string&, int, int, int, int, const std::string&, TGadget*, Reader)>
GadgetMaker Wrap() {
  return [](const std::string& name, int x, int y, int w, int h, const std::string& text,
            TGadget* parent, void* reader) {
    return F(name, x, y, w, h, text, parent, static_cast<Reader>(reader));
  };
}

// ---------------------------------------------------------------- reading

void ParseLayoutNode(TGadget* parent, Reader r, int depth) {
  if (xmlTextReaderRead(r) != 1) return;
  while (xmlTextReaderNodeType(r) != XML_READER_TYPE_END_ELEMENT) {
    bool moved = false;
    if (xmlTextReaderNodeType(r) == XML_READER_TYPE_ELEMENT) {
      std::string element = LocalName(r);
      // All attributes are taken now, while the reader is still on this element; reading children
      // moves it away.
      std::string name = Attr(r, "name");
      int x = TextToInt(Attr(r, "x")), y = TextToInt(Attr(r, "y"));
      int w = TextToInt(Attr(r, "w")), h = TextToInt(Attr(r, "h"));
      std::string text = GuiText(Attr(r, "text"));
      // An empty element has no end tag, so descending into it would consume its following
      // siblings and the parent's end tag.
      bool empty = xmlTextReaderIsEmptyElement(r) == 1;
      TGadget* gadget = nullptr;
      if (++elementCount > kMaxElements) {
        // Logged once, at the first element over the limit. The count stays above it, so each
        // outer level also returns at the next element it meets.
        if (elementCount == kMaxElements + 1)
          AppLog("Layout: too many elements, the rest of the file is skipped");
        return;
      }
      // Widened to long long because the absolute value of the smallest int does not fit an int.
      // Both limits are inclusive: 32768 passes, 32769 is skipped.
      if (std::abs(static_cast<long long>(x)) > kMaxCoord || std::abs(static_cast<long long>(y)) > kMaxCoord ||
          w < 0 || h < 0 || w > kMaxCoord || h > kMaxCoord) {
        AppLog("Layout: skipped " + element + " '" + name + "': position or size out of range");
      } else if (depth >= kMaxDepth) {
        AppLog("Layout: skipped " + element + " '" + name + "': nested too deeply");
        if (!empty) {
          // Skip the whole subtree; Next leaves the reader on the node after it.
          int rc = xmlTextReaderNext(r);
          if (rc != 1) return;
          // The reader already stands on the next node, so the read at the bottom of the loop must
          // be left out or that node would be lost.
          moved = true;
        }
        empty = true;
      } else {
        for (const TGadgetType& t : gTypeList)
          if (t.gName == element) gadget = t.fFunction(name, x, y, w, h, text, parent, r);
        if (gadget) ApplyCommon(gadget, r);
      }
      // An element with no maker still has its children read, with a null parent. A root element
      // that only wraps the file's panels works this way.
      if (!empty) ParseLayoutNode(gadget, r, depth + 1);
      // Runs after the recursion, when the children the group has to arrange exist.
      if (auto* group = dynamic_cast<TGroup*>(gadget)) group->Refresh();
    }
    if (!moved && xmlTextReaderRead(r) != 1) return;
  }
}

// The extension must be exactly "xml" in lower case. A dot inside a folder name does not count:
// "v1.2/notes" has no extension.
bool IsXmlFile(const std::string& name) {
  size_t dot = name.find_last_of('.');
  if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return false;
  return name.substr(dot + 1) == "xml";
}

// Calls reader for each XML file, descending into folders as it meets them. Depth 0 is the
// starting folder, so folders up to twelve levels below it are read and deeper ones are logged and
// skipped.
void WalkDir(const std::string& folder, void (*reader)(const std::string&), int depth) {
  if (depth > kMaxDirDepth) {
    AppLog("Layout: folder nested too deeply, skipped: " + folder);
    return;
  }
  for (const std::string& entry : ReadDir(folder)) {
    std::string path = folder + "/" + entry;
    int type = FileType(path);
    if (type == 2) WalkDir(path, reader, depth + 1);
    else if (type == 1 && IsXmlFile(entry)) reader(path);
  }
}

void ParseLayoutReader(Reader r) {
  elementCount = 0;
  ParseLayoutNode(nullptr, r, 0);
}

void ParseScreenReader(Reader r) {
  if (xmlTextReaderRead(r) != 1) return;
  // The first node must be the screen element itself. A comment placed before it would be the
  // first node instead, and the file would add no screen.
  if (LocalName(r) != "screen") return;
  std::string name = Attr(r, "name");
  if (name.empty()) return;
  auto screen = std::make_unique<TGuiScreen>();
  screen->name = name;
  screen->family = Attr(r, "family");
  // Moving the unique_ptr into GuiScreens does not move the screen, so this pointer stays good.
  // The screen is listed before its panels are read and remains there if the rest of the file
  // cannot be parsed.
  TGuiScreen* s = screen.get();
  GuiScreens.push_back(std::move(screen));
  if (xmlTextReaderRead(r) != 1) return;
  // Stops at the first end tag, so panel entries need to be self-closing tags.
  while (xmlTextReaderNodeType(r) != XML_READER_TYPE_END_ELEMENT) {
    if (xmlTextReaderNodeType(r) == XML_READER_TYPE_ELEMENT && LocalName(r) == "panel") {
      // Panels are found by name among those already created, hence layouts before screens. An
      // unknown name is left out of the screen.
      TPanel* p = GetGuiPanel(Attr(r, "name"));
      if (p) s->panels.push_back(p);
    }
    if (xmlTextReaderRead(r) != 1) return;
  }
}
}  // namespace

// ---------------------------------------------------------------- public

void RegisterLayoutElements() {
  gTypeList.push_back({"panel", Wrap<MakePanel>()});
  gTypeList.push_back({"button", Wrap<MakeButton>()});
  gTypeList.push_back({"imagebutton", Wrap<MakeImageButton>()});
  gTypeList.push_back({"textfield", Wrap<MakeTextField>()});
  gTypeList.push_back({"scrollbar", Wrap<MakeScrollBar>()});
  gTypeList.push_back({"label", Wrap<MakeLabel>()});
  gTypeList.push_back({"checkbox", Wrap<MakeCheckBox>()});
  gTypeList.push_back({"progressbar", Wrap<MakeProgressBar>()});
  gTypeList.push_back({"combobox", Wrap<MakeComboBox>()});
  gTypeList.push_back({"comboitem", Wrap<MakeComboItem>()});
  gTypeList.push_back({"image", Wrap<MakeImage>()});
  gTypeList.push_back({"table", Wrap<MakeTable>()});
  gTypeList.push_back({"tablecolumn", Wrap<MakeTableColumn>()});
  gTypeList.push_back({"searchbox", Wrap<MakeSearchBox>()});
  gTypeList.push_back({"canvas", Wrap<MakeCanvas>()});
  gTypeList.push_back({"date", Wrap<MakeDate>()});
  gTypeList.push_back({"slider", Wrap<MakeSlider>()});
  gTypeList.push_back({"group", Wrap<MakeGroup>()});
}

// Empty if the last LoadSkin found every image. The reference is to shared text that the next
// LoadSkin overwrites.
const std::string& SkinFailure() { return gSkinFailure; }

bool LoadSkin(const std::string& folder) {
  // Set first, because SkinPixels and SkinImage build their paths from it.
  GuiSkin = folder;
  gSkinFailure.clear();
  // Loading carries on after a failure, so one run logs every unusable image. A failed tile set
  // keeps its previous contents, while a failed whole image is stored as null.
  bool ok = true;
  TGuiSkin& s = GuiSkinImages;
  if (PixmapPtr p = SkinPixels("panel.png", 30, 30, ok)) s.panel = CutNine(p, 10);
  if (PixmapPtr p = SkinPixels("button.png", 30, 30, ok)) s.button = CutNine(p, 10);
  if (PixmapPtr p = SkinPixels("combobox.png", 30, 30, ok)) {
    s.combo = CutNine(p, 10);
    s.comboSmall = CutNine(p, 5);
  }
  if (PixmapPtr p = SkinPixels("menu.png", 30, 30, ok)) {
    s.menu = CutNine(p, 10);
    s.menuSmall = CutNine(p, 5);
  }
  if (PixmapPtr p = SkinPixels("progress.png", 30, 30, ok)) s.progress = CutNine(p, 10);
  // Two 15 x 15 frames side by side need 30 x 15 pixels.
  if (PixmapPtr p = SkinPixels("checkbox.png", 30, 15, ok)) {
    s.checkbox = LoadAnimImage(p, 15, 15, 0, 2);
  }
  // Two ends of 3 pixels and a middle strip of 1 make the 7-pixel length: rows 0-2, 3 and 4-6. The
  // horizontal thumb is cut the same way by columns.
  if (PixmapPtr p = SkinPixels("vscrollbar.png", 15, 7, ok))
    s.vthumb = {Piece(p, 0, 0, 15, 3), Piece(p, 0, 3, 15, 1), Piece(p, 0, 4, 15, 3)};
  if (PixmapPtr p = SkinPixels("hscrollbar.png", 7, 15, ok))
    s.hthumb = {Piece(p, 0, 0, 3, 15), Piece(p, 3, 0, 1, 15), Piece(p, 4, 0, 3, 15)};
  s.scrollBack = SkinImage("scrollback.png", ok);
  s.scrollUp = SkinImage("scrollup.png", ok);
  s.scrollDown = SkinImage("scrolldown.png", ok);
  s.scrollLeft = SkinImage("scrollleft.png", ok);
  s.scrollRight = SkinImage("scrollright.png", ok);
  if (PixmapPtr p = SkinPixels("textfield.png", 15, 15, ok)) s.textfield = CutNine(p, 5);
  s.comboArrow = SkinImage("combobox arrow.png", ok);
  s.search = SkinImage("search.png", ok);
  s.design = SkinImage("design.png", ok);
  ButtonDesignImage = s.design;
  s.progressDesign = SkinImage("progress_design.png", ok);
  s.cursorNormal = SkinImage("cursors/normal.png", ok);
  s.cursorOver = SkinImage("cursors/mouseover.png", ok);
  s.cursorDown = SkinImage("cursors/mousedown.png", ok);
  s.cursorCaret = SkinImage("cursors/caret.png", ok);
  return ok;
}

void ParseFontsFile(const std::string& path) {
  OpenedReader opened;
  if (!OpenReader(path, opened)) return;
  Reader r = opened.r;
  if (xmlTextReaderRead(r) == 1) {
    // The root start tag is passed over like any other node. The loop ends at the first end tag,
    // so font entries need to be self-closing tags.
    while (xmlTextReaderNodeType(r) != XML_READER_TYPE_END_ELEMENT) {
      if (xmlTextReaderNodeType(r) == XML_READER_TYPE_ELEMENT && LocalName(r) == "font") {
        std::string name = Attr(r, "name");
        if (!name.empty()) AddGuiFont(name, Attr(r, "url"), IntAttr(r, "size"));
      }
      if (xmlTextReaderRead(r) != 1) break;
    }
  }
}

void ParseLayoutFile(const std::string& path) {
  OpenedReader opened;
  if (!OpenReader(path, opened)) return;
  // Makers find relative image paths through this, so it must be set before parsing starts.
  currentFolder = FolderOf(path);
  ParseLayoutReader(opened.r);
  currentFolder.clear();
}

void ParseScreenFile(const std::string& path) {
  OpenedReader opened;
  if (!OpenReader(path, opened)) return;
  ParseScreenReader(opened.r);
}

void ParseLayoutMemory(const std::string& xml, const std::string& folder) {
  xmlSetGenericErrorFunc(nullptr, QuietErrors);
  Reader r = xmlReaderForMemory(xml.data(), static_cast<int>(xml.size()), "layout.xml", nullptr,
                                kReaderOptions);
  if (!r) return;
  // Given the same form as FolderOf produces: "skin" becomes "skin/", while "skin/" and an empty
  // folder are left alone.
  currentFolder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  ParseLayoutReader(r);
  // The reader works on the caller's text, so it is freed before returning.
  xmlFreeTextReader(r);
  currentFolder.clear();
}

void ParseScreenMemory(const std::string& xml) {
  xmlSetGenericErrorFunc(nullptr, QuietErrors);
  Reader r = xmlReaderForMemory(xml.data(), static_cast<int>(xml.size()), "screen.xml", nullptr,
                                kReaderOptions);
  if (!r) return;
  ParseScreenReader(r);
  xmlFreeTextReader(r);
}

void ParseLayoutDir(const std::string& folder) { WalkDir(folder, ParseLayoutFile, 0); }
void ParseScreenDir(const std::string& folder) { WalkDir(folder, ParseScreenFile, 0); }

void ResolveScreenLinks() {
  for (const gui::ScreenLink& link : gui::pendingLinks) link.button->gLink = GetGuiScreen(link.screen);
  // Drops the raw button pointers, so a later call handles only links added since.
  gui::pendingLinks.clear();
}

// Each step looks up what earlier ones created: layouts need fonts by name, screens need panels,
// and links need screens. Changing the order would leave those lookups without their targets.
void LoadLayouts() {
  ParseFontsFile(GuiSkin + "/Fonts/Fonts.xml");
  ParseLayoutDir(GuiSkin + "/Panels");
  ParseScreenDir(GuiSkin + "/Screens");
  ResolveScreenLinks();
}
