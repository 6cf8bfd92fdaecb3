#include "app/web/web_xml.h"

#include <emscripten.h>

namespace {

using Children = std::map<std::string, std::string>;

}  // namespace

// clang-format off
// A document that is not well-formed comes back with a parsererror element in the page's own
// namespace (Chromium's and WebKit's) or Gecko's. An element's text is its first piece of text
// that is not all blanks, or its first CDATA section, as the native reader has it.
EM_JS(int, rl_read_xml, (const char* text, int length, Children* into), {
  var doc = new DOMParser().parseFromString(UTF8ToString(text, length), "application/xml");
  var broken = ["http://www.w3.org/1999/xhtml", "http://www.mozilla.org/newlayout/xml/parsererror.xml"];
  if (broken.some(function(ns) { return doc.getElementsByTagNameNS(ns, "parsererror").length; }))
    return 0;
  // A DTD is refused, as the native reader refuses it: the two would expand it differently.
  var root = doc.documentElement;
  if (!root || doc.doctype) return 0;
  var c = function(s) {
    var size = lengthBytesUTF8(s) + 1, p = _malloc(size);
    stringToUTF8(s, p, size);
    return p;
  };
  var blanks = String.fromCharCode(32, 9, 10, 13);
  var blank = function(text) {
    return Array.from(text).every(function(letter) { return blanks.indexOf(letter) >= 0; });
  };
  Array.from(root.children).forEach(function(child) {
    var piece = Array.from(child.childNodes).find(function(node) {
      return node.nodeType === Node.CDATA_SECTION_NODE ||
             (node.nodeType === Node.TEXT_NODE && !blank(node.data));
    });
    var name = c(child.nodeName), value = c(piece ? piece.data : "");
    Module._rl_xml_child(into, name, value);
    _free(name);
    _free(value);
  });
  return 1;
});
// clang-format on

extern "C" {

// The first of a name wins.
EMSCRIPTEN_KEEPALIVE void rl_xml_child(Children* into, const char* name, const char* value) {
  into->emplace(name, platform::trimmedText(value));
}

}  // extern "C"

namespace web {

std::optional<Children> WebXmlReader::rootChildren(std::string_view document) {
  // The page's strings end at the first zero byte, which no well-formed document holds.
  if (document.find('\0') != std::string_view::npos) return std::nullopt;
  Children children;
  if (!rl_read_xml(document.data(), static_cast<int>(document.size()), &children))
    return std::nullopt;
  return children;
}

}  // namespace web
