// Timers on the game clock, which moves only when the front-end says time has passed. Tests and
// the console advance it by hand, so every run with the same input is the same run. The clock
// stops at kEndOfTime instead of wrapping, however far it is moved; a tick that would fall after
// it never comes.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

enum class TimerEvent {
  kLoadingDone,  // showMessage: the loading wait is over
  kBarTick,      // BarMoves: the loading bar grows
  kGearTick,     // GearMoves: the loading gear turns
  kProbeAgain,   // a promo screen's network monitor asks again
};

class TimerQueue {
 public:
  static constexpr std::int64_t kEndOfTime = std::numeric_limits<std::int64_t>::max();

  // Fires `event` every `delayMs`, `repeats` times (0: until stopped). Returns the timer's id.
  int start(TimerEvent event, std::int64_t delayMs, int repeats);
  void stop(int id);
  std::int64_t now() const { return now_; }
  // When the next tick is due, if any timer runs; front-ends sleep until then.
  std::optional<std::int64_t> nextDue() const;

  // Moves the clock on by `ms` (at least 0), calling fire(event) for each tick that falls due, in
  // time order (timers started earlier first on a tie). A tick may start or stop timers.
  template <class Fire>
  void advance(std::int64_t ms, Fire&& fire) {
    const std::int64_t until = later(now_, ms);
    while (Timer* next = due(until)) {
      now_ = next->due;
      const TimerEvent event = next->event;
      tick(*next);
      fire(event);
    }
    now_ = until;
  }

 private:
  struct Timer {
    int id;
    TimerEvent event;
    std::int64_t delay;
    int remaining;  // 0: endless
    std::int64_t due;
  };

  // `at` plus `ms` (at least 0), or the end of time if that lies beyond it.
  static std::int64_t later(std::int64_t at, std::int64_t ms) {
    return ms > kEndOfTime - at ? kEndOfTime : at + (ms < 0 ? 0 : ms);
  }
  Timer* due(std::int64_t until);
  void tick(Timer& timer);

  std::vector<Timer> timers_;
  std::int64_t now_ = 0;
  int nextId_ = 1;
};
