/*
 * Checks how promoted games get from a feed onto the screen. Showing a screen sends a probe; a
 * good answer starts the feed's load, the pictures it names are loaded next, and each one that
 * arrives is placed in its area, where a touch opens the matching link. The PromoMonitor tests use
 * a network that only records requests, so they decide when an answer comes. The PromoOverHttps
 * tests go through curl to a local server and compare printed events and complaints.
 */
#include "progress/promoted_games.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <utility>

#include "app/native/curl_network.h"
#include "app/native/feed_xml.h"
#include "progress/settings.h"
#include "support/local_https.h"
#include "support/picture_files.h"
#include "support/test_game.h"

namespace {

// The settings are shared as const, so they are built afresh and replaced whole, not edited within
// the content. Whatever is not set here keeps the default of Settings.
Content promoContent(std::string feed, std::string probe, std::string caFile = {}) {
  Content content = gameContent();
  Settings settings;
  settings.promoFeed = std::move(feed);
  settings.networkProbe = std::move(probe);
  settings.caFile = std::move(caFile);
  content.settings = std::make_shared<const Settings>(std::move(settings));
  return content;
}

// --- the monitor and the showings, on a network the test answers for ---

class ScriptedNetwork : public platform::Network {
 public:
  // A request is only noted, with its kind before the address. Nothing answers it until a test
  // queues a report, so it stays in flight as long as the test likes.
  void probe(platform::RequestId id, std::string_view address) override {
    asked.emplace_back(id, "probe " + std::string(address));
  }
  void loadText(platform::RequestId id, std::string_view address) override {
    asked.emplace_back(id, "text " + std::string(address));
  }
  void loadPicture(platform::RequestId id, std::string_view address) override {
    asked.emplace_back(id, "picture " + std::string(address));
  }
  // Cancelling leaves the queue of reports alone, so a test can still answer a cancelled request
  // and see whether the game ignores it.
  void cancel(platform::RequestId id) override { cancelled.push_back(id); }
  // The exchange empties the queue as it hands it over, so each report is delivered once.
  std::vector<platform::NetworkReport> takeReports() override { return std::exchange(reports, {}); }

  std::vector<std::pair<platform::RequestId, std::string>> asked;
  std::vector<platform::RequestId> cancelled;
  std::vector<platform::NetworkReport> reports;
};

class PromoMonitor : public testing::Test {
 protected:
  // The network and the reader stand before the game, which is given both: members are built in
  // this order and destroyed in reverse.
  ScriptedNetwork network;
  FeedXmlReader xml;
  // The game starts on the main menu, whose monitor asks at once.
  TestGame game{promoContent("https://feed.test/promo.xml", "http://probe.test/"), network, xml};

  // Queues one report and has the game take it at once. The result is what the game printed, so an
  // empty string means the answer had no visible effect.
  std::string answer(platform::RequestId id, bool ok) {
    network.reports.push_back({.id = id, .ok = ok});
    return game.takeNetworkReports();
  }
};

TEST_F(PromoMonitor, AsksAtOnceThenEveryFiveSecondsUntilItsScreenIsLeft) {
  ASSERT_EQ(network.asked.size(), 1u);
  EXPECT_EQ(network.asked[0].second, "probe http://probe.test/");
  EXPECT_EQ(answer(network.asked[0].first, false), "");
  // Stopping one millisecond short and then waiting one more pins the interval from both sides.
  game.run("wait " + std::to_string(kProbeIntervalMs - 1));
  EXPECT_EQ(network.asked.size(), 1u);
  game.run("wait 1");
  ASSERT_EQ(network.asked.size(), 2u);
  EXPECT_EQ(network.asked[1].second, "probe http://probe.test/");

  // Leaving drops the probe in flight, and nobody asks again.
  game.run("tap play_btn");
  // The first probe is not in the list, because it was answered before the screen was left.
  EXPECT_EQ(network.cancelled, std::vector<platform::RequestId>{network.asked[1].first});
  game.run("wait 60000");
  EXPECT_EQ(network.asked.size(), 2u);
  // On the screen that asked, a success would have started the feed's load; here it must print
  // nothing.
  EXPECT_EQ(answer(network.asked[1].first, true), "");
}

TEST_F(PromoMonitor, OnlyTheShowingThatAskedHearsTheAnswer) {
  const platform::RequestId first = network.asked.at(0).first;
  game.run("tap options_btn\ntap backmm_btn");
  // One probe for each showing of the main menu, and none from the options screen in between.
  ASSERT_EQ(network.asked.size(), 2u);
  // Back on the same screen, the first showing's monitor answering changes nothing.
  EXPECT_EQ(answer(first, true), "");
  // The area cannot be touched until a probe of this showing has succeeded.
  EXPECT_EQ(game.run("down endGame1"), "error: endGame1 is not shown\n");
  EXPECT_EQ(answer(network.asked[1].first, true), "load https://feed.test/promo.xml\n");
  EXPECT_EQ(game.run("down endGame1"), "");  // bound, no feed read yet: nothing to open
}

// A ca_file that cannot give certificates is said at start, whatever is wrong with it.
TEST(PromoCaFile, OneThatIsNoReadableFileIsReportedAtStart) {
  const std::filesystem::path dir = testing::TempDir();
  // The two paths fail differently: one exists but is a directory, the other names a file that is
  // not there.
  for (const std::filesystem::path& caFile : {dir, dir / "missing.pem"}) {
    std::ostringstream log;
    // Constructing the network is enough to produce the message; no request is made.
    CurlNetwork network(caFile.string(), log);
    EXPECT_EQ(log.str(), "roomlock: cannot read the certificates of ca_file \"" + caFile.string() +
                             "\"; no https address will be trusted\n");
  }
}

bool libcurlLoaded() {
  // With RTLD_NOLOAD dlopen finds the library only if it is already in the process, so asking does
  // not load it and spoil the answer.
  return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

// The built-in settings ask nothing of the network, and then its stack is never loaded.
TEST(PromoLibcurl, IsLoadedByTheFirstRequestAlone) {
  // The library's presence belongs to the whole process, so after another test's request the
  // checks below would say nothing about this one.
  if (libcurlLoaded()) GTEST_SKIP() << "an earlier test of this process has loaded libcurl";
  CurlNetwork network({}, std::cerr);
  FeedXmlReader xml;
  TestGame game(gameContent(), network, xml, &network);
  EXPECT_EQ(game.run("goto more\nwait 10000\nnetwait\ngoto mm\nnetwait"), "scene 8\nscene 5\n");
  EXPECT_FALSE(libcurlLoaded());

  // Nothing listens on the port, so the probe fails; even so it has to go through libcurl, and the
  // failure must arrive as a report with ok false.
  network.probe(1, "http://127.0.0.1:" + std::to_string(closedPort()) + "/");
  network.waitForReport(std::chrono::seconds(10));
  EXPECT_TRUE(libcurlLoaded());
  const auto reports = network.takeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].ok);
}

// --- the whole way, over a real HTTPS server on 127.0.0.1 ---

constexpr const char* kFeed =
    "<?xml version=\"1.0\"?>\n<promo>\n"
    "  <mang1_img>\n    {one.png}\n  </mang1_img>\n"
    "  <mang1_link_and>https://games.test/one</mang1_link_and>\n"
    "  <mang2_img>{two.jpg}</mang2_img>\n"
    "  <mang2_link_and>https://games.test/two</mang2_link_and>\n"
    "  <other>ignored</other>\n</promo>\n";

// Pictures may arrive in either order, so outputs are compared as sorted lines. Missing, extra and
// repeated lines still show up; only the order is given up.
std::vector<std::string> sortedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// What the first reports that print anything print: the probe's answer starting the feed's load,
// while the feed itself is still on its way.
std::string firstEvents(CurlNetwork& network, TestGame& game) {
  std::string printed;
  // At most 100 waits of 100 ms, about ten seconds. If nothing is printed by then the result is
  // empty, and the caller's ASSERT_EQ stops the test.
  for (int tries = 0; tries < 100 && printed.empty(); ++tries) {
    network.waitForReport(std::chrono::milliseconds(100));
    printed = game.takeNetworkReports();
  }
  return printed;
}

// One server serves the whole suite, with its files written before the first test. Each test
// builds its own network and game, so only the server is shared.
class PromoOverHttps : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Must come first: feed() asks the server for its addresses.
    server = new LocalHttps;
    server->write("one.png", pictureFile(PictureFormat::kPng, 40, 30));
    server->write("two.jpg", pictureFile(PictureFormat::kJpeg, 64, 48));
    // 4 * 1024 * 1024 + 1 is 4194305 bytes, one more than the limit named in the expected
    // complaint.
    server->write("huge.png", std::string(4 * 1024 * 1024 + 1, 'x'));
    // Cut short, so the file begins as a real picture and breaks off before its end.
    server->write("broken.png", pictureFile(PictureFormat::kPng, 40, 30).substr(0, 60));
    server->write("broken.jpg", pictureFile(PictureFormat::kJpeg, 64, 48).substr(0, 300));
    server->write("broken.xml", feed("<promo><mang1_img>{broken.png}</mang1_img>"
                                     "<mang2_img>{broken.jpg}</mang2_img></promo>"));
    server->write("feed.xml", feed(kFeed));
    server->write("partial.xml", feed("<promo><mang2_img>{two.jpg}</mang2_img>"
                                      "<mang2_link_and>https://games.test/two</mang2_link_and>"
                                      "</promo>"));
    // The closing promo tag is left out. The picture element before it is complete, yet nothing
    // may be loaded from such a feed.
    server->write("malformed.xml", feed("<promo><mang1_img>{one.png}</mang1_img>"));
    // Only the first picture's address is usable. The character reference &#10; becomes a line
    // feed once the XML is read, which the complaint prints as \x0A.
    server->write("links.xml",
                  feed("<promo><mang1_img>{one.png}</mang1_img>"
                       "<mang1_link_and>javascript:alert(1)</mang1_link_and>"
                       "<mang2_img>file:///etc/passwd</mang2_img>"
                       "<mang2_link_and>https://games.test/a&#10;b</mang2_link_and></promo>"));
    // The dashes alone are 65536 bytes; with 11 characters on either side the file has 65558, over
    // the feed's limit.
    server->write("big.xml", "<promo><!--" + std::string(64 * 1024, '-') + "--></promo>");
    server->write("big-picture.xml", feed("<promo><mang1_img>{huge.png}</mang1_img></promo>"));
  }
  static void TearDownTestSuite() { delete server; }

  // `text` with each {file} turned into that file's address on the server.
  static std::string feed(std::string text) {
    // Replaces the first pair of braces on each pass until none is left, so each { needs its } and
    // an address must not contain one. For "{one.png}" open is 0 and close is 8: nine characters
    // are replaced, and the seven between the braces are the file name.
    for (std::size_t open; (open = text.find('{')) != std::string::npos;) {
      const std::size_t close = text.find('}', open);
      text.replace(open, close - open + 1, server->url(text.substr(open + 1, close - open - 1)));
    }
    return text;
  }

  // Keeps the network, the reader and the game together, declared in the order in which the game
  // needs them. The same CA file goes to the network and into the settings.
  struct Game {
    Game(const std::string& feedPath, const std::string& caFile, NetworkLimits limits = {})
        : network(caFile, std::cerr, limits),
          game(promoContent(server->url(feedPath), server->plainUrl(""), caFile), network, xml,
               &network) {}
    CurlNetwork network;
    FeedXmlReader xml;
    TestGame game;
  };

  static LocalHttps* server;
};

LocalHttps* PromoOverHttps::server = nullptr;

TEST_F(PromoOverHttps, TheFeedPlacesBothPicturesAndEachOpensItsPage) {
  Game g("feed.xml", server->caFile());
  TestGame& game = g.game;
  // Lets the main menu finish its own probe and loads first, so that their lines do not mix with
  // those of the next screen.
  game.run("netwait");  // the main menu the game started on
  EXPECT_EQ(
      sortedLines(game.run("goto more\nnetwait")),
      sortedLines("scene 8\nload " + server->url("feed.xml") + "\nload " + server->url("one.png") +
                  "\nload " + server->url("two.jpg") + "\npicture endGame1 " +
                  server->url("one.png") + "\npicture endGame2 " + server->url("two.jpg") + "\n"));
  const DisplayObject* second = game.stage().object("endGame2");
  // An ASSERT, because the picture's size is read through these pointers below.
  ASSERT_TRUE(second && second->picture);
  EXPECT_FALSE(game.stage().object("nogames_txt")->visible);
  EXPECT_EQ(std::pair(second->picture->width, second->picture->height), std::pair(64, 48));
  EXPECT_EQ(game.run("down endGame1\ndown endGame2"),
            "open https://games.test/one\nopen https://games.test/two\n");

  // The main menu places only the first game, so two.jpg is not loaded although the feed names it.
  // With one picture the order is fixed and the text is compared unsorted.
  EXPECT_EQ(game.run("goto mm\nnetwait"), "scene 5\nload " + server->url("feed.xml") + "\nload " +
                                              server->url("one.png") + "\npicture endGame1 " +
                                              server->url("one.png") + "\n");
  EXPECT_EQ(game.run("down endGame1"), "open https://games.test/one\n");
}

TEST_F(PromoOverHttps, LeavingBeforeTheFeedArrivesPlacesNothing) {
  Game g("feed.xml", server->caFile());
  TestGame& game = g.game;
  // Only the probe has been answered: the feed is on its way.
  const std::string started = firstEvents(g.network, game);
  ASSERT_EQ(started, "load " + server->url("feed.xml") + "\n");
  // The netwait gives anything still under way the chance to print; only the click and the scene
  // may appear.
  EXPECT_EQ(game.run("tap play_btn\nnetwait"), "sound sndBtn\nscene 9\n");
  EXPECT_EQ(game.stage().object("endGame1"), nullptr);

  // Coming back tests the network again and reads the feed anew.
  EXPECT_EQ(game.run("tap backmm_btn\nnetwait"),
            "sound sndBtn\nscene 5\nload " + server->url("feed.xml") + "\nload " +
                server->url("one.png") + "\npicture endGame1 " + server->url("one.png") + "\n");
}

TEST_F(PromoOverHttps, WhatCannotBeReadOrOpenedLeavesItsAreaEmpty) {
  // The loads and placed columns are turned into full addresses below. As all printed lines are
  // compared, an empty list means that no such line may appear.
  struct Case {
    const char* name;
    const char* feed;
    bool trusted;                         // the client trusts the server's CA
    std::vector<const char*> loads;       // after the feed, in any order
    std::vector<const char*> placed;      // picture areas
    const char* opened;                   // by touching both areas
    std::vector<const char*> complaints;  // on standard error
  };
  const Case cases[] = {
      {"404", "missing.xml", true, {}, {}, "", {"the server answered 404"}},
      {"malformed", "malformed.xml", true, {}, {}, "", {"not well-formed XML"}},
      {"missing elements",
       "partial.xml",
       true,
       {"two.jpg"},
       {"endGame2 two.jpg"},
       "open https://games.test/two\n",
       {}},
      {"feed over the limit", "big.xml", true, {}, {}, "", {"larger than 65536 bytes"}},
      {"picture over the limit",
       "big-picture.xml",
       true,
       {"huge.png"},
       {},
       "",
       {"larger than 4194304 bytes"}},
      {"wrong certificate", "feed.xml", false, {}, {}, "", {"SSL certificate problem"}},
      // Decoded on the network thread: nothing of the decoders' own is printed, or left behind.
      {"damaged pictures",
       "broken.xml",
       true,
       {"broken.png", "broken.jpg"},
       {},
       "",
       {"broken.png\": damaged picture", "broken.jpg\": damaged picture"}},
      {"addresses not opened",
       "links.xml",
       true,
       {"one.png"},
       {"endGame1 one.png"},
       "",
       {"not loading \"file:///etc/passwd\"", "not opening \"javascript:alert(1)\"",
        "not opening \"https://games.test/a\\x0Ab\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With otherCaFile the client cannot verify the server's certificate, so the same feed.xml
    // that loads elsewhere fails here.
    Game g(c.feed, c.trusted ? server->caFile() : server->otherCaFile());
    TestGame& game = g.game;
    // Starts before the first netwait, so the main menu's complaints are captured as well. The
    // same message may therefore occur twice, and the test looks for it without counting.
    testing::internal::CaptureStderr();
    game.run("netwait");
    // The load line is printed when the load starts, so it is expected even where the feed never
    // arrives.
    std::string expected = "scene 8\nload " + server->url(c.feed) + "\n";
    for (const char* load : c.loads)
      expected += "load " + server->url(load) + "\n";
    for (const std::string placed : c.placed) {
      // "endGame2 two.jpg" splits at the space: the area's name keeps the space, and the file name
      // becomes its address.
      const std::size_t space = placed.find(' ');
      expected +=
          "picture " + placed.substr(0, space + 1) + server->url(placed.substr(space + 1)) + "\n";
    }
    EXPECT_EQ(sortedLines(game.run("goto more\nnetwait")), sortedLines(expected));
    // The probe has succeeded, so touching an empty area is no error and prints nothing; only
    // links that really open leave a line.
    EXPECT_EQ(game.run("down endGame1\ndown endGame2"), c.opened);
    const std::string complaints = testing::internal::GetCapturedStderr();
    for (const char* complaint : c.complaints)
      EXPECT_NE(complaints.find(complaint), std::string::npos) << complaint << " in " << complaints;
    // Every line is one of the game's own; no library speaks for itself.
    std::istringstream lines(complaints);
    for (std::string line; std::getline(lines, line);)
      EXPECT_TRUE(line.starts_with("roomlock: ")) << line;
    // The menus go on as ever.
    EXPECT_EQ(game.run("tap backmm2_btn"), "sound sndBtn\nscene 6\n");
  }
}

TEST_F(PromoOverHttps, WithoutNetworkTheAreasStayEmptyAndTheMenusWork) {
  CurlNetwork network(server->caFile(), std::cerr);
  FeedXmlReader xml;
  // Only the probe's address is dead. The feed could be loaded, so the missing load line shows
  // that nothing is fetched without a good probe.
  const std::string nowhere = "http://127.0.0.1:" + std::to_string(closedPort()) + "/";
  TestGame game(promoContent(server->url("feed.xml"), nowhere, server->caFile()), network, xml,
                &network);
  EXPECT_EQ(game.run("netwait\ngoto more\nnetwait\nwait 5000\nnetwait"), "scene 8\n");
  // Unlike an area whose feed failed, one whose probe never succeeded is not shown at all.
  EXPECT_EQ(game.run("down endGame1"), "error: endGame1 is not shown\n");
  EXPECT_TRUE(game.stage().object("nogames_txt")->visible);
  EXPECT_EQ(game.run("tap backmm2_btn\ntap backmm_btn\ntap play_btn"),
            "sound sndBtn\nscene 6\nsound sndBtn\nscene 5\nsound sndBtn\nscene 9\n");
}

TEST_F(PromoOverHttps, ASilentServerNeverHoldsUpATap) {
  using std::chrono::steady_clock;
  SilentServer silent;
  // The probe goes to the working server and the feed to the silent one, so the load does start
  // and is then left hanging.
  const std::string feed = "https://127.0.0.1:" + std::to_string(silent.port()) + "/feed.xml";
  // The shorter limit lets the netwait below end after about two seconds.
  CurlNetwork network(server->caFile(), std::cerr, {.loadMs = 2000});
  FeedXmlReader xml;
  TestGame game(promoContent(feed, server->plainUrl(""), server->caFile()), network, xml, &network);
  const std::string started = firstEvents(network, game);
  ASSERT_EQ(started, "load " + feed + "\n");
  const auto before = steady_clock::now();
  EXPECT_EQ(game.run("tap options_btn"), "sound sndBtn\nscene 6\n");
  // 500 ms is well below the 2000 ms limit, so a tap that waited for the load to finish would be
  // noticed.
  EXPECT_LT(steady_clock::now() - before, std::chrono::milliseconds(500));

  // Left waiting, the load ends at its time-out and the area stays empty.
  testing::internal::CaptureStderr();
  // Showing the menu again starts a second load, which this time is left to run out.
  EXPECT_EQ(game.run("goto mm\nnetwait"), "scene 5\nload " + feed + "\n");
  const std::string complaints = testing::internal::GetCapturedStderr();
  EXPECT_NE(complaints.find("cannot load \"" + feed + "\""), std::string::npos) << complaints;
  // The good probe has made the area available, so the object exists and only its picture is
  // missing.
  EXPECT_FALSE(game.stage().object("endGame1")->picture);
}

}  // namespace
