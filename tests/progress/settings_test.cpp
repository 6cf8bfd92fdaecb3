/*
 * Tests the reading of the settings text and the judging of web addresses. parseSettings fills a
 * Settings that already holds its defaults and returns the problems it met, each with a line
 * number and a message. A refused line must leave the defaults as they were, which is checked
 * against a freshly made object. isWebAddress is tested alone with addresses it must take and
 * addresses it must refuse.
 */
#include "progress/settings.h"

#include <gtest/gtest.h>

namespace {

TEST(Settings, DefaultsSendNothingOverTheNetwork) {
  const Settings settings;
  EXPECT_TRUE(settings.promoFeed.empty());
  EXPECT_TRUE(settings.networkProbe.empty());
  EXPECT_TRUE(isWebAddress(settings.storePage));
  // Index 19 is the last of the 20 ids. Prefix and id are joined with nothing in between, so the
  // prefix has to bring its own separator.
  EXPECT_TRUE(isWebAddress(settings.watchPrefix + settings.videoIds[19]));
}

TEST(Settings, ReadsEveryKey) {
  Settings settings;
  std::string ids;
  // Builds "v1, v2, ..., v20". The blank after each comma must not become part of an id, which the
  // check of the last one proves.
  for (int n = 1; n <= 20; ++n)
    ids += (n > 1 ? ", v" : "v") + std::to_string(n);
  // Puts the variations of layout into one text: a comment, an empty line, blanks around key and
  // value or none at all, a carriage return, and a last line without an end. The watch prefix
  // holds an equals sign itself, so only the first one on a line separates key from value.
  const auto problems = parseSettings(
      "# the real addresses\n"
      "store_page = https://store.test/roomlock\n"
      "  watch_prefix=http://videos.test/watch?v=  \n"
      "\n"
      "video_ids = " +
          ids +
          "\n"
          "promo_feed = https://feed.test/games.xml\r\n"
          "network_probe = http://probe.test/",
      settings);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(settings.storePage, "https://store.test/roomlock");
  EXPECT_EQ(settings.watchPrefix, "http://videos.test/watch?v=");
  EXPECT_EQ(settings.videoIds[0], "v1");
  EXPECT_EQ(settings.videoIds[19], "v20");
  EXPECT_EQ(settings.promoFeed, "https://feed.test/games.xml");
  EXPECT_EQ(settings.networkProbe, "http://probe.test/");
  // A byte-order mark from the editor does not spoil the first line.
  EXPECT_TRUE(parseSettings("\xEF\xBB\xBFpromo_feed = https://bom.test/f.xml", settings).empty());
  EXPECT_EQ(settings.promoFeed, "https://bom.test/f.xml");
  // An empty feed or probe turns the promoted games off again.
  EXPECT_TRUE(parseSettings("promo_feed =\nnetwork_probe=", settings).empty());
  EXPECT_TRUE(settings.promoFeed.empty() && settings.networkProbe.empty());
}

TEST(Settings, ReportsEachBadLineByNumberAndKeepsTheDefault) {
  struct Case {
    const char* line;
    const char* problem;
  };
  // An empty store_page is refused, whereas an empty promo_feed is accepted in the test above. The
  // last line has the right count, a to s being 19 ids and the odd one the 20th, so it fails on
  // the characters of that id.
  const Case cases[] = {
      {"colour = red", "unknown key \"colour\", ignored"},
      {"store_page https://store.test", "expected key = value"},
      {"= https://store.test", "unknown key (empty), ignored"},
      {"store_page = file:///etc/passwd", "store_page needs an http or https address"},
      {"store_page =", "store_page needs an http or https address"},
      {"watch_prefix = https://", "watch_prefix needs an http or https address"},
      {"promo_feed = javascript:alert(1)", "promo_feed needs an http or https address"},
      {"video_ids = a, b, c", "video_ids needs 20 ids separated by commas, not 3"},
      {"video_ids = a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t/../x",
       "video id \"t/../x\" may hold only letters"},
  };
  for (const Case& c : cases) {
    Settings settings;
    // The comment in front puts the bad line second: lines count from 1, and comments count too.
    const auto problems = parseSettings(std::string("# first\n") + c.line, settings);
    // The first problem is read below, so the test must stop here if there is none.
    ASSERT_EQ(problems.size(), 1u) << c.line;
    EXPECT_EQ(problems[0].line, 2) << c.line;
    EXPECT_NE(problems[0].message.find(c.problem), std::string::npos) << problems[0].message;
    const Settings defaults;
    EXPECT_EQ(settings.storePage, defaults.storePage);
    EXPECT_EQ(settings.watchPrefix, defaults.watchPrefix);
    EXPECT_EQ(settings.videoIds, defaults.videoIds);
    EXPECT_EQ(settings.promoFeed, defaults.promoFeed);
  }
}

TEST(Settings, WebAddressesAreHttpOrHttpsWithAHost) {
  // The scheme may be in capitals. The characters beyond ASCII are two, three and four bytes long,
  // and the last one, U+00A0, comes right after the refused range of C1 controls, U+0080 to
  // U+009F.
  for (const char* good : {"https://a.test", "http://a.test/x?y=1#z", "HTTPS://A.test/",
                           "https://a.test/caf\xC3\xA9", "https://a.test/\xE2\x82\xAC",
                           "https://a.test/\xF0\x9F\x98\x80", "https://a.test/\xC2\xA0"})
    EXPECT_TRUE(isWebAddress(good)) << good;
  // The scheme has to match as a whole, and a host must follow it. The literal with the CSI byte
  // is split because a hexadecimal escape takes in every hex digit after it, and would swallow the
  // 31.
  for (const char* bad :
       {"", "a.test", "ftp://a.test", "file:///etc/passwd", "https://", "https:///path",
        "https://a.test/with space", "https://a.test/\n", "javascript:alert(1)", "httpsx://a.test",
        "https://a.test/\x7F", "https://a.test\\@b.test/",
        // C1 controls: CSI (a terminal's escape) and NEL (a line break to some readers).
        "https://s.example/\xC2\x9B"
        "31m",
        "https://a.test/\xC2\x85", "https://a.test/\xC2\x80",
        // Not UTF-8: stray bytes, an overlong NUL, a surrogate, past U+10FFFF, cut short.
        "https://a.test/\xFF\xFE", "https://a.test/\xC0\x80", "https://a.test/\xE0\x80\xAF",
        "https://a.test/\xED\xA0\x80", "https://a.test/\xF4\x90\x80\x80", "https://a.test/\xE2\x82",
        "https://a.test/\x80"})
    EXPECT_FALSE(isWebAddress(bad)) << bad;
}

}  // namespace
