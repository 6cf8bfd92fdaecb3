#include "puzzles/geometry_locks.h"

#include <cmath>
#include <string>

#include "puzzles/lock_success.h"
#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

constexpr double kDialPairStep = 30;

// The change of one tap; negative where a slider moves up the screen.
double stepOf(int start, unsigned steps, int end) {
  return static_cast<double>(end - start) / steps;
}

// The value `d` taps give, computed as the game always has: d / steps x (end - start) + start.
double target(int d, int start, unsigned steps, int end) {
  return static_cast<double>(d) / steps * (end - start) + start;
}

// A value as the checks write it down, a decimal text without fraction: halves round upward.
double whole(double value) {
  return std::floor(value + 0.5);
}

// A dial read modulo a half turn, fraction dropped: 0 to 179.
double folded(double rotation) {
  const double degrees = std::trunc(rotation);
  if (degrees < 0) return degrees + 180;
  return degrees == 180 ? 0 : degrees;
}

// The first k, counted from 1, whose widget s<LL>_<kind><k> fails `reads(widget, place)` for
// the places 0 to count - 1 of a solution, widget k standing at place k - 1; 0 when none does.
// A missing widget passes nothing.
template <class Reads>
int firstFailing(GameStage& stage, const Tapped& tapped, std::string_view kind, std::size_t count,
                 Reads reads) {
  const std::string room(tapped.room());
  for (std::size_t place = 0; place < count; ++place) {
    const int k = static_cast<int>(place) + 1;
    const DisplayObject* widget = stage.object(names::widget(room, kind, k), tapped.scope);
    if (!widget || !reads(*widget, place)) return k;
  }
  return 0;
}

// The same for a solution text, whose digit d at each place says how many taps widget k needs.
template <class Reads>
int firstFailingDigit(GameStage& stage, const Tapped& tapped, std::string_view kind,
                      std::string_view solution, Reads reads) {
  return firstFailing(stage, tapped, kind, solution.size(),
                      [&](const DisplayObject& widget, std::size_t place) {
                        const int d = names::digitAt(solution, place);
                        return d >= 0 && reads(widget, d);
                      });
}

template <class Reads>
bool everyDigit(GameStage& stage, const Tapped& tapped, std::string_view kind,
                std::string_view solution, Reads reads) {
  return firstFailingDigit(stage, tapped, kind, solution, reads) == 0;
}

void settle(GameStage& stage, const Tapped& tapped, bool passed, std::string_view kind,
            std::string_view sound, std::string_view hide, int scene) {
  if (passed) {
    lockSolved(stage, tapped, kind, sound, hide, scene);
  } else {
    stage.play("Closed");
  }
}

}  // namespace

double turned(double angle, double by) {
  angle += by;
  return angle > 180 ? angle - 360 : angle;
}

void run(GameStage& stage, const Tapped& tapped, const angBtn_fnc2& h) {
  stage.play("Tick");
  if (DisplayObject* dial = stage.object(tapped.name, tapped.scope)) {
    dial->rotation = turned(dial->rotation, h.step);
  }
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkAng_fnc1& h) {
  return firstFailing(
      stage, enter, "ang", h.solution.size(),
      [&](const DisplayObject& dial, std::size_t k) { return dial.rotation == h.solution[k]; });
}

void run(GameStage& stage, const Tapped& tapped, const checkAng_fnc1& h) {
  settle(stage, tapped, wrongPlace(stage, tapped, h) == 0, "ang", h.sound, h.hide, h.scene);
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkAng_fnc2& h) {
  return firstFailing(stage, enter, "ang", h.solution.size(),
                      [&](const DisplayObject& dial, std::size_t k) {
                        return folded(dial.rotation) == h.solution[k];
                      });
}

void run(GameStage& stage, const Tapped& tapped, const checkAng_fnc2& h) {
  settle(stage, tapped, wrongPlace(stage, tapped, h) == 0, "ang", h.sound, h.hide, h.scene);
}

void run(GameStage& stage, const Tapped& tapped, const indBtn_fnc1& h) {
  stage.play("Tick");
  DisplayObject* indicator = stage.object(tapped.name, tapped.scope);
  if (!indicator) return;
  const double step = stepOf(h.start, h.steps, h.end);
  double& y = indicator->rect.y;
  y += step;
  // One step beyond the end: back to the start.
  if (y <= h.end + step) y = h.start;
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkInd_fnc1& h) {
  return firstFailingDigit(
      stage, enter, "ind", h.solution, [&](const DisplayObject& indicator, int d) {
        return whole(indicator.rect.y) == whole(target(d, h.start, h.steps, h.end));
      });
}

void run(GameStage& stage, const Tapped& tapped, const checkInd_fnc1& h) {
  settle(stage, tapped, wrongPlace(stage, tapped, h) == 0, "ind", h.sound, h.hide, h.scene);
}

void run(GameStage& stage, const Tapped& tapped, const sizBtn_fnc& h) {
  stage.play("Lock");
  const int k = names::digitAt(tapped.name, kWidgetNumberAt);
  DisplayObject* shape = stage.object(names::widget(tapped.room(), "siz", k), tapped.scope);
  if (!shape) return;
  const double step = stepOf(h.start, h.steps, h.end);
  // A height a little short of one step beyond the end wraps too.
  const double tolerance = static_cast<double>(h.start) / (h.steps * 10.0);
  shape->rect.h += step;
  if (shape->rect.h >= h.end + step - tolerance) shape->rect.h = h.start;
  shape->rect.w = shape->rect.h;
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkSiz_fnc& h) {
  return firstFailingDigit(stage, enter, "siz", h.solution, [&](const DisplayObject& shape, int d) {
    return whole(shape.rect.h) == whole(target(d, h.start, h.steps, h.end));
  });
}

void run(GameStage& stage, const Tapped& tapped, const checkSiz_fnc& h) {
  settle(stage, tapped, wrongPlace(stage, tapped, h) == 0, "siz", h.sound, h.hide, h.scene);
}

// The bar a tap fills: the tapped bar s<LL>_lvl<k>, or the bar of the tube s<LL>_tube<k> around
// it, since a bar at its start height is too thin to find with a finger.
DisplayObject* barOf(GameStage& stage, const Tapped& tapped) {
  const std::string_view name = tapped.name;
  const std::size_t digits = name.find_last_not_of("0123456789") + 1;
  const int k = names::numberFrom(name, digits);
  if (k < 0) return nullptr;
  return stage.object(names::widget(tapped.room(), "lvl", k), tapped.scope);
}

void run(GameStage& stage, const Tapped& tapped, const lvlBtn_fnc& h) {
  stage.play("Tick");
  DisplayObject* bar = barOf(stage, tapped);
  if (!bar) return;
  const double step = stepOf(h.start, h.steps, h.end);
  const double before = bar->rect.h;
  bar->rect.h += step;
  if (bar->rect.h >= h.end + step) bar->rect.h = h.start;
  // A bar fills its tube from the bottom: its foot stays where it stands.
  bar->rect.y -= bar->rect.h - before;
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkLvl_fnc& h) {
  // The target is rounded to one decimal; the bar's height is taken as it is.
  return firstFailingDigit(stage, enter, "lvl", h.solution, [&](const DisplayObject& bar, int d) {
    return bar.rect.h == std::floor(target(d, h.start, h.steps, h.end) * 10 + 0.5) / 10;
  });
}

void run(GameStage& stage, const Tapped& tapped, const checkLvl_fnc& h) {
  settle(stage, tapped, wrongPlace(stage, tapped, h) == 0, "lvl", h.sound, h.hide, h.scene);
}

void run(GameStage& stage, const Tapped& tapped, const drkBtn_fnc2&) {
  stage.play("Beep");
  if (DisplayObject* cell = stage.object(tapped.name, tapped.scope)) {
    cell->opacity = cell->opacity > 0.85 ? 0 : cell->opacity + 0.33;
  }
}

int wrongPlace(GameStage& stage, const Tapped& enter, const checkDrk_fnc2& h) {
  // The four levels read 0, 3, 6 and 9; so do opacities held in 256ths.
  return firstFailingDigit(stage, enter, "drk", h.solution, [&](const DisplayObject& cell, int d) {
    return std::floor(cell.opacity * 10) == 3 * d;
  });
}

void run(GameStage& stage, const Tapped& tapped, const checkDrk_fnc2& h) {
  settle(stage, tapped, wrongPlace(stage, tapped, h) == 0, "drk", h.sound, h.hide, h.scene);
}

void run(GameStage& stage, const Tapped& tapped, const DialPairTurn&) {
  stage.play("Tick");
  if (DisplayObject* hand = stage.object(tapped.name, tapped.scope)) {
    hand->rotation = turned(hand->rotation, kDialPairStep);
  }
}

int wrongPlace(GameStage& stage, const Tapped& enter, const DialPairCheck& h) {
  return firstFailing(
      stage, enter, "ang", h.solution.size(),
      [&](const DisplayObject& hand, std::size_t k) { return hand.rotation == h.solution[k]; });
}

void run(GameStage& stage, const Tapped& tapped, const DialPairCheck& h) {
  if (wrongPlace(stage, tapped, h) != 0) {
    stage.play("Closed");
    return;
  }
  lockSolved(stage, {.flag = std::string(h.solved),
                     .sound = "Beepreset",
                     .room = tapped.room(),
                     .hide = h.hide,
                     .show = h.show,
                     .then = StepCloseUp{h.by}});
}
