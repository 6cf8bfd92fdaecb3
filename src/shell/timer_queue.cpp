#include "shell/timer_queue.h"

#include <algorithm>

int TimerQueue::start(TimerEvent event, std::int64_t delayMs, int repeats) {
  timers_.push_back(
      {nextId_, event, std::max<std::int64_t>(delayMs, 1), repeats, later(now_, delayMs)});
  return nextId_++;
}

void TimerQueue::stop(int id) {
  std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

std::optional<std::int64_t> TimerQueue::nextDue() const {
  std::optional<std::int64_t> next;
  for (const Timer& timer : timers_) {
    if (!next || timer.due < *next) next = timer.due;
  }
  return next;
}

TimerQueue::Timer* TimerQueue::due(std::int64_t until) {
  Timer* next = nullptr;
  for (Timer& timer : timers_) {
    if (timer.due <= until && (!next || timer.due < next->due)) next = &timer;
  }
  return next;
}

// Reschedules or retires a timer before its handler runs, so the handler may stop it freely. One
// whose next tick would pass the end of time is retired too: at the end a repeating timer would
// otherwise fall due for ever.
void TimerQueue::tick(Timer& timer) {
  if (timer.remaining == 1 || timer.delay > kEndOfTime - timer.due) {
    stop(timer.id);
    return;
  }
  if (timer.remaining > 1) --timer.remaining;
  timer.due += timer.delay;
}
