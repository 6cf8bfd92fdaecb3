// The network of the browser build. A page served over https may not reach an http address, so
// a probe is answered by the browser's own word on whether it is online (at once, or when its
// `online` event comes); loads go through fetch, with the native build's limits of size and
// time, and pictures are decoded by an image element and read back as pixels from a canvas.
// The page's answers wait in a queue until the game takes them on its own turn. A feed host
// must send Access-Control-Allow-Origin, or the page may read neither its feed nor its pictures.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/network.h"

namespace web {

class WebNetwork : public platform::Network {
 public:
  // `arrived` runs whenever a report is queued, so the page can give the game a turn.
  explicit WebNetwork(std::function<void()> arrived);
  ~WebNetwork() override;
  WebNetwork(const WebNetwork&) = delete;
  WebNetwork& operator=(const WebNetwork&) = delete;

  void probe(platform::RequestId id, std::string_view address) override;
  void loadText(platform::RequestId id, std::string_view address) override;
  void loadPicture(platform::RequestId id, std::string_view address) override;
  void cancel(platform::RequestId id) override;
  std::vector<platform::NetworkReport> takeReports() override;

  // Whether a report waits to be taken.
  bool hasReports() const { return !ready_.empty(); }

  // The page's answers, from the callbacks in web_network.cpp.
  void queue(platform::NetworkReport report);

 private:
  std::function<void()> arrived_;
  std::deque<platform::NetworkReport> ready_;
};

}  // namespace web
