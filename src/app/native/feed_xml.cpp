#include "app/native/feed_xml.h"

#include <pugixml.hpp>

std::optional<std::map<std::string, std::string>> FeedXmlReader::rootChildren(
    std::string_view document) {
  pugi::xml_document parsed;
  if (!parsed.load_buffer(document.data(), document.size())) return std::nullopt;
  const pugi::xml_node root = parsed.document_element();
  if (!root) return std::nullopt;
  std::map<std::string, std::string> children;
  for (const pugi::xml_node child : root.children()) {
    if (child.type() == pugi::node_element)
      children.emplace(child.name(), platform::trimmedText(child.text().get()));
  }
  return children;
}
