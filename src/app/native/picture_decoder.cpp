#include "app/native/picture_decoder.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

// libjpeg's header wants FILE and size_t declared before it.
#include <jpeglib.h>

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
// printing them.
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

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back
// to the step that was reading, with the message kept. Warnings (a few stray bytes, a file cut
// short, which leaves the rest grey) are what every picture viewer lets pass, and so are they here.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegFailed(j_common_ptr reader) {
  auto* errors = reinterpret_cast<JpegErrors*>(reader->err);
  errors->manager.format_message(reader, errors->message);
  std::longjmp(errors->back, 1);
}

void jpegSaysNothing(j_common_ptr) {}

// Adobe's CMYK JPEGs keep their inks inverted; without a colour profile, this is as near as a
// picture in a promotion needs.
std::uint32_t fromCmyk(const unsigned char* ink) {
  auto channel = [&](int i) { return static_cast<std::uint32_t>(ink[i] * ink[3] / 255); };
  return 0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2);
}

// One JPEG being read. libjpeg's fatal errors jump back into the two steps below, so all that
// they change lives here, outside their frames, and they hold nothing that needs freeing.
struct JpegReading {
  jpeg_decompress_struct reader{};
  JpegErrors errors{};
  bool cmyk = false;
};

bool startJpeg(JpegReading& jpeg, std::string_view bytes) {
  if (setjmp(jpeg.errors.back)) return false;
  jpeg_create_decompress(&jpeg.reader);
  jpeg_mem_src(&jpeg.reader, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&jpeg.reader, TRUE);
  jpeg.cmyk = jpeg.reader.jpeg_color_space == JCS_CMYK || jpeg.reader.jpeg_color_space == JCS_YCCK;
  jpeg.reader.out_color_space = jpeg.cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&jpeg.reader);
  return true;
}

// `row` holds one row as libjpeg gives it; the rows are turned into pixels as they come.
bool readJpeg(JpegReading& jpeg, std::uint32_t* pixels, unsigned char* row) {
  if (setjmp(jpeg.errors.back)) return false;
  const std::size_t width = jpeg.reader.output_width;
  const auto components = static_cast<std::size_t>(jpeg.reader.output_components);
  while (jpeg.reader.output_scanline < jpeg.reader.output_height) {
    std::uint32_t* out = pixels + width * jpeg.reader.output_scanline;
    jpeg_read_scanlines(&jpeg.reader, &row, 1);
    for (std::size_t x = 0; x < width; ++x) {
      const unsigned char* p = row + x * components;
      out[x] = jpeg.cmyk ? fromCmyk(p) : 0xFF000000u | std::uint32_t{p[0]} << 16 | p[1] << 8 | p[2];
    }
  }
  jpeg_finish_decompress(&jpeg.reader);
  return true;
}

std::shared_ptr<platform::Bitmap> decodeJpeg(std::string_view bytes, std::string& error) {
  JpegReading jpeg;
  jpeg.reader.err = jpeg_std_error(&jpeg.errors.manager);
  jpeg.errors.manager.error_exit = jpegFailed;
  jpeg.errors.manager.output_message = jpegSaysNothing;
  auto picture = std::make_shared<platform::Bitmap>();
  bool read = startJpeg(jpeg, bytes);
  // The size was checked where the file says it; this is the reader's own word on it.
  if (read && (jpeg.reader.output_width > platform::kMaxPictureSide ||
               jpeg.reader.output_height > platform::kMaxPictureSide)) {
    jpeg_destroy_decompress(&jpeg.reader);
    error = "damaged picture (its size changed while it was read)";
    return nullptr;
  }
  if (read) {
    picture->width = static_cast<int>(jpeg.reader.output_width);
    picture->height = static_cast<int>(jpeg.reader.output_height);
    picture->pixels.resize(std::size_t{jpeg.reader.output_width} * jpeg.reader.output_height);
    std::vector<unsigned char> row(std::size_t{jpeg.reader.output_width} *
                                   static_cast<std::size_t>(jpeg.reader.output_components));
    read = readJpeg(jpeg, picture->pixels.data(), row.data());
  }
  jpeg_destroy_decompress(&jpeg.reader);
  if (!read) {
    error = std::string("damaged picture (") + jpeg.errors.message + ")";
    return nullptr;
  }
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
