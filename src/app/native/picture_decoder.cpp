#include "app/native/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <bit>
#include <cstdint>
#include <optional>

#include "platform/network.h"

namespace {

struct Size {
  int width = 0;
  int height = 0;
};

int bigEndian(std::string_view bytes, std::size_t at, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// PNG's first chunk is its header: width and height at fixed places.
std::optional<Size> pngSize(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

// A JPEG's size is in its start-of-frame segment, somewhere after the segments before it.
std::optional<Size> jpegSize(std::string_view bytes) {
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const int length = bigEndian(bytes, at + 2, 2);
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      return Size{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    if (length < 2) return std::nullopt;
    at += 2 + static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

std::uint32_t premultiplied(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * a + 127) / 255 << shift; };
  return a << 24 | channel(16) | channel(8) | channel(0);
}

// By libpng's simplified reader, which keeps its errors and warnings in the image instead of
// printing them as the reader SDL_image uses does.
std::shared_ptr<platform::Bitmap> decodePng(std::string_view bytes, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = std::string("damaged picture (") + image.message + ")";
    return nullptr;
  }
  // 0xAARRGGBB words in memory, whichever way round the machine keeps a word's bytes.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  auto picture = std::make_shared<platform::Bitmap>();
  picture->width = static_cast<int>(image.width);
  picture->height = static_cast<int>(image.height);
  picture->pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, picture->pixels.data(), 0, nullptr)) {
    error = std::string("damaged picture (") + image.message + ")";
    return nullptr;
  }
  for (std::uint32_t& pixel : picture->pixels)
    pixel = premultiplied(pixel);
  return picture;
}

// By SDL_image, whose JPEG reader prints nothing. It runs on the network thread, which SDL did
// not start: that thread clears SDL's state of its own when it ends (CurlNetwork::run).
std::shared_ptr<platform::Bitmap> decodeJpeg(std::string_view bytes, std::string& error) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The JPEG reader itself: IMG_Load* with a type still takes any format whose own first bytes
  // it finds, so a picture beginning as a JPEG could be read as a drawing or a bitmap instead.
  SDL_Surface* decoded = source ? IMG_LoadJPG_RW(source) : nullptr;
  if (source) SDL_RWclose(source);
  if (!decoded) {
    error = std::string("damaged picture (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  if (!argb) {
    error = std::string("cannot convert the picture (") + SDL_GetError() + ")";
    return nullptr;
  }
  auto picture = std::make_shared<platform::Bitmap>();
  picture->width = argb->w;
  picture->height = argb->h;
  picture->pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const char*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      picture->pixels[static_cast<std::size_t>(y) * argb->w + x] = premultiplied(row[x]);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return picture;
}

}  // namespace

std::shared_ptr<const platform::Bitmap> decodePicture(std::string_view bytes, std::string& error) {
  // The type is decided by the bytes, not by the address or the server's word, and only the two
  // formats a feed may name are decoded at all.
  const bool png = bytes.starts_with("\x89PNG\r\n\x1a\n");
  std::optional<Size> size;
  if (png) {
    size = pngSize(bytes);
  } else if (bytes.starts_with("\xFF\xD8\xFF")) {
    size = jpegSize(bytes);
  } else {
    error = "not a PNG or JPEG picture";
    return nullptr;
  }
  if (!size) {
    error = "damaged picture (no size)";
    return nullptr;
  }
  if (size->width <= 0 || size->height <= 0 || size->width > platform::kMaxPictureSide ||
      size->height > platform::kMaxPictureSide) {
    error = "the picture is " + std::to_string(size->width) + " by " +
            std::to_string(size->height) + " pixels, more than " +
            std::to_string(platform::kMaxPictureSide) + " a side";
    return nullptr;
  }
  return png ? decodePng(bytes, error) : decodeJpeg(bytes, error);
}
