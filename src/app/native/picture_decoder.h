// PNG and JPEG pictures from the network turned into pixels the painter can draw: PNG by libpng,
// JPEG by libjpeg, and no other format's reader is ever reached. Neither prints anything of its
// own; what went wrong is in `error`.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

// The picture in `bytes`, or null with `error` set when it is neither PNG nor JPEG, is damaged,
// or is larger than platform::kMaxPictureSide a side.
std::shared_ptr<const platform::Bitmap> decodePicture(std::string_view bytes, std::string& error);
