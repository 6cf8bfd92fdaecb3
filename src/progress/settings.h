// Settings: the outside addresses the game opens and the walkthrough videos, with built-in
// defaults that send nothing over the network. A front-end may read them from a settings file;
// parseSettings is that file's one reader, so every front-end accepts the same lines.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr int kLevelCount = 20;

struct Settings {
  // rate_link: the game's page in the store, opened by the rate buttons.
  std::string storePage = "https://roomlock.example/store";
  // A level's walkthrough video opens at this prefix followed by the level's video id.
  std::string watchPrefix = "https://roomlock.example/walkthrough/";
  std::array<std::string, kLevelCount> videoIds = defaultVideoIds();  // level 1 first
  std::string promoFeed;     // xmlFile, the promoted games' feed; empty: promoted games off
  std::string networkProbe;  // answers whenever the device is online; empty: never online
  std::string caFile;        // certificates to trust instead of the system's; empty: the system's

  static std::array<std::string, kLevelCount> defaultVideoIds();
};

struct SettingsProblem {
  int line = 0;  // 1 for the first line
  std::string message;
};

// Far more than twenty video ids and five addresses need; a bigger file is not read at all.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;
// A file of bad lines reports its first ones, then how many more there were.
constexpr std::size_t kShownSettingsProblems = 20;

// Reads `key = value` lines over `settings`. Blank lines and lines starting with '#' are skipped.
// Unknown keys, malformed lines and bad values are reported and leave the value as it was.
std::vector<SettingsProblem> parseSettings(std::string_view text, Settings& settings);
// The lines, each ending in a line break, that report `problems` of the settings file `source`:
// the first kShownSettingsProblems, then one with how many more were found.
std::string settingsReport(std::string_view source, const std::vector<SettingsProblem>& problems);

// `text` in double quotes for a message: every byte outside printable ASCII, and the quote and
// the backslash, written \xNN; cut after `longest` bytes, with "..." after the quotes.
std::string quotedText(std::string_view text, std::size_t longest);

// An http or https address with a host, in valid UTF-8, with no spaces and no control characters
// (C1 included) and no backslash, at most 2048 bytes: the only kind of address the game ever hands
// to the browser or the network.
bool isWebAddress(std::string_view address);
