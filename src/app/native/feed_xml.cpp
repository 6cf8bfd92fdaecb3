#include "app/native/feed_xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

// A character XML allows in a document.
bool xmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    out += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
  } else {
    out += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
            static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
  }
}

// `raw` text with its references replaced, or nothing where a browser's parser refuses the
// document: a reference to an entity no DTD declares (a feed has no DTD, see below), a character
// number XML does not allow, a bare '&', or a control character.
std::optional<std::string> resolved(std::string_view raw) {
  constexpr std::pair<std::string_view, char> kNamed[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  std::string out;
  for (std::size_t at = 0; at < raw.size(); ++at) {
    const auto byte = static_cast<unsigned char>(raw[at]);
    if (byte < 0x20 && !xmlChar(byte)) return std::nullopt;
    if (raw[at] != '&') {
      out += raw[at];
      continue;
    }
    const std::size_t end = raw.find(';', at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view name = raw.substr(at + 1, end - at - 1);
    at = end;
    if (name.starts_with('#')) {
      const bool hex = name.starts_with("#x");
      const std::string_view digits = name.substr(hex ? 2 : 1);
      std::uint32_t c = 0;
      const auto [stop, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), c, hex ? 16 : 10);
      if (digits.empty() || error != std::errc{} || stop != digits.data() + digits.size() ||
          !xmlChar(c))
        return std::nullopt;
      appendUtf8(out, c);
      continue;
    }
    const auto* named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                     [&](const auto& entity) { return entity.first == name; });
    if (named == std::end(kNamed)) return std::nullopt;
    out += named->second;
  }
  return out;
}

// What pugixml takes without a word and a browser's parser refuses, anywhere in the document. A
// DTD is refused whole: it is the only place entities come from, and the two builds' parsers
// treat what it declares differently (pugixml expands nothing, a browser some).
bool acceptedByBrowsers(const pugi::xml_node& node) {
  for (const pugi::xml_node child : node.children()) {
    switch (child.type()) {
      case pugi::node_doctype:
        return false;
      case pugi::node_pcdata:
        if (!resolved(child.value())) return false;
        break;
      case pugi::node_element:
        for (const pugi::xml_attribute attribute : child.attributes()) {
          const std::string_view value = attribute.value();
          if (value.find('<') != std::string_view::npos || !resolved(value)) return false;
          for (pugi::xml_attribute other = attribute.next_attribute(); other;
               other = other.next_attribute()) {
            if (std::string_view(other.name()) == attribute.name()) return false;
          }
        }
        if (!acceptedByBrowsers(child)) return false;
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace

std::optional<std::map<std::string, std::string>> FeedXmlReader::rootChildren(
    std::string_view document) {
  // Read as a fragment so that what lies outside the root is kept and can be refused: read as a
  // document, pugixml drops text there and takes a second root without a word. References are
  // left in the text, to be checked and replaced as a browser would.
  pugi::xml_document parsed;
  constexpr unsigned kOptions =
      (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_fragment | pugi::parse_doctype;
  if (!parsed.load_buffer(document.data(), document.size(), kOptions) ||
      !acceptedByBrowsers(parsed)) {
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
    if (child.type() != pugi::node_element) continue;
    const pugi::xml_node text = child.text().data();
    const std::string value =
        text.type() == pugi::node_cdata ? text.value() : *resolved(text.value());
    children.emplace(child.name(), platform::trimmedText(value));
  }
  return children;
}
