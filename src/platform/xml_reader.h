// Reading the promoted games' feed: a real XML parser behind the one question the game asks.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class XmlReader {
 public:
  virtual ~XmlReader() = default;
  // The text of each child element of the document's root by element name, trimmed (the first
  // of a name wins); nothing if `document` is not well-formed XML.
  virtual std::optional<std::map<std::string, std::string>> rootChildren(
      std::string_view document) = 0;
};

// An element's text as rootChildren gives it: a feed written by hand puts its addresses on lines
// of their own.
inline std::string_view trimmedText(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace platform
