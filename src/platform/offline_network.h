// The network of a front-end that has none (yet): the device is never online, a load fails at
// once and no document is ever read. The game then shows its menus with empty picture areas.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/network.h"
#include "platform/xml_reader.h"

namespace platform {

class OfflineNetwork : public Network, public XmlReader {
 public:
  // A probe that never answers is what a monitor sees while the device is offline.
  void probe(RequestId, std::string_view) override {}
  void loadText(RequestId id, std::string_view) override { fail(id); }
  void loadPicture(RequestId id, std::string_view) override { fail(id); }
  void cancel(RequestId id) override {
    std::erase_if(failed_, [&](auto& r) { return r.id == id; });
  }
  std::vector<NetworkReport> takeReports() override { return std::exchange(failed_, {}); }

  std::optional<std::map<std::string, std::string>> rootChildren(std::string_view) override {
    return std::nullopt;
  }

 private:
  void fail(RequestId id) { failed_.push_back({.id = id, .error = "offline"}); }

  std::vector<NetworkReport> failed_;
};

}  // namespace platform
