// NetworkWait: what the console's `netwait` waits on, a network whose answers arrive by
// themselves off the game's thread. The console knows only this, not which network it is.
#pragma once

#include <chrono>

class NetworkWait {
 public:
  virtual ~NetworkWait() = default;
  // Whether a request is asked for whose report has not been taken yet.
  virtual bool busy() const = 0;
  // Returns when a report is waiting to be taken, or after `timeout`.
  virtual void waitForReport(std::chrono::milliseconds timeout) = 0;
};
