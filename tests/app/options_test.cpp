/*
 * Checks parseOptions from both sides: bad command lines must give no options and one exact
 * message, and a good one must fill in the fields.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds an argv as main would get it, with the program's name first. The words are taken by value
// because argv needs writable characters, which stay alive for the whole call.
std::optional<Options> parse(std::vector<std::string> words, std::string& error) {
  std::vector<char*> argv{const_cast<char*>("roomlock")};
  for (std::string& word : words)
    argv.push_back(word.data());
  return parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(Options, ABadCommandLineIsRefusedWithOneLine) {
  const struct {
    std::vector<std::string> words;
    const char* error;
  } cases[] = {
      {{"--save-dir", ""}, "--save-dir needs a directory"},
      {{"--settings", ""}, "--settings needs a file"},
      {{"--render", ""}, "--render needs a directory"},
      {{"--export-sounds", ""}, "--export-sounds needs a directory"},
      {{"--save-dir"}, "--save-dir needs a value"},
      {{"--seed", "-1x"}, "--seed needs a whole number, not -1x"},
      {{"--window", "0x720"}, "--window needs a size like 1280x720, not 0x720"},
      {{"--headless", "extra"}, "unknown option extra"},
  };
  // A fresh error string for each case keeps an earlier message from passing for a later one.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.words, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  const auto options = parse({"--headless", "--save-dir", "s", "--settings", "f"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->saveDir, "s");
  EXPECT_EQ(options->settingsFile, "f");
}

}  // namespace
