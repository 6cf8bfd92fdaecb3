#include "shell/stage_tree.h"

#include <gtest/gtest.h>

namespace {

// A scene with a button under a picture and a clip whose state holds its own "s01_hammer".
// clang-format off
const StateDef kInner{.number = 1, .objects = {{.name = "s01_hammer", .at = {0, 0, 10, 10}}}};
const ClipDef kClip{.states = {&kInner}};
const StateDef kScene{
    .number = 1,
    .objects = {{.name = "s01_hammer", .at = {100, 0, 10, 10}, .hidden = true},
                {.name = "under", .at = {0, 0, 50, 50}},
                {.name = "picture", .kind = ObjectKind::kPicture, .at = {0, 0, 50, 50}},
                {.name = "tut_mc", .kind = ObjectKind::kClip, .at = {0, 0, 20, 20}, .clip = &kClip}}};
const ClipDef kRoot{.states = {&kScene}};
// clang-format on

DisplayObject makeRoot() {
  DisplayObject root{.name = "stage",
                     .kind = ObjectKind::kClip,
                     .rect = {0, 0, 1280, 720},
                     .state = 0,
                     .clip = &kRoot};
  stage::enterState(root, 1);
  return root;
}

TEST(StageTree, NamesResolveInTheirOwnClipFirst) {
  DisplayObject root = makeRoot();
  DisplayObject* clip = stage::find(root, "tut_mc");
  ASSERT_NE(clip, nullptr);
  // From the root, the room's own hidden hammer, not the clip's picture of it.
  EXPECT_EQ(stage::find(root, "s01_hammer")->rect.x, 100);
  EXPECT_EQ(stage::find(*clip, "s01_hammer")->rect.x, 0);
  EXPECT_EQ(stage::find(*clip, "under"), stage::find(root, "under"));  // outer scopes follow
  EXPECT_EQ(stage::findShown(root, "s01_hammer")->rect.x, 0);
}

TEST(StageTree, HitTakesTheTopmostShownObjectThatTakesTaps) {
  DisplayObject root = makeRoot();
  // The clip's button is topmost at (5, 5); pictures never take taps.
  EXPECT_EQ(stage::hit(root, 5, 5)->name, "s01_hammer");
  EXPECT_EQ(stage::hit(root, 30, 30)->name, "under");
  DisplayObject* clip = stage::find(root, "tut_mc");
  clip->visible = false;
  EXPECT_EQ(stage::hit(root, 5, 5)->name, "under");
  // Shown means the object and every clip it sits in.
  EXPECT_FALSE(stage::shown(*stage::find(*clip, "s01_hammer")));
  EXPECT_EQ(stage::hit(root, 105, 5), nullptr);  // hidden
}

TEST(StageTree, EnteringAStateRestoresTheDefaultLook) {
  DisplayObject root = makeRoot();
  stage::find(root, "under")->visible = false;
  stage::enterState(root, 1);
  EXPECT_TRUE(stage::find(root, "under")->visible);
}

}  // namespace
