// The platform of the headless console: nothing is played or shown; every call out of the core
// becomes one line of output, in the order it happens. The network is a real one handed in, or
// none: then the device is offline.
#pragma once

#include <map>
#include <ostream>
#include <random>
#include <string>

#include "platform/offline_network.h"
#include "platform/platform.h"

class HeadlessPlatform : public platform::Audio,
                         public platform::Browser,
                         public platform::Random,
                         public platform::StageListener,
                         public platform::Network {
 public:
  HeadlessPlatform(std::ostream& out, platform::KeyValueStore& store, unsigned seed);
  // Loads go to `network` and the feed is read by `xml`; both must outlive this.
  HeadlessPlatform(std::ostream& out, platform::KeyValueStore& store, unsigned seed,
                   platform::Network& network, platform::XmlReader& xml);

  platform::Platform platform() { return {*this, store_, *this, *this, *this, *this, xml_}; }

  platform::PlaybackId play(int id, std::string_view member, int repeats) override;
  void stop(platform::PlaybackId playback, std::string_view member) override;
  void setVolume(double volume) override;
  void open(std::string_view url) override;
  int below(int bound) override;
  void sceneShown(int scene) override;
  void overlayShown(int state) override;
  void picturePlaced(std::string_view area, std::string_view url) override;
  void probe(platform::RequestId id, std::string_view address) override;
  void loadText(platform::RequestId id, std::string_view address) override;
  void loadPicture(platform::RequestId id, std::string_view address) override;
  void cancel(platform::RequestId id) override;
  std::vector<platform::NetworkReport> takeReports() override;

 private:
  std::ostream& out_;
  platform::KeyValueStore& store_;
  platform::OfflineNetwork offline_;
  platform::Network& network_;
  platform::XmlReader& xml_;
  std::mt19937 random_;
  platform::PlaybackId nextPlayback_ = 1;
};

// Reports every write and flush of the store it wraps.
class LoggedStore : public platform::KeyValueStore {
 public:
  LoggedStore(std::ostream& out, platform::KeyValueStore& inner) : out_(out), inner_(inner) {}
  std::map<std::string, std::string> load() override { return inner_.load(); }
  void set(const std::string& key, const std::string& value) override;
  void flush() override;
  std::map<std::string, std::string> readBack() override { return inner_.readBack(); }

 private:
  std::ostream& out_;
  platform::KeyValueStore& inner_;
};
