// The XML reader of the builds with a file system, on pugixml. pugixml neither fetches nor
// expands anything a document's DTD names, so a feed can say nothing but its own text.
#pragma once

#include "platform/xml_reader.h"

class FeedXmlReader : public platform::XmlReader {
 public:
  std::optional<std::map<std::string, std::string>> rootChildren(
      std::string_view document) override;
};
