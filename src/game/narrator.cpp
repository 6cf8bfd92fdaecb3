/*
 * Builds one string of news by comparing the stage and the spoken view with what the last call
 * stored. Sounds come first, then items new to the bar, then the view's words, in full for a new
 * scene or close-up and otherwise just what changed. Each call overwrites the stored state, so
 * news that a caller drops is not told again.
 */
#include "game/narrator.h"

#include <algorithm>
#include <string_view>

#include "game/spoken_names.h"
#include "shell/game_stage.h"

namespace {

// The sounds that tell something a sighted player would see happen; the rest (buttons, wheels
// ticking, the music) only acknowledge a tap.
struct Said {
  std::string_view sound;
  std::string_view says;
};
// A sound without a row here is passed over in silence.
constexpr Said kHeard[] = {
    {"sndClosed", "It does not open."},
    {"sndOpendoor", "A door opens."},
    {"sndOpendrwr", "A drawer slides open."},
    {"sndClosedrwr", "A drawer slides shut."},
    {"sndOpenbox", "A lid opens."},
    {"sndClosebox", "A lid shuts."},
    {"sndOpencloset", "A cupboard opens."},
    {"sndClosecloset", "A cupboard shuts."},
    {"sndOpenwd", "A wardrobe opens."},
    {"sndClosewd", "A wardrobe shuts."},
    {"sndOpensafe", "A heavy door swings open."},
    {"sndClosesafe", "A heavy door shuts."},
    {"sndOpenbook", "A book opens."},
    {"sndClosebook", "A book shuts."},
    {"sndPaperflip", "Paper rustles."},
    {"sndBeepreset", "A beep."},
    {"sndCrash", "Crash!"},
    {"sndGlass", "Glass breaks."},
    {"sndBlade", "A blade cuts."},
    {"sndZip", "A zip opens."},
    {"sndSpill", "Something spills."},
    {"sndWater1", "Water pours."},
    {"sndLighter", "A flame catches."},
    {"sndSpray", "A hiss of spray."},
    {"sndGun", "A shot."},
    {"sndHorn", "A horn blows."},
    {"sndToy", "A toy whirrs."},
    {"sndMovechair", "Something heavy scrapes aside."},
};

void add(std::string& news, std::string_view said) {
  if (said.empty()) return;
  if (!news.empty()) news += ' ';
  news += said;
}

}  // namespace

std::string Narrator::news(GameStage& stage, const std::vector<const Room*>& rooms,
                           const SpokenView& view) {
  std::string news;
  for (std::string_view sound : stage.takeHeard()) {
    auto said = std::find_if(std::begin(kHeard), std::end(kHeard),
                             [&](const Said& s) { return s.sound == sound; });
    if (said != std::end(kHeard)) add(news, said->says);
  }
  const Speaker speaker{stage, rooms};
  std::set<std::string> held;
  for (const DisplayObject* button : stage.itemButtons()) {
    if (!button->visible) continue;
    held.insert(button->name);
    // On the first call scene_ is still -1, so items already in the bar are recorded but not
    // announced.
    if (!held_.contains(button->name) && scene_ >= 0) {
      add(news, "In the bar: " + speaker.itemCalled(*button) + ".");
    }
  }
  // Replaced rather than added to, so an item that leaves the bar and comes back is announced
  // again.
  held_ = std::move(held);
  const int closeUp = stage.closeUpShown() ? stage.closeUpState() : 0;
  if (stage.scene() != scene_ || closeUp != closeUp_) {
    add(news, view.says);
  } else if (view.says != says_) {
    // The same view told anew: what it adds now (a caption, a mask shown) is what is new.
    std::string_view added = view.says;
    // After "A desk." the text "A desk. It is open." yields "It is open."; text that does not
    // begin with the old words is told whole.
    if (added.starts_with(says_)) added.remove_prefix(says_.size());
    while (added.starts_with(' '))
      added.remove_prefix(1);
    add(news, added);
  }
  // Stored last, since the comparisons above need the old values.
  scene_ = stage.scene();
  closeUp_ = closeUp;
  says_ = view.says;
  return news;
}
