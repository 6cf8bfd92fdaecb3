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
      // References as XML has them without a DTD; CDATA is taken as it stands.
      {"<p><a>&amp;&lt;&gt;&quot;&apos;&#65;&#x42;&#x1F600;</a><b><![CDATA[&amp;]]></b></p>",
       Children{{"a", "&<>\"'AB\xF0\x9F\x98\x80"}, {"b", "&amp;"}}},
      // What a browser's parser refuses is refused here too, so both builds read one feed alike:
      // a DTD (whatever entities it declares), an undeclared entity, a bare '&', a character
      // number or a control character XML does not allow, a repeated attribute, '<' in one.
      {"<!DOCTYPE p [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><p><a>&x;</a></p>", std::nullopt},
      {"<!DOCTYPE p><p><a>x</a></p>", std::nullopt},
      {"<p><a>&nbsp;</a></p>", std::nullopt},
      {"<p><a>fish & chips</a></p>", std::nullopt},
      {"<p><a>&#0;</a></p>", std::nullopt},
      {"<p><a>&#xD800;</a></p>", std::nullopt},
      {"<p><a>&#x;</a></p>", std::nullopt},
      {"<p><a>bell\x07</a></p>", std::nullopt},
      {"<p><a x=\"1\" x=\"2\">v</a></p>", std::nullopt},
      {"<p><c><d y=\"a&b\"/></c></p>", std::nullopt},
      {"<p><a x=\"<\">v</a></p>", std::nullopt},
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
