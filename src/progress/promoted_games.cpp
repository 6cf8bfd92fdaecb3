#include "progress/promoted_games.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/handler.h"
#include "progress/outside_links.h"
#include "progress/settings.h"
#include "progress/warning.h"
#include "shell/game_stage.h"

namespace {

using Step = PromoFields::Step;

struct Area {
  std::string_view name;     // the picture area on the screen
  std::string_view picture;  // the feed's element naming its picture
  std::string_view link;     // and the page a touch-down opens
};
constexpr std::array<Area, 2> kAreas{{
    {"endGame1", "mang1_img", "mang1_link_and"},
    {"endGame2", "mang2_img", "mang2_link_and"},
}};

const Handler& touchDown(int n) {
  static const std::array<Handler, 2> handlers{endGame1_fnc{}, endGame2_fnc{}};
  return handlers[n];
}

void ask(GameStage& stage, Step step, const std::string& address) {
  PromoFields& promo = stage.promo;
  const platform::RequestId id = promo.nextRequest++;
  promo.pending[id] = {.showing = promo.showing, .step = step, .address = address};
  platform::Network& network = stage.platform().network;
  switch (step) {
    case Step::kProbe:
      network.probe(id, address);
      break;
    case Step::kFeed:
      network.loadText(id, address);
      break;
    case Step::kPicture1:
    case Step::kPicture2:
      network.loadPicture(id, address);
      break;
  }
}

// monitor2b / monitor2: one question to the network, asked again on the game clock until it
// is answered.
void startProbe(GameStage& stage) {
  ask(stage, Step::kProbe, stage.content().settings->networkProbe);
}

// The showing ends: no monitor, no load, and no report of them counts any more.
void stopShowing(GameStage& stage) {
  PromoFields& promo = stage.promo;
  for (const auto& [id, request] : promo.pending)
    stage.platform().network.cancel(id);
  promo.pending.clear();
  stage.timers().stop(promo.probeTimer);
  promo.probeTimer = 0;
  promo.screen = 0;
}

// checkHTTP2b / checkHTTP2 once the network answers: the areas take touch-downs from now on,
// the monitor is done, and MainClass2 / MainClass reads the feed.
void networkAvailable(GameStage& stage) {
  for (int n = 0; n < stage.promo.areas; ++n) {
    if (DisplayObject* area = stage.object(kAreas[n].name)) {
      area->onDown = &touchDown(n);
      area->enabled = true;
    }
  }
  ask(stage, Step::kFeed, stage.content().settings->promoFeed);
}

// showXML2 / showXML. A feed that does not parse leaves the one read before it in place, for
// the taps.
void feedArrived(GameStage& stage, const std::string& text) {
  auto xml = stage.platform().xml.rootChildren(text);
  if (!xml) {
    warn("roomlock: the promoted games' feed is not well-formed XML\n");
    return;
  }
  PromoFields& promo = stage.promo;
  promo.xml = std::move(*xml);
  for (int n = 0; n < promo.areas; ++n) {
    const auto found = promo.xml->find(std::string(kAreas[n].picture));
    if (found == promo.xml->end()) continue;
    if (!isWebAddress(found->second)) {
      warn("roomlock: not loading " + quotedAddress(found->second) + " (" +
           std::string(kAreas[n].picture) +
           " of the promoted games' feed): not an http or https address\n");
      continue;
    }
    ask(stage, n == 0 ? Step::kPicture1 : Step::kPicture2, found->second);
  }
}

void placePicture(GameStage& stage, int n, std::shared_ptr<const platform::Bitmap> picture,
                  const std::string& address) {
  if (DisplayObject* area = stage.object(kAreas[n].name)) {
    area->picture = std::move(picture);
    if (DisplayObject* none = stage.object(kNoGamesText)) none->visible = false;
    stage.platform().listener.picturePlaced(kAreas[n].name, address);
  }
}

void openPromoLink(GameStage& stage, int n) {
  const PromoFields& promo = stage.promo;
  if (!promo.xml) return;
  const auto found = promo.xml->find(std::string(kAreas[n].link));
  if (found != promo.xml->end()) openWebAddress(stage, found->second);
}

}  // namespace

void enter(GameStage& stage, DisplayObject& scope, const PromoScreen& rule) {
  stopShowing(stage);
  PromoFields& promo = stage.promo;
  ++promo.showing;
  promo.screen = stage.scene();
  promo.areas = std::min<int>(rule.areas, kAreas.size());
  for (int n = 0; n < promo.areas; ++n) {
    if (DisplayObject* area = stage.object(kAreas[n].name, scope)) area->enabled = false;
  }
  // Without a feed there is nothing to show, and without a probe the device is never online:
  // the areas stay empty and nothing goes over the network.
  const Settings& settings = *stage.content().settings;
  if (!settings.promoFeed.empty() && !settings.networkProbe.empty()) startProbe(stage);
}

void leavePromoScreen(GameStage& stage, int scene) {
  if (stage.promo.screen == scene) stopShowing(stage);
}

void probeAgain(GameStage& stage) {
  stage.promo.probeTimer = 0;
  if (stage.promo.screen == stage.scene()) startProbe(stage);
}

void promoReport(GameStage& stage, const platform::NetworkReport& report) {
  PromoFields& promo = stage.promo;
  const auto found = promo.pending.find(report.id);
  if (found == promo.pending.end()) return;
  const PromoFields::Request request = std::move(found->second);
  promo.pending.erase(found);
  if (request.showing != promo.showing || promo.screen != stage.scene()) return;
  if (!report.ok && request.step != Step::kProbe) {
    warn("roomlock: cannot load " + quotedAddress(request.address) + ": " + report.error + "\n");
    return;
  }
  switch (request.step) {
    case Step::kProbe:
      if (report.ok) {
        networkAvailable(stage);
      } else {
        promo.probeTimer = stage.timers().start(TimerEvent::kProbeAgain, kProbeIntervalMs, 1);
      }
      break;
    case Step::kFeed:
      feedArrived(stage, report.text);
      break;
    case Step::kPicture1:
    case Step::kPicture2:
      if (report.picture)
        placePicture(stage, request.step == Step::kPicture1 ? 0 : 1, report.picture,
                     request.address);
      break;
  }
}

void run(GameStage& stage, const Tapped&, const endGame1_fnc&) {
  openPromoLink(stage, 0);
}

void run(GameStage& stage, const Tapped&, const endGame2_fnc&) {
  openPromoLink(stage, 1);
}
