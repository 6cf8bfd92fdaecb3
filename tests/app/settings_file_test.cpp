/*
 * Checks what readSettings makes of bad input. A file it cannot take at all gives no settings and
 * one line of error, while bad lines inside a readable file are reported and skipped, and the
 * settings still come back.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() {
    std::string pattern = (fs::temp_directory_path() / "roomlock-settings-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
  }
  ~SettingsFileTest() override { fs::remove_all(dir); }

  // What reading a file of `text` prints, and whether it gave settings.
  std::pair<bool, std::string> readText(const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // it is read.
    std::ofstream(dir / "settings.txt", std::ios::binary) << text;
    std::ostringstream errors;
    const bool read = readSettings((dir / "settings.txt").string(), errors).has_value();
    return {read, errors.str()};
  }

  fs::path dir;
};

TEST_F(SettingsFileTest, AFileTooLargeOrNotAFileIsNotReadAtAll) {
  const auto [read, errors] = readText(std::string(kMaxSettingsBytes + 1, '#'));
  EXPECT_FALSE(read);
  EXPECT_NE(errors.find("is larger than 65536 bytes"), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
  // Exactly 65536 bytes is still accepted, and a line starting with # is a comment, so nothing is
  // printed.
  EXPECT_EQ(readText(std::string(kMaxSettingsBytes, '#')), std::pair(true, std::string()));

  for (const fs::path& notAFile : {dir, dir / "missing"}) {
    std::ostringstream said;
    EXPECT_FALSE(readSettings(notAFile.string(), said));
    EXPECT_EQ(said.str(), "roomlock: cannot read the settings file " + notAFile.string() + "\n");
  }
}

// However bad the file, what is printed stays short and holds no byte a terminal would act on.
TEST_F(SettingsFileTest, BadLinesAreReportedBoundedAndEscaped) {
  std::string lines;
  for (int n = 0; n < 1000; ++n)
    lines += "no equals sign\n";
  auto [read, errors] = readText(lines);
  EXPECT_TRUE(read);
  // Twenty lines are reported one by one and the other 980 share a closing line, which makes 21.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 21);
  EXPECT_NE(errors.find("line 20: expected key = value\n"), std::string::npos) << errors;
  EXPECT_NE(errors.find(": 980 more problems not shown\n"), std::string::npos) << errors;

  // The literal is split because a hex escape takes in all the hex digits that follow, and the 31
  // would join the 9B.
  std::string key =
      "k\xC2\x9B"
      "31m";
  // The zero bytes are added as a counted string, since a plain literal would end at the first of
  // them.
  key += std::string(5, '\0') + "\xFF" + std::string(30000, 'x');
  std::tie(read, errors) =
      readText(key + " = 1\nvideo_ids = a\x1B[2J" + std::string(20, ',') + "\n");
  EXPECT_TRUE(read);
  EXPECT_NE(errors.find("line 1: unknown key \"k\\xC2\\x9B31m\\x00\\x00\\x00\\x00\\x00\\xFFxxx"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("\"..., ignored\n"), std::string::npos) << errors;
  // The key alone is over 30000 bytes long, so this holds only if quoted text is cut short.
  EXPECT_LT(errors.size(), 400u);
  EXPECT_TRUE(std::none_of(errors.begin(), errors.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\n') || byte >= 0x7F;
  })) << errors;
}

}  // namespace
