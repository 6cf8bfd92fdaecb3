// The painter on fixed screens of a real game, checked by simple facts about pixels: what the
// model shows is drawn where it is, what it hides is not, and the stage sits where the front-ends
// map their taps.
#include "art/painter.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "art/cairo/stage_image.h"
#include "rooms/room18_places.h"
#include "shell/stage_tree.h"
#include "support/test_game.h"

namespace {

// One frame of the stage, as the window would draw it at width x height.
class Frame {
 public:
  Frame(GameStage& stage, int width = 1280, int height = 720,
        art::CairoPictureCache* cache = nullptr)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {
    art::paintFitted(surface_, stage.root(), cache);
    cairo_surface_flush(surface_);
  }
  // The picture the console's `shot FILE hotspots` writes.
  static Frame shotWithHotspots(GameStage& stage) {
    const std::string path = ::testing::TempDir() + "painter-hotspots.png";
    std::string error;
    EXPECT_TRUE(art::writeStagePng(stage.root(), path, error, true)) << error;
    return Frame(cairo_image_surface_create_from_png(path.c_str()));
  }
  ~Frame() { cairo_surface_destroy(surface_); }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  std::uint32_t at(int x, int y) const {
    const auto* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
  }
  int red(int x, int y) const { return (at(x, y) >> 16) & 0xFF; }
  int green(int x, int y) const { return (at(x, y) >> 8) & 0xFF; }
  int blue(int x, int y) const { return at(x, y) & 0xFF; }
  int brightness(int x, int y) const { return red(x, y) + green(x, y) + blue(x, y); }
  // How many pixels of r differ between two frames of the same size by more than `by` in a
  // channel.
  int differing(const Frame& other, const Rect& r, int by = 0) const {
    int count = 0;
    for (int y = static_cast<int>(r.y); y < r.y + r.h; ++y) {
      for (int x = static_cast<int>(r.x); x < r.x + r.w; ++x) {
        const int dr = std::abs(red(x, y) - other.red(x, y));
        const int dg = std::abs(green(x, y) - other.green(x, y));
        const int db = std::abs(blue(x, y) - other.blue(x, y));
        count += std::max({dr, dg, db}) > by;
      }
    }
    return count;
  }

  // The largest difference between the mean shades of two frames over any 8 x 8 block of r, in
  // any channel.
  double blockShadeGap(const Frame& other, const Rect& r) const {
    double gap = 0;
    for (int top = static_cast<int>(r.y); top + 8 <= r.y + r.h; top += 8) {
      for (int left = static_cast<int>(r.x); left + 8 <= r.x + r.w; left += 8) {
        for (const int shift : {16, 8, 0}) {
          int sum = 0;
          for (int y = top; y < top + 8; ++y)
            for (int x = left; x < left + 8; ++x)
              sum += static_cast<int>((at(x, y) >> shift) & 0xFF) -
                     static_cast<int>((other.at(x, y) >> shift) & 0xFF);
          gap = std::max(gap, std::abs(sum) / 64.0);
        }
      }
    }
    return gap;
  }

 private:
  explicit Frame(cairo_surface_t* surface) : surface_(surface) {}

  cairo_surface_t* surface_;
};

constexpr Rect kWholeStage{0, 0, 1280, 720};

TEST(PainterTest, StageIsScaledToFitTopAlignedAndLetterboxed) {
  TestGame game;
  game.run("goto A");
  // A tall window: the stage fills its width from the top; below it, black.
  const Frame tall(game.stage(), 640, 720);
  EXPECT_GT(tall.brightness(320, 200), 0) << "the room is drawn at the top";
  for (int y : {362, 500, 719})
    EXPECT_EQ(tall.at(320, y), 0u) << "row " << y << " is letterbox";
  // A wide window: the stage is centred across with black on both sides.
  const Frame wide(game.stage(), 1600, 720);
  EXPECT_EQ(wide.at(100, 360), 0u);
  EXPECT_EQ(wide.at(1500, 360), 0u);
  EXPECT_GT(wide.brightness(800, 360), 0);
}

TEST(PainterTest, HotspotsWithoutALookAreInvisibleAndMasksShowWhatTheyCover) {
  TestGame game;
  game.run("goto A");
  const Frame before(game.stage());
  DisplayObject* door = game.stage().object("s01_godoor");
  DisplayObject* mask = game.stage().object("s01_msk1");
  ASSERT_TRUE(door && mask);
  door->visible = false;
  mask->visible = false;
  const Frame after(game.stage());
  EXPECT_EQ(before.differing(after, door->rect), 0)
      << "the door is the backdrop's, not the hotspot's";
  // The box on the floor goes with its mask.
  EXPECT_GT(before.differing(after, mask->rect), mask->rect.w * mask->rect.h / 4);
}

// The authoring view outlines each tappable rectangle where the stage model has it, and leaves
// what takes no taps as the player sees it.
TEST(PainterTest, TheAuthoringViewOutlinesEveryRectangleThatTakesTaps) {
  TestGame game;
  game.run("goto A");
  const Frame plain(game.stage());
  const Frame outlined = Frame::shotWithHotspots(game.stage());
  const DisplayObject* left = game.stage().object("s01_goleft");
  ASSERT_TRUE(left);
  const int edgeX = static_cast<int>(left->rect.x) + 1;
  const int midY = static_cast<int>(left->rect.centreY());
  EXPECT_GT(outlined.red(edgeX, midY), 200);
  EXPECT_LT(outlined.green(edgeX, midY), 90);
  EXPECT_GT(outlined.blue(edgeX, midY), 150);
  const Rect wall{330, 100, 40, 40};  // between the left-hand way and the door
  EXPECT_FALSE(stage::hit(game.stage().root(), wall.centreX(), wall.centreY()));
  EXPECT_EQ(plain.differing(outlined, wall), 0);
}

TEST(PainterTest, ItemsShowInTheirSlotsAndTheSelectedSlotGlowsGold) {
  TestGame game;
  game.run("goto A");
  const Frame empty(game.stage());
  game.stage().itemButton("s01_hammer")->visible = true;
  game.run("tap s01_hammer");
  const Frame selected(game.stage());
  const Rect slot = game.stage().slot(1).rect;
  EXPECT_GT(empty.differing(selected, slot), slot.w * slot.h / 10) << "the hammer is drawn";
  // The well's rim: dark when empty, gold once the hammer is selected.
  const int x = static_cast<int>(slot.x + slot.w / 2), y = static_cast<int>(slot.y + 4);
  EXPECT_LT(empty.red(x, y), 120);
  EXPECT_GT(selected.red(x, y), 180);
  EXPECT_GT(selected.red(x, y), selected.blue(x, y) + 60);
}

TEST(PainterTest, CloseUpDarkensTheViewAroundItsCard) {
  TestGame game;
  game.run("goto A");
  const Frame room(game.stage());
  game.stage().itemButton("s01_box")->visible = true;
  game.run("tap s01_box");
  ASSERT_TRUE(game.stage().closeUpShown());
  const Frame closeUp(game.stage());
  // Outside the card, the room shows through darker; inside it, the crate on a light card.
  EXPECT_LT(closeUp.brightness(20, 700), room.brightness(20, 700) * 0.6);
  EXPECT_GT(closeUp.brightness(200, 400), 600);
  const DisplayObject* crate = stage::findShown(game.stage().root(), "s01_usehammer");
  ASSERT_TRUE(crate);
  EXPECT_GT(room.differing(closeUp, crate->rect), 10000);
}

TEST(PainterTest, DimmedButtonIsDrawnFainter) {
  TestGame game;  // the main menu, where resume is dimmed until a room has been played
  DisplayObject* resume = game.stage().object("resume_btn");
  ASSERT_TRUE(resume);
  ASSERT_LT(resume->opacity, 1);
  const int x = static_cast<int>(resume->rect.x + 20), y = static_cast<int>(resume->rect.centreY());
  const Frame dim(game.stage());
  resume->opacity = 1;
  const Frame full(game.stage());
  EXPECT_LT(dim.brightness(x, y), full.brightness(x, y) - 60);
}

// An arrow lock's screen, outgrown, shows the latest arrows entered, and however long the entry
// grows it draws nothing beyond its own rectangle.
TEST(PainterTest, AnOutgrownArrowScreenShowsTheLatestArrowsWithinItself) {
  TestGame game;
  game.run("goto 333");
  const Frame blank(game.stage());
  // A refusal first, so each entry starts on a blank screen.
  const auto enter = [&](int ups, int downs) {
    std::string lines = "tap s18_enter1\n";
    for (int i = 0; i < ups + downs; ++i)
      lines += i < ups ? "tap s18_arr1\n" : "tap s18_arr2\n";
    game.run(lines);
  };
  enter(30, 1);
  const Frame longer(game.stage());
  enter(12, 1);
  const Frame shorter(game.stage());
  enter(13, 0);
  const Frame lastUp(game.stage());
  const Rect& at = places18::kArrowScreen;
  const Rect screen{at.x - 6, at.y - 6, at.w + 12, at.h + 12};  // with its bezel
  EXPECT_EQ(longer.differing(shorter, kWholeStage), 0) << "only the latest arrows show";
  EXPECT_GT(shorter.differing(lastUp, screen), 0) << "the last arrow shows";
  EXPECT_GT(longer.differing(blank, screen), 0);
  EXPECT_EQ(longer.differing(blank, kWholeStage), longer.differing(blank, screen));
}

// Pictures kept from frame to frame follow what they are drawn from: a kept frame is the frame
// drawn afresh, after the text, state, tint and opacity of kept controls have changed. (Drawn
// apart and laid on, a picture's edges may round a shade differently; a stale one differs
// outright.)
TEST(PainterTest, KeptPicturesFollowTheirObjects) {
  TestGame game;
  game.run("goto A");
  art::CairoPictureCache cache;
  { const Frame warm(game.stage(), 1280, 720, &cache); }
  DisplayObject* level = game.stage().object("lvl_txt");
  DisplayObject* menu = game.stage().object("menu_btn");
  ASSERT_TRUE(level && menu);
  level->text = "12";
  menu->tint = 0x3366CC;
  menu->opacity = 0.5;
  const Frame kept(game.stage(), 1280, 720, &cache);
  const Frame fresh(game.stage());
  EXPECT_EQ(kept.differing(fresh, kWholeStage, 40), 0);
  // A switch thrown: the same place, another look.
  game.run("goto options");
  { const Frame warm(game.stage(), 1280, 720, &cache); }
  game.run("tap soundfxoff_btn");
  const Frame switched(game.stage(), 1280, 720, &cache);
  EXPECT_EQ(switched.differing(Frame(game.stage()), kWholeStage, 40), 0);
}

// A kept picture is laid on as it was drawn, whether it is kept opaque in two bytes a pixel or
// with its alpha: the close-up's rounded card over the veiled room, the tutorial's room on its
// clip, the level select's tiles.
TEST(PainterTest, KeptFramesLookAsFramesDrawnAfresh) {
  for (const char* play :
       {"goto A", "goto A\ntap s01_goleft\ntap s01_getbox\ntap s01_back1\ntap s01_box",
        "tap play_btn\ntap selectlvl_btn1", "tap play_btn"}) {
    TestGame game;
    game.run(play);
    art::CairoPictureCache cache;
    { const Frame first(game.stage(), 1280, 720, &cache); }
    const Frame kept(game.stage(), 1280, 720, &cache);
    EXPECT_EQ(kept.differing(Frame(game.stage()), kWholeStage, 40), 0) << play;
  }
}

// Kept in two bytes a pixel, a soft gradient keeps its shades on average, block by block: cut
// down to two bytes without a dither, the main menu's glow and a room's walls show rings.
TEST(PainterTest, KeptPicturesKeepTheShadesOfTheirGradients) {
  for (const char* play : {"", "goto A"}) {
    TestGame game;
    game.run(play);
    art::CairoPictureCache cache;
    { const Frame first(game.stage(), 1280, 720, &cache); }
    const Frame kept(game.stage(), 1280, 720, &cache);
    // Clear of the controls, whose edges a kept picture may round a shade differently.
    EXPECT_LT(kept.blockShadeGap(Frame(game.stage()), {0, 480, 1100, 200}), 1.5) << play;
  }
}

// A view drawn ahead is what its tap shows: the frame is laid on the kept backdrop (no picture
// the size of one is drawn for it) and looks as the view drawn afresh.
TEST(PainterTest, AViewDrawnAheadIsWhatItsTapShows) {
  TestGame game;
  game.run("goto A");
  art::CairoPictureCache cache;
  cache.newFrame(game.stage().scene(), 0);
  { const Frame shown(game.stage(), 1280, 720, &cache); }
  cache.keepFor(21);
  ASSERT_FALSE(art::keepSceneFitted(1280, 720, game.stage().root(), 21, cache,
                                    art::Canvas::Missing::kLeave));
  ASSERT_TRUE(
      art::keepSceneFitted(1280, 720, game.stage().root(), 21, cache, art::Canvas::Missing::kDraw));
  const std::size_t held = cache.bytesHeld();
  game.run("tap s01_goright");
  ASSERT_EQ(game.stage().scene(), 21);
  cache.newFrame(21, 0);
  const Frame answer(game.stage(), 1280, 720, &cache);
  EXPECT_LT(cache.bytesHeld() - held, std::size_t{1280 * 720 * 2} / 4);
  EXPECT_EQ(answer.differing(Frame(game.stage()), kWholeStage, 40), 0);
}

// The tutorial's pointer rings what to tap next; its hand and words hide nothing else the step
// shows a player: not the caption, the menu, back and close buttons, nor the other slots.
TEST(PainterTest, TutorialPointerLeavesTheStepsControlsInSight) {
  TestGame game;
  game.run("tap play_btn\ntap selectlvl_btn1\ntap tut_btn0\ntap tut_yes");
  for (int step = 3; step <= 16; ++step) {
    DisplayObject* pointer = nullptr;
    stage::forEachShown(game.stage().root(), [&](const DisplayObject& object) {
      if (object.look == "pointer") pointer = stage::findShown(game.stage().root(), object.name);
    });
    ASSERT_TRUE(pointer) << "step " << step;
    const Frame with(game.stage());
    pointer->visible = false;
    const Frame without(game.stage());
    pointer->visible = true;
    std::vector<Rect> inSight;
    for (const char* name : {"tut_txt", "menu_btn", "s01_back1", "close1_btn"}) {
      if (const DisplayObject* shown = stage::findShown(game.stage().root(), name))
        inSight.push_back(shown->rect);
    }
    for (int slot = 1; slot <= kSlotCount; ++slot)
      inSight.push_back(game.stage().slot(slot).rect);
    for (const Rect& r : inSight) {
      if (r == pointer->rect) continue;  // what it points at
      // The ring's halo may reach over the edge of the next slot, across the narrow gap.
      const Rect inside{r.x + 4, r.y + 4, r.w - 8, r.h - 8};
      EXPECT_EQ(with.differing(without, inside), 0)
          << "step " << step << ": " << pointer->name << " over " << r.x << "," << r.y;
    }
    game.run("tap " + pointer->name);
  }
}

TEST(PainterTest, LoadingBarFillsAndNeverSpillsPastItsOutline) {
  // A fresh start, on the loading screen (the test game waits it out).
  std::ostringstream quiet;
  MemoryStore memory;
  HeadlessPlatform platform(quiet, memory, 1);
  GameStage loading(gameContent(), platform.platform());
  loading.start();
  const DisplayObject* bar = loading.object("loading_bar_mc");
  ASSERT_TRUE(bar);
  const int y = static_cast<int>(bar->rect.centreY());
  const int left = static_cast<int>(bar->rect.x + 20),
            right = static_cast<int>(bar->rect.x + bar->rect.w - 20);
  const int beyond = static_cast<int>(bar->rect.x + bar->rect.w + 20);
  const Frame start(loading);
  loading.advance(40);  // about a quarter of the 166 ticks it takes to fill
  const Frame quarter(loading);
  loading.advance(2950);  // long past full: the mask is many bars wide by now
  const Frame late(loading);
  EXPECT_GT(quarter.brightness(left, y), start.brightness(left, y) + 200);
  EXPECT_EQ(quarter.at(right, y), start.at(right, y)) << "not yet filled";
  EXPECT_GT(late.brightness(right, y), start.brightness(right, y) + 200);
  EXPECT_EQ(late.at(beyond, y), start.at(beyond, y)) << "the fill stays inside the bar";
}

TEST(PainterTest, APromotedGamesPictureFillsItsAreaKeepingItsShape) {
  TestGame game;
  game.run("goto more");
  DisplayObject& area = *game.stage().object("endGame1");
  const Rect r = area.rect;
  const int midY = static_cast<int>(r.centreY());
  const Frame empty(game.stage());
  // Green on the left, blue on the right, twice as wide as high.
  platform::Bitmap picture{.width = 20, .height = 10};
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x)
      picture.pixels.push_back(x < 10 ? 0xFF00FF00 : 0xFF0000FF);
  }
  area.picture = std::make_shared<platform::Bitmap>(std::move(picture));
  const Frame placed(game.stage());
  const int left = static_cast<int>(r.x + r.w * 0.25), right = static_cast<int>(r.x + r.w * 0.75);
  EXPECT_EQ(placed.at(left, midY), 0x00FF00u);
  EXPECT_EQ(placed.at(right, midY), 0x0000FFu);
  EXPECT_NE(empty.at(left, midY), 0x00FF00u);
  // The picture is half as high as it is wide, so the frame shows above and below it.
  const int top = static_cast<int>(r.centreY() - r.w / 4) - 8;
  EXPECT_LT(placed.green(left, top), 128);
}

}  // namespace
