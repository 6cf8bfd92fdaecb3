#include "app/native/feed_xml.h"

#include <gtest/gtest.h>

namespace {

using Children = std::map<std::string, std::string>;

TEST(FeedXml, ReadsTheTextOfTheRootsChildren) {
  struct Case {
    const char* document;
    std::optional<Children> children;
  };
  const Case cases[] = {
      {"<?xml version=\"1.0\"?>\n<promo>\n  <a>\n    https://x.test/a\n  </a>\n"
       "  <b><![CDATA[https://x.test/b?q=1&r=2]]></b>\n</promo>",
       Children{{"a", "https://x.test/a"}, {"b", "https://x.test/b?q=1&r=2"}}},
      // The first of a name counts; what lies deeper is no child of the root.
      {"<p><a>first</a><a>second</a><c><d>deep</d></c></p>", Children{{"a", "first"}, {"c", ""}}},
      // An entity the document declares for itself is not expanded, nor one from outside read.
      {"<!DOCTYPE p [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><p><a>&x;</a></p>",
       Children{{"a", "&x;"}}},
      {"<p><a>unclosed</p>", std::nullopt},
      // Outside the root only the prolog's kind of thing may stand: no text, no second root.
      {"<p><a>x</a></p>\n<!-- served -->\n", Children{{"a", "x"}}},
      {"<p><a>x</a></p>\nWarning: something went wrong", std::nullopt},
      {"<p><a>one</a></p><p><a>two</a></p>", std::nullopt},
      {"", std::nullopt},
      {"just text", std::nullopt},
  };
  FeedXmlReader reader;
  for (const Case& c : cases)
    EXPECT_EQ(reader.rootChildren(c.document), c.children) << c.document;
}

}  // namespace
