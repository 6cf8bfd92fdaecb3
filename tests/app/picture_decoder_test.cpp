#include "app/native/picture_decoder.h"

#include <gtest/gtest.h>

#include "support/picture_files.h"

namespace {

TEST(PictureDecoder, DecodesPngAndJpegToTheirSize) {
  std::string error;
  const auto png = decodePicture(pictureFile(PictureFormat::kPng, 40, 30), error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(std::pair(png->width, png->height), std::pair(40, 30));
  EXPECT_EQ(png->pixels.size(), 40u * 30u);
  EXPECT_EQ(png->pixels[0], 0xFFC82828u);  // opaque, so premultiplied is as it was
  const auto jpeg = decodePicture(pictureFile(PictureFormat::kJpeg, 64, 48), error);
  ASSERT_TRUE(jpeg) << error;
  EXPECT_EQ(std::pair(jpeg->width, jpeg->height), std::pair(64, 48));
  // Lossy, so near the colour it was saved in; each channel in its place and opaque.
  const std::uint32_t pixel = jpeg->pixels[64 * 24 + 32];
  EXPECT_EQ(pixel >> 24, 0xFFu);
  for (const auto& [shift, saved] : {std::pair(16, 200), std::pair(8, 40), std::pair(0, 40)})
    EXPECT_NEAR(static_cast<int>(pixel >> shift & 0xFF), saved, 6) << std::hex << pixel;
}

TEST(PictureDecoder, RefusesWhatIsNoPictureOrTooLarge) {
  const std::string png = pictureFile(PictureFormat::kPng, 4, 4);
  std::string huge = png;
  // A PNG keeps its width as four bytes from offset 16, highest first, so 00 00 00 04 becomes 01
  // 00 00 04, or 16777220. The header's checksum no longer matches, yet the size is the reason
  // expected.
  huge[16] = 0x01;  // the header's width, now 16 million and 4 pixels
  struct Case {
    std::string bytes;
    const char* error;
  };
  const Case cases[] = {
      {"GIF89a\x01\x00\x01\x00", "not a PNG or JPEG picture"},
      {"<html>not found</html>", "not a PNG or JPEG picture"},
      {huge, "more than 2048 a side"},
      {png.substr(0, 40), "damaged picture"},
      {"\xFF\xD8\xFF\xE0\x00\x10JFIF", "damaged picture"},
      // A JPEG's first bytes and size, then another format the picture library also reads.
      {"\xFF\xD8\xFF\xCF\xD8\xFF\x07\x01\x10\x01\x10"
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
       "<rect width=\"16\" height=\"16\" fill=\"red\"/></svg>",
       "damaged picture"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(decodePicture(c.bytes, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
