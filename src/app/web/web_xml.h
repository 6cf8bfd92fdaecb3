// The XML reader of the browser build: the browser's own parser (DOMParser), behind the same
// question and with the same answers as the native reader. It loads nothing a document names.
#pragma once

#include "platform/xml_reader.h"

namespace web {

class WebXmlReader : public platform::XmlReader {
 public:
  std::optional<std::map<std::string, std::string>> rootChildren(
      std::string_view document) override;
};

}  // namespace web
