#include "shell/timer_queue.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TimerQueue, FiresDueTicksInTimeOrderAndStopsAfterItsRepeats) {
  TimerQueue timers;
  std::vector<std::pair<std::int64_t, TimerEvent>> fired;
  timers.start(TimerEvent::kLoadingDone, 5, 1);
  timers.start(TimerEvent::kBarTick, 2, 3);
  timers.advance(10, [&](TimerEvent event) { fired.emplace_back(timers.now(), event); });
  const std::vector<std::pair<std::int64_t, TimerEvent>> expected{{2, TimerEvent::kBarTick},
                                                                  {4, TimerEvent::kBarTick},
                                                                  {5, TimerEvent::kLoadingDone},
                                                                  {6, TimerEvent::kBarTick}};
  EXPECT_EQ(fired, expected);
  EXPECT_FALSE(timers.nextDue().has_value());
  EXPECT_EQ(timers.now(), 10);
}

TEST(TimerQueue, ATickMayStopAnotherTimer) {
  TimerQueue timers;
  int gearTicks = 0;
  const int gear = timers.start(TimerEvent::kGearTick, 1, 0);
  timers.start(TimerEvent::kLoadingDone, 3, 1);
  timers.advance(100, [&](TimerEvent event) {
    if (event == TimerEvent::kGearTick) ++gearTicks;
    if (event == TimerEvent::kLoadingDone) timers.stop(gear);
  });
  EXPECT_EQ(gearTicks, 3);  // ticks at 1, 2 and 3; the gear started first, so it ticks at 3 too
}

// A repeating timer near the end of time ticks until its next tick would pass it, then stops.
TEST(TimerQueue, TheClockSaturatesAndNoTickComesAfterItsEnd) {
  TimerQueue timers;
  int ticks = 0;
  timers.advance(TimerQueue::kEndOfTime - 25, [](TimerEvent) {});
  timers.start(TimerEvent::kGearTick, 10, 0);
  timers.start(TimerEvent::kLoadingDone, TimerQueue::kEndOfTime, 1);  // due at the end itself
  timers.advance(TimerQueue::kEndOfTime, [&](TimerEvent) { ++ticks; });
  EXPECT_EQ(ticks, 3);  // the gear 15 and 5 before the end, the one-shot at the end
  EXPECT_EQ(timers.now(), TimerQueue::kEndOfTime);
  EXPECT_FALSE(timers.nextDue().has_value());
  timers.advance(1000, [&](TimerEvent) { ++ticks; });
  EXPECT_EQ(timers.now(), TimerQueue::kEndOfTime);
}
