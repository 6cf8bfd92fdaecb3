// The promoted games on the main menu and the more-games screen. Each showing of either screen
// has a number and watches the network; once the probe address answers, the feed is read and
// the pictures it names are loaded and placed. A report counts only for the showing that asked
// and only while its screen is shown, and leaving the screen stops its monitor and drops its
// loads, so a late report can never act twice or on another screen.
#pragma once

#include <string_view>

#include "content/promo_handlers.h"
#include "platform/network.h"
#include "shell/tapped.h"

class GameStage;
struct DisplayObject;

// The more-games screen's word while it has no picture to show; the first picture placed hides
// it. Offline, or with no feed set, it is all the screen has to say.
inline constexpr std::string_view kNoGamesText = "nogames_txt";

// How long the monitor waits on the game clock before it asks again after a probe failed.
constexpr int kProbeIntervalMs = 5000;

// A new showing of a promo screen: its areas empty and deaf, the monitor asking at once.
void enter(GameStage& stage, DisplayObject& scope, const PromoScreen& rule);
void leavePromoScreen(GameStage& stage, int scene);
void probeAgain(GameStage& stage);
void promoReport(GameStage& stage, const platform::NetworkReport& report);

void run(GameStage& stage, const Tapped& tapped, const endGame1_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const endGame2_fnc& h);
