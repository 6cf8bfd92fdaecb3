// The network as the core sees it: does an address answer, and the two kinds of document the
// game reads (a feed's text, a picture). Every call returns at once; its answer is a
// NetworkReport that the front-end takes between events and hands to GameStage, so the core
// meets the network only on its own thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace platform {

using RequestId = std::uint64_t;

// What every front-end accepts from the network. A feed is a few lines and a picture area a few
// hundred pixels across; anything larger is refused, not cut short.
constexpr std::size_t kMaxFeedBytes = 64 * 1024;
constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
// Largest width and height of a picture. A small file can still claim a huge picture: the claim
// is read before anything is unpacked.
constexpr int kMaxPictureSide = 2048;

struct NetworkReport {
  RequestId id = 0;
  // A probe: the address answered. A load: the document arrived whole, within its limits (and
  // a picture decoded).
  bool ok = false;
  std::string text;                       // a text load's body
  std::shared_ptr<const Bitmap> picture;  // a picture load's pixels
  std::string error;                      // why not, for the log
};

class Network {
 public:
  virtual ~Network() = default;
  // Asks once whether `address` answers. A front-end that cannot ask (a browser page may not
  // reach an http address) answers whether the device is online.
  virtual void probe(RequestId id, std::string_view address) = 0;
  virtual void loadText(RequestId id, std::string_view address) = 0;
  // A PNG or JPEG picture.
  virtual void loadPicture(RequestId id, std::string_view address) = 0;
  // Drops a request; no report of it comes any more.
  virtual void cancel(RequestId id) = 0;
  // The reports that arrived since the last call, oldest first.
  virtual std::vector<NetworkReport> takeReports() = 0;
};

}  // namespace platform
