#include "app/web/web_network.h"

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <utility>

namespace {

// For a load's answer to arrive whole, as natively; a picture is decoded after it.
constexpr int kLoadMs = 20000;

web::WebNetwork* network = nullptr;  // the page's one network, for the callbacks below

}  // namespace

// clang-format off
// Requests in flight by id; a cancelled one is forgotten here, so no answer of it comes back.
// Ids are whole numbers well inside a double's exact range.
EM_JS(void, rl_network_setup, (), {
  Module.rl = Module.rl || {};
  var net = Module.rl.net = {loads: new Map(), probes: new Set()};
  window.addEventListener("online", function() {
    var waiting = Array.from(net.probes);
    net.probes.clear();
    waiting.forEach(function(id) { Module._rl_probe_answered(id); });
  });
  net.failed = function(id, error) {
    if (!net.loads.delete(id)) return;
    var size = lengthBytesUTF8(error) + 1, text = _malloc(size);
    stringToUTF8(error, text, size);
    Module._rl_load_failed(id, text);
    _free(text);
  };
  // The body of `url`, refused past `limit` bytes whatever the server says its length is, and
  // given up after `ms`. Credentials stay home: the feed host is someone else's server.
  net.fetchBytes = function(id, url, limit, ms) {
    var controller = new AbortController();
    var load = {controller: controller};
    load.timer = setTimeout(function() { load.timedOut = true; controller.abort(); }, ms);
    net.loads.set(id, load);
    var tooLarge = function() { return new Error("the answer is larger than " + limit + " bytes"); };
    return fetch(url, {signal: controller.signal, credentials: "omit", cache: "no-cache"})
      .then(function(response) {
        if (!response.ok) throw new Error("the server answered " + response.status);
        if (Number(response.headers.get("Content-Length")) > limit) throw tooLarge();
        var reader = response.body.getReader(), chunks = [], length = 0;
        var more = function() {
          return reader.read().then(function(part) {
            if (part.done) return;
            length += part.value.length;
            if (length > limit) {
              controller.abort();
              throw tooLarge();
            }
            chunks.push(part.value);
            return more();
          });
        };
        return more().then(function() {
          var bytes = new Uint8Array(length), at = 0;
          chunks.forEach(function(chunk) { bytes.set(chunk, at); at += chunk.length; });
          return bytes;
        });
      })
      .catch(function(error) {
        if (load.timedOut) throw new Error("no answer within " + ms / 1000 + " s");
        // fetch says no more than this when the host is down or withholds its CORS headers.
        if (error instanceof TypeError)
          throw new Error("the server cannot be reached, or sends no Access-Control-Allow-Origin (" + error.message + ")");
        throw error;
      })
      .finally(function() { clearTimeout(load.timer); });
  };
});
EM_JS(int, rl_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, rl_wait_online, (double id), { Module.rl.net.probes.add(id); });
EM_JS(void, rl_load_text, (double id, const char* url, int limit, int ms), {
  var net = Module.rl.net;
  net.fetchBytes(id, UTF8ToString(url), limit, ms).then(function(bytes) {
    if (!net.loads.delete(id)) return;
    var text = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, text);
    Module._rl_text_arrived(id, text, bytes.length);
    _free(text);
  }).catch(function(error) { net.failed(id, error.message); });
});
// Only the two formats a feed may name, told by their bytes, and no picture larger than `side`
// a side: an image element knows its size before it unpacks the pixels, which happens only when
// it is drawn.
EM_JS(void, rl_load_picture, (double id, const char* url, int limit, int ms, int side), {
  var net = Module.rl.net;
  net.fetchBytes(id, UTF8ToString(url), limit, ms).then(function(bytes) {
    var starts = function(magic) { return magic.every(function(b, i) { return bytes[i] === b; }); };
    var type = starts([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]) ? "image/png"
             : starts([0xFF, 0xD8, 0xFF]) ? "image/jpeg" : null;
    if (!type) throw new Error("not a PNG or JPEG picture");
    var address = URL.createObjectURL(new Blob([bytes], {type: type}));
    return new Promise(function(done, fail) {
      var image = new Image();
      image.onload = function() { done(image); };
      image.onerror = function() { fail(new Error("damaged picture")); };
      image.src = address;
    }).finally(function() { URL.revokeObjectURL(address); });
  }).then(function(image) {
    if (!net.loads.has(id)) return;
    var w = image.naturalWidth, h = image.naturalHeight;
    if (w < 1 || h < 1 || w > side || h > side)
      throw new Error("the picture is " + w + " x " + h + " pixels, more than " + side + " a side");
    var canvas = document.createElement("canvas");
    canvas.width = w;
    canvas.height = h;
    var context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    var rgba = context.getImageData(0, 0, w, h).data;
    net.loads.delete(id);
    var pixels = _malloc(rgba.length);
    HEAPU8.set(rgba, pixels);
    Module._rl_picture_arrived(id, pixels, w, h);
    _free(pixels);
  }).catch(function(error) { net.failed(id, error.message); });
});
EM_JS(void, rl_cancel, (double id), {
  var net = Module.rl.net, load = net.loads.get(id);
  net.probes.delete(id);
  if (!load) return;
  net.loads.delete(id);
  clearTimeout(load.timer);
  load.controller.abort();
});
// clang-format on

extern "C" {

EMSCRIPTEN_KEEPALIVE void rl_probe_answered(double id) {
  if (network) network->queue({.id = static_cast<platform::RequestId>(id), .ok = true});
}

EMSCRIPTEN_KEEPALIVE void rl_text_arrived(double id, const char* text, int length) {
  if (network)
    network->queue({.id = static_cast<platform::RequestId>(id),
                    .ok = true,
                    .text = std::string(text, static_cast<std::size_t>(length))});
}

// Straight RGBA from the canvas, row by row; the painter wants premultiplied ARGB.
EMSCRIPTEN_KEEPALIVE void rl_picture_arrived(double id, const std::uint8_t* rgba, int width,
                                             int height) {
  if (!network) return;
  auto picture = std::make_shared<platform::Bitmap>();
  picture->width = width;
  picture->height = height;
  picture->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::uint32_t& pixel : picture->pixels) {
    const std::uint32_t a = rgba[3];
    auto channel = [&](int i) { return (rgba[i] * a + 127) / 255; };
    pixel = a << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
    rgba += 4;
  }
  network->queue({.id = static_cast<platform::RequestId>(id), .ok = true, .picture = picture});
}

EMSCRIPTEN_KEEPALIVE void rl_load_failed(double id, const char* error) {
  if (network) network->queue({.id = static_cast<platform::RequestId>(id), .error = error});
}

}  // extern "C"

namespace web {

WebNetwork::WebNetwork(std::function<void()> arrived) : arrived_(std::move(arrived)) {
  network = this;
  rl_network_setup();
}

WebNetwork::~WebNetwork() {
  network = nullptr;
}

// The address is not asked: the browser's word stands for it.
void WebNetwork::probe(platform::RequestId id, std::string_view) {
  if (rl_online()) {
    queue({.id = id, .ok = true});
  } else {
    rl_wait_online(static_cast<double>(id));
  }
}

void WebNetwork::loadText(platform::RequestId id, std::string_view address) {
  rl_load_text(static_cast<double>(id), std::string(address).c_str(),
               static_cast<int>(platform::kMaxFeedBytes), kLoadMs);
}

void WebNetwork::loadPicture(platform::RequestId id, std::string_view address) {
  rl_load_picture(static_cast<double>(id), std::string(address).c_str(),
                  static_cast<int>(platform::kMaxPictureBytes), kLoadMs, platform::kMaxPictureSide);
}

void WebNetwork::cancel(platform::RequestId id) {
  rl_cancel(static_cast<double>(id));
  std::erase_if(ready_, [&](const platform::NetworkReport& report) { return report.id == id; });
}

std::vector<platform::NetworkReport> WebNetwork::takeReports() {
  std::vector<platform::NetworkReport> reports(std::make_move_iterator(ready_.begin()),
                                               std::make_move_iterator(ready_.end()));
  ready_.clear();
  return reports;
}

void WebNetwork::queue(platform::NetworkReport report) {
  ready_.push_back(std::move(report));
  if (arrived_) arrived_();
}

}  // namespace web
