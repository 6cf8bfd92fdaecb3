// Leaving the game for a web page: a level's walkthrough video and the game's store page. Every
// address goes through openWebAddress, which hands only http and https addresses to the browser.
#pragma once

#include <string>
#include <string_view>

#include "content/link_handlers.h"
#include "shell/tapped.h"

class GameStage;

// Opens `address` in the browser if it is an http or https address; anything else opens nothing
// and is reported on standard error.
void openWebAddress(GameStage& stage, std::string_view address);
// `address` in quotes for a message, all but printable ASCII escaped and its length bounded:
// addresses from the network may hold anything.
std::string quotedAddress(std::string_view address);
// The watch page of the video videoLink names.
void playVid_fnc(GameStage& stage);

void run(GameStage& stage, const Tapped& tapped, const watchvideo_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const ratenow_fnc& h);
void run(GameStage& stage, const Tapped& tapped, const rate_fnc& h);
