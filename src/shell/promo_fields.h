// The promoted games' share of GameStage: the feed read last and the network work of the promo
// screen being shown. Only progress/promoted_games changes them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/network.h"

struct PromoFields {
  enum class Step { kProbe, kFeed, kPicture1, kPicture2 };
  // A request of the network still waiting for its report.
  struct Request {
    std::uint64_t showing = 0;  // the showing that asked; a report of an older one is dropped
    Step step = Step::kProbe;
    std::string address;
  };

  std::optional<std::map<std::string, std::string>> xml;  // absent until a feed is read
  // Numbers the showings of the promo screens; 0 before the first.
  std::uint64_t showing = 0;
  int screen = 0;  // the promo screen whose showing runs (monitor2b: 5, monitor2: 8); 0: none
  int areas = 0;   // how many picture areas it has
  std::map<platform::RequestId, Request> pending;
  platform::RequestId nextRequest = 1;
  int probeTimer = 0;  // the monitor waits to ask again; 0: it does not
};
