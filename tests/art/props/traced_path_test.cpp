/*
 * Compares the canvas calls made for a path text with an expected line of words. A path text goes
 * through tracePath, or a list of layers through drawLayers, into a PathLog, which appends one
 * word per logged call in order. The log is never emptied, so each drawing that is compared needs
 * a fresh one.
 */
#include "art/props/traced_path.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace art {
namespace {

// Writes down the path calls a picture makes, one word each, and nothing else.
class PathLog : public Canvas {
 public:
  std::ostringstream out;
  void moveTo(double x, double y) override { out << "M" << x << "," << y << " "; }
  void lineTo(double x, double y) override { out << "L" << x << "," << y << " "; }
  void curveTo(double x1, double y1, double x2, double y2, double x, double y) override {
    out << "C" << x1 << "," << y1 << "," << x2 << "," << y2 << "," << x << "," << y << " ";
  }
  // An arc leaves no word, so the comparisons below would not notice one.
  void arc(double, double, double, double, double) override {}
  void closePath() override { out << "Z "; }
  using Canvas::fill;
  using Canvas::fillAndStroke;
  using Canvas::stroke;
  void fill(const Paint&) override { out << "fill "; }
  void stroke(const Paint&, double width) override { out << "stroke " << width << " "; }
  // One word for the joint call tells it apart from a fill followed by a stroke; paints are not
  // logged, so a wrong colour would go unnoticed.
  void fillAndStroke(const Paint&, const Paint&, double width) override {
    out << "both " << width << " ";
  }
  void clip() override {}
  void save() override {}
  void restore() override {}
  void translate(double, double) override {}
  void scale(double, double) override {}
  void rotate(double) override {}
  void transform(double, double, double, double, double, double) override {}
  void fade(double) override {}
  void text(std::string_view, const Rect&, const TextStyle&) override {}
  void image(const Image&, const Rect&) override {}
  void cached(std::uint64_t, const Rect&, Ground, const std::function<void(Canvas&)>&) override {}
  bool keep(std::uint64_t, const Rect&, Ground, Missing,
            const std::function<void(Canvas&)>&) override {
    return false;
  }
};

// What a path text draws, and where a bad one stops: all it read before stays drawn.
TEST(TracedPath, ReadsCommandsAndStopsAtTheFirstItCannotRead) {
  // Each logged call ends in a space, hence the trailing one in the expected text. In "M1 2 L3"
  // the line lacks its y, so no lineTo is expected at all, only "M1,2 ".
  const struct {
    const char* d;
    const char* calls;
  } cases[] = {
      {"M1 2 L3 4 Z", "M1,2 L3,4 Z "},
      {"M-1.5,2.25 C0 0.5 1 1 2 2", "M-1.5,2.25 C0,0.5,1,1,2,2 "},
      {"  M10 20   M30 40 ", "M10,20 M30,40 "},
      {"M1 2 X L3 4", "M1,2 "},
      {"M1 2 L3", "M1,2 "},
      {"M1 2 Lx 4", "M1,2 "},
      {"", ""},
  };
  for (const auto& c : cases) {
    PathLog log;
    tracePath(log, c.d);
    EXPECT_EQ(log.out.str(), c.calls) << c.d;
  }
}

TEST(TracedPath, LayersFillStrokeOrBothAsTheyAreGiven) {
  // The second layer's fill is rgb(0, 0), and only its stroke is expected.
  constexpr Layer layers[] = {
      {"M0 0 L1 1", rgb(0xFF0000)},
      {"M0 0 L1 1", rgb(0, 0), rgb(0x000000), 2},
      {"M0 0 L1 1 Z", rgb(0xFF0000), rgb(0x000000), 2},
  };
  PathLog log;
  drawLayers(log, layers);
  EXPECT_EQ(log.out.str(), "M0,0 L1,1 fill M0,0 L1,1 stroke 2 M0,0 L1,1 Z both 2 ");
  // A pen scales the outlines only.
  PathLog fine;
  // The width 2 times 0.25 gives the 0.5 expected, while the points stay at 0,0 and 1,1.
  drawLayers(fine, layers, 0.25);
  EXPECT_EQ(fine.out.str(), "M0,0 L1,1 fill M0,0 L1,1 stroke 0.5 M0,0 L1,1 Z both 0.5 ");
}

}  // namespace
}  // namespace art
