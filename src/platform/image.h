// Images of the 2D drawing layer. (Filled in by the drawing layer.)
#pragma once
#include <memory>

class TImage;
using ImagePtr = std::shared_ptr<TImage>;
