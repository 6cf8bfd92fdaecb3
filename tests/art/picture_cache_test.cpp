#include "art/picture_cache.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::set<int> released;
void release(int picture) {
  released.insert(picture);
}
using Cache = art::PictureCache<int, release>;

// A quarter of the stage at scale 1, four bytes a pixel: a budget of one stage holds four.
constexpr std::size_t kQuarter = kStageWidth * kStageHeight;
const art::Placement kAt{};

// What the view on the screen showed (a close-up since closed included) and what was shown on
// or kept for the views one tap away stay; what another view showed goes. Held pictures count
// against what a view ahead may take.
TEST(PictureCache, HoldsTheViewShownAndTheViewsOneTapAwayAndNoMore) {
  released.clear();
  Cache cache(1);
  cache.newFrame(20, 0);
  cache.add(1, kAt, 1, {}, kQuarter);  // the main view
  cache.newFrame(20, 2);
  cache.add(2, kAt, 2, {}, kQuarter);  // its close-up, open
  cache.newFrame(21, 0);
  cache.add(3, kAt, 3, {}, kQuarter);  // the view beside it
  cache.newFrame(20, 0);
  ASSERT_TRUE(cache.find(1, kAt));  // back on the main view, the close-up closed
  cache.keepFor(22);
  EXPECT_TRUE(cache.fits(kQuarter, kAt));
  EXPECT_FALSE(cache.fits(kQuarter + 1, kAt));
  cache.add(4, kAt, 4, {}, kQuarter);  // drawn ahead
  cache.letGoOfTheRest({22});
  EXPECT_EQ(released, std::set<int>{3});
  EXPECT_EQ(cache.bytesHeld(), 3 * kQuarter);
  EXPECT_FALSE(cache.find(1, {.xx = 2, .yy = 2}));  // another scale is another picture
  // On the view drawn ahead, the main view is one tap away, and the close-up is not.
  cache.newFrame(22, 0);
  ASSERT_TRUE(cache.find(4, kAt));
  cache.keepFor(20);
  ASSERT_TRUE(cache.find(1, kAt));
  cache.letGoOfTheRest({20});
  EXPECT_EQ(released, (std::set<int>{2, 3}));
}

// Past the budget, the least recently shown goes first, whatever view it belongs to, but never
// one the frame being drawn shows: that one would be drawn anew every frame.
TEST(PictureCache, PastItsBudgetLetsTheLeastRecentlyShownGoButNotWhatTheFrameShows) {
  released.clear();
  Cache cache(1);
  cache.newFrame(20, 0);
  for (int picture = 1; picture <= 4; ++picture)
    cache.add(picture, kAt, picture, {}, kQuarter);
  cache.newFrame(21, 0);
  ASSERT_TRUE(cache.find(1, kAt));
  cache.add(5, kAt, 5, {}, 2 * kQuarter);
  EXPECT_EQ(released, (std::set<int>{2, 3}));
  ASSERT_TRUE(cache.find(4, kAt));
  // Everything held is in this frame: the budget gives way.
  cache.add(6, kAt, 6, {}, kQuarter);
  EXPECT_EQ(released, (std::set<int>{2, 3}));
  EXPECT_EQ(cache.bytesHeld(), 5 * kQuarter);
  // Room is made before a picture is drawn, so what goes is never held beside it.
  cache.newFrame(21, 0);
  ASSERT_TRUE(cache.find(6, kAt));
  cache.makeRoom(kQuarter, kAt);
  EXPECT_EQ(released, (std::set<int>{1, 2, 3, 5}));
}

}  // namespace
