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

// What a frame shows and what is kept ahead of it stay; the rest goes once the views ahead are
// kept, and a view ahead that would not fit beside the frame's pictures is refused rather than
// pushing them out.
TEST(PictureCache, HoldsTheFrameAndTheViewsAheadAndNoMore) {
  released.clear();
  Cache cache(1);
  cache.add(1, kAt, 1, {}, kQuarter);
  cache.add(2, kAt, 2, {}, kQuarter);
  cache.newFrame();
  ASSERT_TRUE(cache.find(1, kAt));  // shown again
  EXPECT_TRUE(cache.fits(3 * kQuarter, kAt));
  EXPECT_FALSE(cache.fits(3 * kQuarter + 1, kAt));
  cache.add(3, kAt, 3, {}, kQuarter);  // kept ahead
  cache.letGoOfTheRest();
  EXPECT_EQ(released, std::set<int>{2});
  EXPECT_EQ(cache.bytesHeld(), 2 * kQuarter);
  EXPECT_FALSE(cache.find(2, kAt));
  EXPECT_FALSE(cache.find(1, {.xx = 2, .yy = 2}));  // another scale is another picture
}

// Past the budget, the least recently shown goes first, whatever frame it belongs to.
TEST(PictureCache, PastItsBudgetLetsTheLeastRecentlyShownGo) {
  released.clear();
  Cache cache(1);
  for (int picture = 1; picture <= 4; ++picture)
    cache.add(picture, kAt, picture, {}, kQuarter);
  ASSERT_TRUE(cache.find(1, kAt));
  cache.add(5, kAt, 5, {}, 2 * kQuarter);
  EXPECT_EQ(released, (std::set<int>{2, 3}));
  EXPECT_TRUE(cache.find(1, kAt) && cache.find(4, kAt) && cache.find(5, kAt));
}

}  // namespace
