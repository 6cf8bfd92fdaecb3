#include "app/native/feed_xml.h"

#include <pugixml.hpp>

std::optional<std::map<std::string, std::string>> FeedXmlReader::rootChildren(
    std::string_view document) {
  // Read as a fragment so that what lies outside the root is kept and can be refused: read as a
  // document, pugixml drops text there and takes a second root without a word.
  pugi::xml_document parsed;
  if (!parsed.load_buffer(document.data(), document.size(),
                          pugi::parse_default | pugi::parse_fragment)) {
    return std::nullopt;
  }
  pugi::xml_node root;
  for (const pugi::xml_node node : parsed.children()) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return std::nullopt;
    if (node.type() != pugi::node_element) continue;
    if (root) return std::nullopt;
    root = node;
  }
  if (!root) return std::nullopt;
  std::map<std::string, std::string> children;
  for (const pugi::xml_node child : root.children()) {
    if (child.type() == pugi::node_element)
      children.emplace(child.name(), platform::trimmedText(child.text().get()));
  }
  return children;
}
