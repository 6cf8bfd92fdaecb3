#include "app/native/feed_xml.h"

#include <pugixml.hpp>

namespace {

// A feed written by hand puts its addresses on lines of their own.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::optional<std::map<std::string, std::string>> FeedXmlReader::rootChildren(
    std::string_view document) {
  pugi::xml_document parsed;
  if (!parsed.load_buffer(document.data(), document.size())) return std::nullopt;
  const pugi::xml_node root = parsed.document_element();
  if (!root) return std::nullopt;
  std::map<std::string, std::string> children;
  for (const pugi::xml_node child : root.children()) {
    if (child.type() == pugi::node_element)
      children.emplace(child.name(), trimmed(child.text().get()));
  }
  return children;
}
