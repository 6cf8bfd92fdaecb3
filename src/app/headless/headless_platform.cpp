/*
 * Writes one line to the stream for each sound, browser, scene, overlay and picture call, and does
 * nothing more with it. Network calls go on to whichever network the constructor bound, and their
 * reports come back through takeReports unchanged. LoggedStore treats saving the same way: a line
 * first, then the wrapped store.
 */
#include "app/headless/headless_platform.h"

#include "app/headless/number_text.h"

// The device's own offline_ serves as both network and XML reader here.
HeadlessPlatform::HeadlessPlatform(std::ostream& out, platform::KeyValueStore& store, unsigned seed)
    : out_(out), store_(store), network_(offline_), xml_(offline_), random_(seed) {}

HeadlessPlatform::HeadlessPlatform(std::ostream& out, platform::KeyValueStore& store, unsigned seed,
                                   platform::Network& network, platform::XmlReader& xml)
    : out_(out), store_(store), network_(network), xml_(xml), random_(seed) {}

// Ids count up from 1, so two plays of one member still get different ids.
platform::PlaybackId HeadlessPlatform::play(int, std::string_view member, int) {
  out_ << "sound " << member << '\n';
  return nextPlayback_++;
}

void HeadlessPlatform::stop(platform::PlaybackId, std::string_view member) {
  out_ << "stop " << member << '\n';
}

void HeadlessPlatform::setVolume(double volume) {
  out_ << "volume " << numberText(volume) << '\n';
}

void HeadlessPlatform::open(std::string_view url) {
  out_ << "open " << url << '\n';
}

// The distribution includes both ends, hence bound - 1: below(6) gives 0 to 5. `bound` must be at
// least 1.
int HeadlessPlatform::below(int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

void HeadlessPlatform::sceneShown(int scene) {
  out_ << "scene " << scene << '\n';
}

void HeadlessPlatform::overlayShown(int state) {
  if (state == 0) {
    out_ << "overlay hidden\n";
  } else {
    out_ << "overlay " << state << '\n';
  }
}

void HeadlessPlatform::picturePlaced(std::string_view area, std::string_view url) {
  out_ << "picture " << area << ' ' << url << '\n';
}

// Unlike the two loads, a probe prints no line.
void HeadlessPlatform::probe(platform::RequestId id, std::string_view address) {
  network_.probe(id, address);
}

void HeadlessPlatform::loadText(platform::RequestId id, std::string_view address) {
  out_ << "load " << address << '\n';
  network_.loadText(id, address);
}

void HeadlessPlatform::loadPicture(platform::RequestId id, std::string_view address) {
  out_ << "load " << address << '\n';
  network_.loadPicture(id, address);
}

void HeadlessPlatform::cancel(platform::RequestId id) {
  network_.cancel(id);
}

std::vector<platform::NetworkReport> HeadlessPlatform::takeReports() {
  return network_.takeReports();
}

void LoggedStore::set(const std::string& key, const std::string& value) {
  out_ << "save " << key << ' ' << value << '\n';
  inner_.set(key, value);
}

void LoggedStore::flush() {
  out_ << "flush\n";
  inner_.flush();
}
