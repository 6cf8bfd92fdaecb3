#include "app/web/web_game.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "app/web/web_settings.h"
#include "art/painter.h"
#include "game/game_content.h"
#include "game/spoken_view.h"
#include "game/ways.h"
#include "rooms/rooms.h"
#include "shell/stage_tree.h"

namespace {

// While the sounds are still being made, a slice of that work each frame.
constexpr std::chrono::milliseconds kSoundSlice{4};

web::WebGame* game = nullptr;  // the page's one game, for the callbacks below

}  // namespace

// clang-format off
// The game's canvas is the page's; touches and the mouse come as pointer events on it, and the
// page's own gestures (scrolling, zooming, selecting, the context menu) are kept off it.
EM_JS(void, rl_page_setup, (), {
  var canvas = document.getElementById("stage");
  Module.rl = Module.rl || {};
  Module.rl.contexts = [canvas.getContext("2d", {alpha: false})];
  // A browser lets a page open another only in answer to the player, and a finger (unlike the
  // mouse) touching down is not that yet: a page the game opens on a touch-down waits for the
  // finger to lift. Otherwise a walkthrough touched after a moment's reading would not open.
  var opens = {finger: null, waiting: []};
  Module.rl.open = function(address) {
    if (opens.finger !== null) opens.waiting.push(address);
    else window.open(address, "_blank", "noopener");
  };
  var at = function(event, kind) {
    event.preventDefault();
    // The mouse plays with its main button only, as in the native window.
    if (event.pointerType == "mouse" && kind != 2 && event.button != 0) return;
    if (kind != 2) Module.rl.unlockAudio();
    if (kind == 0 && event.pointerType != "mouse" && opens.finger === null)
      opens.finger = event.pointerId;
    var box = canvas.getBoundingClientRect();
    Module._rl_pointer(kind, event.pointerId, (event.clientX - box.left) * canvas.width / box.width,
                       (event.clientY - box.top) * canvas.height / box.height);
    if (kind != 0 && event.pointerId === opens.finger) {
      opens.finger = null;
      opens.waiting.splice(0).forEach(Module.rl.open);
    }
  };
  canvas.addEventListener("pointerdown", function(e) { at(e, 0); });
  canvas.addEventListener("pointerup", function(e) { at(e, 1); });
  canvas.addEventListener("pointercancel", function(e) { at(e, 2); });
  canvas.addEventListener("contextmenu", function(e) { e.preventDefault(); });
  canvas.addEventListener("touchstart", function(e) { e.preventDefault(); }, {passive: false});
  Module.rl.where = function(name) {
    var size = lengthBytesUTF8(name) + 1, text = _malloc(size), out = _malloc(16);
    stringToUTF8(name, text, size);
    var found = Module._rl_where(text, out);
    var centre = found ? [HEAPF64[out >> 3], HEAPF64[(out >> 3) + 1]] : null;
    _free(text);
    _free(out);
    return centre;
  };
});
EM_JS(void, rl_shown, (int scene), { Module.rl.scene = scene; });
EM_JS(void, rl_overlay_shown, (int state), { Module.rl.overlay = state; });
EM_JS(void, rl_picture_placed, (const char* area, int areaLength, const char* url, int urlLength), {
  Module.rl.pictures = Module.rl.pictures || {};
  Module.rl.pictures[UTF8ToString(area, areaLength)] = UTF8ToString(url, urlLength);
});
EM_JS(void, rl_first_frame, (), { performance.mark("first-frame"); });
// How many views are still to draw ahead: the benchmark taps once they are drawn.
EM_JS(void, rl_ahead, (int views), { Module.rl.ahead = views; });
EM_JS(void, rl_clear, (), {
  var x = Module.rl.contexts[0];
  x.setTransform(1, 0, 0, 1, 0, 0);
  x.globalAlpha = 1;
  x.fillStyle = "#000";
  x.fillRect(0, 0, x.canvas.width, x.canvas.height);
});
// The accessible layer beside the canvas (index.html): the news spoken by its live region, the
// view's words, and one button per object a tap reaches, in reading order, each tapping at its
// place. A focused button rings its object on the stage; Escape taps the way back.
EM_JS(void, rl_spoken, (const char* json, int length), {
  var told = JSON.parse(UTF8ToString(json, length));
  var layer = document.getElementById("controls"), ring = document.getElementById("ring");
  if (!layer) return;
  var canvas = document.getElementById("stage");
  if (told.news) {
    // The same words twice are spoken twice only if the region changes in between.
    var news = document.getElementById("news");
    news.textContent = "";
    setTimeout(function() { news.textContent = told.news; }, 30);
  }
  document.getElementById("view").textContent = told.says;
  var focused = document.activeElement && document.activeElement.dataset
                    ? document.activeElement.dataset.object : null;
  var place = function(button) {
    var box = canvas.getBoundingClientRect(), k = box.width / canvas.width;
    var at = button.rl.at;
    ring.style.left = box.left + (told.fit[0] + at[0] * told.fit[2]) * k + "px";
    ring.style.top = box.top + (told.fit[1] + at[1] * told.fit[2]) * k + "px";
    ring.style.width = at[2] * told.fit[2] * k + "px";
    ring.style.height = at[3] * told.fit[2] * k + "px";
    ring.hidden = false;
  };
  layer.textContent = "";
  ring.hidden = true;
  told.objects.forEach(function(o) {
    var button = document.createElement("button");
    button.textContent = o.says;
    button.dataset.object = o.name;
    button.rl = o;
    button.addEventListener("focus", function() { place(button); });
    button.addEventListener("blur", function() { ring.hidden = true; });
    button.addEventListener("click", function() {
      Module.rl.unlockAudio();
      Module._rl_tap_at(o.x, o.y);
    });
    layer.appendChild(button);
    if (o.name === focused) button.focus();
  });
  if (focused && !layer.contains(document.activeElement) && layer.firstChild)
    layer.firstChild.focus();
});
EM_JS(void, rl_access_setup, (), {
  document.addEventListener("keydown", function(event) {
    if (event.key !== "Escape") return;
    var layer = document.getElementById("controls");
    var back = layer && (layer.querySelector('[data-object="close1_btn"]') ||
                         Array.prototype.find.call(layer.children, function(b) {
                           return b.textContent === "Back";
                         }));
    if (back) {
      event.preventDefault();
      back.click();
    }
  });
});
// clang-format on

extern "C" {

EMSCRIPTEN_KEEPALIVE void rl_pointer(int kind, int id, double x, double y) {
  if (game) game->pointer(kind, id, x, y);
}

EMSCRIPTEN_KEEPALIVE void rl_tap_at(double x, double y) {
  if (game) game->tapAt(x, y);
}

EMSCRIPTEN_KEEPALIVE int rl_where(const char* name, double* centre) {
  return game && game->centreOf(name, centre[0], centre[1]);
}

}  // extern "C"

namespace web {

namespace {

EM_BOOL onFrame(double, void*) {
  game->run();
  return EM_FALSE;
}

void onWakeUp(void*) {
  game->run();
}

void onAhead(void*) {
  game->drawAhead();
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  game->setActive(!event->hidden);
  return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
  game->resized();
  return EM_FALSE;
}

// The game with the settings the page was given.
Content pageContent() {
  Content content = gameContent();
  content.settings = std::make_shared<const Settings>(pageSettings());
  return content;
}

}  // namespace

WebGame::WebGame()
    : random_(std::random_device{}()),
      network_([this] { schedule(); }),
      stage_(pageContent(), {audio_, store_, browser_, random_, *this, network_, xml_}) {}

void WebGame::start() {
  game = this;
  rl_page_setup();
  rl_access_setup();
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
  stage_.start();
  last_ = emscripten_get_now();
  schedule();
}

void WebGame::resized() {
  dirty_ = true;
  schedule();
}

void WebGame::run() {
  framePending_ = false;
  advanceClock();
  stage_.takeNetworkReports();
  if (dirty_) draw();
  if (drawn_ && !soundsReady_) soundsReady_ = audio_.renderSome(kSoundSlice);
  schedule();
}

void WebGame::advanceClock() {
  const double now = emscripten_get_now();
  if (last_ >= 0 && now > last_) {
    carried_ += now - last_;
    const double whole = std::floor(carried_);
    carried_ -= whole;
    stage_.advance(static_cast<std::int64_t>(whole));
  }
  last_ = now;
}

void WebGame::schedule() {
  if (dirty_ || network_.hasReports() || (drawn_ && !soundsReady_)) {
    if (!framePending_) emscripten_request_animation_frame(onFrame, nullptr);
    framePending_ = true;
    return;
  }
  // A turn of its own, after any input already waiting.
  if (!ahead_.empty() && !aheadPending_) {
    aheadPending_ = true;
    emscripten_set_timeout(onAhead, 0, nullptr);
  }
  if (wakeUp_) emscripten_clear_timeout(wakeUp_);
  wakeUp_ = 0;
  if (const auto due = stage_.timers().nextDue()) {
    const auto in = std::max<std::int64_t>(*due - stage_.timers().now(), 0);
    wakeUp_ = emscripten_set_timeout(onWakeUp, static_cast<double>(in) - carried_, nullptr);
  }
}

void WebGame::draw() {
  int width = 0, height = 0;
  fitToWindow(width, height);
  fit_ = art::StageFit::of(width, height);
  dirty_ = false;
  rl_clear();
  pictures_.newFrame(stage_.scene(), stage_.closeUpShown() ? stage_.closeUpState() : 0);
  WebCanvas canvas(0, &pictures_);
  canvas.save();
  canvas.translate(fit_.x, fit_.y);
  canvas.scale(fit_.scale, fit_.scale);
  art::paintStage(canvas, stage_.root());
  canvas.restore();
  if (!drawn_) rl_first_frame();
  drawn_ = true;
  tell();
  planAhead();
}

namespace {

void quoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += ' ';
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

// The accessible layer follows every change the stage shows; it is rebuilt only when what it
// offers changed, not on each frame of an animation, so a screen reader's place in it holds.
void WebGame::tell() {
  const SpokenView view = spokenView(stage_, allRooms());
  const std::string news = narrator_.news(stage_, allRooms(), view);
  std::string json = "\"says\":";
  quoted(json, view.says);
  json += ",\"fit\":[" + std::to_string(fit_.x) + "," + std::to_string(fit_.y) + "," +
          std::to_string(fit_.scale) + "],\"objects\":[";
  for (std::size_t i = 0; i < view.objects.size(); ++i) {
    const SpokenObject& o = view.objects[i];
    if (i) json += ',';
    json += "{\"name\":";
    quoted(json, o.name);
    json += ",\"says\":";
    quoted(json, o.says);
    json += ",\"x\":" + std::to_string(o.x) + ",\"y\":" + std::to_string(o.y) + ",\"at\":[" +
            std::to_string(o.at.x) + "," + std::to_string(o.at.y) + "," + std::to_string(o.at.w) +
            "," + std::to_string(o.at.h) + "]}";
  }
  json += "]}";
  if (news.empty() && json == told_) return;
  told_ = json;
  std::string message = "{\"news\":";
  quoted(message, news);
  message += "," + json;
  rl_spoken(message.data(), static_cast<int>(message.size()));
}

// A tap at a point of the stage, as the accessible layer's buttons give it.
void WebGame::tapAt(double x, double y) {
  advanceClock();
  if (pointerId_ >= 0) return;
  ahead_.clear();
  stage_.touchDown(x, y);
  stage_.touchUp(x, y);
  schedule();
}

// What no view one tap away wants goes before any picture is drawn ahead: the last view's
// pictures and the next ones are never held together.
void WebGame::planAhead() {
  const std::vector<int> scenes = scenesOneTapAway(stage_);
  ahead_.clear();
  WebCanvas canvas(0, &pictures_);
  canvas.save();
  canvas.translate(fit_.x, fit_.y);
  canvas.scale(fit_.scale, fit_.scale);
  for (const int scene : scenes) {
    pictures_.keepFor(scene);
    if (!art::keepSceneBackdrop(canvas, stage_.root(), scene, art::Canvas::Missing::kLeave))
      ahead_.push_back(scene);
  }
  canvas.restore();
  std::reverse(ahead_.begin(), ahead_.end());
  pictures_.letGoOfTheRest(scenes);
  rl_ahead(static_cast<int>(ahead_.size()));
}

void WebGame::drawAhead() {
  aheadPending_ = false;
  if (dirty_ || ahead_.empty()) return;
  WebCanvas canvas(0, &pictures_);
  canvas.save();
  canvas.translate(fit_.x, fit_.y);
  canvas.scale(fit_.scale, fit_.scale);
  // What does not fit is given up, and the views less likely after it too.
  pictures_.keepFor(ahead_.back());
  const bool kept =
      art::keepSceneBackdrop(canvas, stage_.root(), ahead_.back(), art::Canvas::Missing::kDraw);
  canvas.restore();
  if (kept) {
    ahead_.pop_back();
  } else {
    ahead_.clear();
  }
  rl_ahead(static_cast<int>(ahead_.size()));
  schedule();
}

void WebGame::pointer(int kind, int id, double x, double y) {
  // The tap comes at the time it happened: timers due before it run first.
  advanceClock();
  const double stageX = fit_.stageX(x), stageY = fit_.stageY(y);
  if (kind == 0 && pointerId_ < 0) {
    pointerId_ = id;
    // No view is drawn ahead while a finger is down: the frame its lift asks for comes first.
    ahead_.clear();
    stage_.touchDown(stageX, stageY);
  } else if (kind != 0 && id == pointerId_) {
    pointerId_ = -1;
    // A pointer the browser took over is lifted where no button is, so it taps nothing.
    if (kind == 1) {
      stage_.touchUp(stageX, stageY);
    } else {
      stage_.touchUp(-1, -1);
    }
    if (!dirty_) planAhead();
  }
  schedule();
}

// Hiding the page and showing it again: the game hears of each change once.
void WebGame::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  advanceClock();
  active ? stage_.activate() : stage_.deactivate();
  schedule();
}

bool WebGame::centreOf(const char* name, double& x, double& y) {
  const DisplayObject* object = stage::findShown(stage_.root(), name);
  if (!object || !object->takesTaps()) return false;
  x = object->rect.centreX();
  y = object->rect.centreY();
  return true;
}

void WebGame::sceneShown(int scene) {
  rl_shown(scene);
}

void WebGame::overlayShown(int state) {
  rl_overlay_shown(state);
}

// The page's tests see which picture is in which area (Module.rl.pictures).
void WebGame::picturePlaced(std::string_view area, std::string_view url) {
  rl_picture_placed(area.data(), static_cast<int>(area.size()), url.data(),
                    static_cast<int>(url.size()));
}

}  // namespace web
