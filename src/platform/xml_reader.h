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

}  // namespace platform
