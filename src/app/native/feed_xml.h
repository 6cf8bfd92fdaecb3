// The XML reader of the builds with a file system, on pugixml. It refuses what a browser's parser
// refuses and pugixml would take (a DTD, undeclared entities, repeated attributes, characters XML
// does not allow), so the native and the browser build read one feed alike.
#pragma once

#include "platform/xml_reader.h"

class FeedXmlReader : public platform::XmlReader {
 public:
  std::optional<std::map<std::string, std::string>> rootChildren(
      std::string_view document) override;
};
