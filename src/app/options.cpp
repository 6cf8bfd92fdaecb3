/*
 * Walks the arguments once from left to right, filling an Options that starts at its defaults, so
 * the last of a repeated option wins. The first bad argument ends the walk with `error` set, and
 * the half-filled Options is dropped. A rule that joins two options waits until the walk is over,
 * so their order on the command line does not matter.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>

namespace {

// "WxH", both whole numbers from 1 to 16384.
bool parseSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto whole = [](std::string_view part, int& out) {
    auto [end, failure] = std::from_chars(part.data(), part.data() + part.size(), out);
    // The whole part must be used up: "1280x720" splits into 1280 and 720, while in "1x2x3" the
    // second number stops at the next x and is refused. A minus sign parses but fails the range.
    return failure == std::errc{} && end == part.data() + part.size() && out >= 1 && out <= 16384;
  };
  return whole(text.substr(0, x), width) && whole(text.substr(x + 1), height);
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Steps `i` onto the value, so the loop does not read it again as an option.
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return std::nullopt;
      }
      return std::string_view(argv[++i]);
    };
    // A file or directory name, never empty: "" would quietly mean the default, or here.
    auto path = [&](const char* what, std::string& into) {
      auto name = value();
      // A missing value has already set its own message in value(); only an empty one is reported
      // here.
      if (name && name->empty()) error = std::string(arg) + " needs " + what;
      if (!name || name->empty()) return false;
      into = *name;
      return true;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--save-dir") {
      if (!path("a directory", options.saveDir)) return std::nullopt;
    } else if (arg == "--settings") {
      if (!path("a file", options.settingsFile)) return std::nullopt;
    } else if (arg == "--all-levels-open") {
      options.allLevelsOpen = true;
    } else if (arg == "--export-sounds") {
      if (!path("a directory", options.exportSounds)) return std::nullopt;
    } else if (arg == "--render") {
      if (!path("a directory", options.renderDir)) return std::nullopt;
    } else if (arg == "--window") {
      auto size = value();
      if (!size) return std::nullopt;
      if (!parseSize(*size, options.windowWidth, options.windowHeight)) {
        error = "--window needs a size like 1280x720, not " + std::string(*size);
        return std::nullopt;
      }
    } else if (arg == "--hotspots") {
      options.hotspots = true;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--bench") {
      options.bench = true;
    } else if (arg == "--seed") {
      auto text = value();
      if (!text) return std::nullopt;
      // The seed is unsigned, so "-1" does not parse, and a number too large for it is a failure
      // too.
      auto [end, failure] =
          std::from_chars(text->data(), text->data() + text->size(), options.seed);
      if (failure != std::errc{} || end != text->data() + text->size()) {
        error = "--seed needs a whole number, not " + std::string(*text);
        return std::nullopt;
      }
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  if (options.hotspots && options.renderDir.empty()) {
    error = "--hotspots outlines what --render draws: give --render DIR too";
    return std::nullopt;
  }
  return options;
}
