#include "art/props/traced_path.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

namespace art {
namespace {

// Writes down the path calls a picture makes, one word each, and nothing else.
class PathLog : public Canvas {
 public:
  std::ostringstream out;
  Paint lastFill;
  double lastWidth = 0;
  void moveTo(double x, double y) override { out << "M" << x << "," << y << " "; }
  void lineTo(double x, double y) override { out << "L" << x << "," << y << " "; }
  void curveTo(double x1, double y1, double x2, double y2, double x, double y) override {
    out << "C" << x1 << "," << y1 << "," << x2 << "," << y2 << "," << x << "," << y << " ";
  }
  void arc(double, double, double, double, double) override {}
  void closePath() override { out << "Z "; }
  void fill(const Paint&) override { out << "fill "; }
  void stroke(const Paint&, double) override { out << "stroke "; }
  void fillAndStroke(const Paint& f, const Paint&, double width) override {
    out << "both ";
    lastFill = f;
    lastWidth = width;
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
  void cached(std::uint64_t, const Rect&, const std::function<void(Canvas&)>&) override {}
};

// What a path text draws, and where a bad one stops: all it read before stays drawn.
TEST(TracedPath, ReadsCommandsAndStopsAtTheFirstItCannotRead) {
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
  constexpr Layer layers[] = {
      {"M0 0 L1 1", rgb(0xFF0000)},
      {"M0 0 L1 1", rgb(0, 0), rgb(0x000000), 2},
      {"M0 0 L1 1 Z", rgb(0xFF0000), rgb(0x000000), 2},
  };
  PathLog log;
  drawLayers(log, layers);
  EXPECT_EQ(log.out.str(), "M0,0 L1,1 fill M0,0 L1,1 stroke M0,0 L1,1 Z both ");
}

// A shade runs from the outline's top to its bottom, curves' control points included, and a
// pen scales the outline's width.
TEST(TracedPath, ShadeSpansTheOutlineAndThePenScalesItsWidth) {
  PathLog log;
  const Rect box = tracePath(log, "M2 10 C0 -4 9 3 6 8 Z");
  EXPECT_EQ((std::array{box.x, box.y, box.w, box.h}), (std::array{0.0, -4.0, 9.0, 14.0}));
  constexpr Layer shaded[] = {{"M2 10 L6 -4 L9 3 Z", rgb(0xFFFFFF), rgb(0), 2, rgb(0x000000)}};
  drawLayers(log, shaded, 1.5);
  EXPECT_EQ(log.lastFill.kind, Paint::Kind::kLinear);
  EXPECT_EQ((std::array{log.lastFill.y0, log.lastFill.y1}), (std::array{-4.0, 10.0}));
  EXPECT_EQ(log.lastWidth, 3);
}

}  // namespace
}  // namespace art
