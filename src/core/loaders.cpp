// The asset loaders share one pattern of steps and log lines; only the words and the platform
// call differ.
#include "core/loaders.h"

#include "core/settings.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

// The log texts for one kind of asset. LoadAsset appends the path directly to loading, warning and
// error, so those end in a space; loaded is logged on its own.
struct TLoaderWords {
  const char* loading;
  const char* loaded;
  const char* warning;
  const char* error;
};

constexpr TLoaderWords kImage{"Loading image: ", "Image loaded",
                              "WARNING! >>>>>>>>>>>> Cannot see image: ",
                              "ERROR! >>>>>>>>>>>>>> Image could not be loaded: "};
constexpr TLoaderWords kPixmap{"Loading pixmap: ", "Pixmap loaded",
                               "WARNING! >>>>>>>>>>>> Cannot see pixmap: ",
                               "ERROR! >>>>>>>>>>>>>> Pixmap could not be loaded: "};
constexpr TLoaderWords kSound{"Loading sound: ", "Sound loaded",
                              "WARNING! >>>>>>>>>>>> Cannot see sound: ",
                              "ERROR! >>>>>>>>>>>>>> Sound could not be loaded: "};
constexpr TLoaderWords kAnimImage{"Loading anim image: ", "Anim Image loaded",
                                  "WARNING! >>>>>>>>>>>> Cannot see anim image: ",
                                  "ERROR! >>>>>>>>>>>>>> Anim Image could not be loaded: "};
constexpr TLoaderWords kFont{"Loading font: ", "Font loaded",
                             "WARNING! >>>>>>>>>>>> Cannot see font: ",
                             "ERROR! >>>>>>>>>>>>>> Font could not be loaded: "};

// Roots and tests the path, loads through `load` and logs; null on any failure.
template <typename Load>
auto LoadAsset(const std::string& pathIn, const TLoaderWords& words, Load load)
    -> decltype(load(pathIn)) {
  std::string path = pathIn;
  // Anything naming "incbin" is embedded: no rooting, no existence test, no Loading line.
  if (path.find("incbin") == std::string::npos) {
    // The rooted path replaces the given one here, so the file test, the log lines and the load
    // all use the same text.
    path = RootPath(path);
    // Any result but 1 ends here with the warning, and the platform loader is never called.
    if (FileType(path) != 1) {
      AppLog(words.warning + path);
      // The trailing return type is needed for this line: with plain auto, nullptr and the
      // loader's pointer type would be deduced as two different results and not compile.
      return nullptr;
    }
    AppLog(words.loading + path);
  }
  auto object = load(path);
  if (object) {
    AppLog(words.loaded);
  } else {
    // An embedded asset that fails logs this line with no Loading line before it.
    AppLog(words.error + path);
  }
  return object;
}

}  // namespace

// The lambda holds flags by reference, which works because LoadAsset calls it before returning; a
// load put off until later would need a copy.
ImagePtr LoadMyImage(const std::string& path, int flags) {
  return LoadAsset(path, kImage, [&](const std::string& p) { return LoadImage(p, flags); });
}

// Uses the same words as LoadMyImage, so the log does not show which of the two was called.
ImagePtr LoadMyImageForDrawing(const std::string& path, int flags) {
  return LoadAsset(path, kImage, [&](const std::string& p) { return LoadImageForDrawing(p, flags); });
}

PixmapPtr LoadMyPixmapPNG(const std::string& path) {
  return LoadAsset(path, kPixmap, [](const std::string& p) { return LoadPixmapPNG(p); });
}

SoundPtr LoadMySound(const std::string& path, int flags) {
  return LoadAsset(path, kSound, [&](const std::string& p) { return LoadSound(p, flags); });
}

// The cell layout goes to the platform unchecked; if that yields null, the error line names only
// the path and not the cell numbers.
ImagePtr LoadMyAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                         int cellCount, int flags) {
  return LoadAsset(path, kAnimImage, [&](const std::string& p) {
    return LoadAnimImage(p, cellWidth, cellHeight, firstCell, cellCount, flags);
  });
}

// Size and style are not logged, so loading one font file in two sizes writes the same lines
// twice.
ImageFontPtr LoadMyImageFont(const std::string& path, int size, int style) {
  return LoadAsset(path, kFont,
                   [&](const std::string& p) { return LoadImageFont(p, size, style); });
}
