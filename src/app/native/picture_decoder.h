// PNG and JPEG pictures from the network turned into pixels the painter can draw, by SDL2_image.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

// Largest width and height accepted. A picture area is a few hundred pixels across, and a small
// file can still claim a huge picture: the claim is read before anything is unpacked.
constexpr int kMaxPictureSide = 2048;

// The picture in `bytes`, or null with `error` set when it is neither PNG nor JPEG, is damaged,
// or is too large.
std::shared_ptr<const platform::Bitmap> decodePicture(std::string_view bytes, std::string& error);
