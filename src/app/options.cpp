#include "app/options.h"

#include <charconv>
#include <string_view>

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return std::nullopt;
      }
      return std::string_view(argv[++i]);
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--save-dir") {
      auto dir = value();
      if (!dir) return std::nullopt;
      options.saveDir = *dir;
    } else if (arg == "--seed") {
      auto text = value();
      if (!text) return std::nullopt;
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
  return options;
}
