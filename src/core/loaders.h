// The asset loaders: each roots a relative path under the application data folder, checks
// that a file is there, loads it through the platform and logs the outcome; null on failure.
// Paths holding "incbin" name embedded files and skip the rooting and the existence test.
#pragma once
#include <string>

#include "platform/audio.h"
#include "platform/image.h"
#include "platform/imagefont.h"
#include "platform/pixmap.h"

ImagePtr LoadMyImage(const std::string& path, int flags = DEFAULT_IMAGE_FLAGS);
// For pictures that are only drawn (LoadImageForDrawing): headless, decoded when first read.
ImagePtr LoadMyImageForDrawing(const std::string& path, int flags = DEFAULT_IMAGE_FLAGS);
PixmapPtr LoadMyPixmapPNG(const std::string& path);
SoundPtr LoadMySound(const std::string& path, int flags = 0);
ImagePtr LoadMyAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                         int cellCount, int flags = DEFAULT_IMAGE_FLAGS);
ImageFontPtr LoadMyImageFont(const std::string& path, int size, int style);
