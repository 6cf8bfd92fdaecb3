// The arguments of the handlers that leave the game for a web page: the walkthrough dialog in
// every room, the walkthrough list and the store page buttons.
#pragma once

struct showwt_fnc {};      // opens the walkthrough dialog
struct watchnow_fnc {};    // closes it and opens the level's video
struct watchlater_fnc {};  // closes it
struct watchvideo_fnc {};  // selectwth_btn<NN>: level NN's video
struct ratenow_fnc {};     // the store page; the screen stays
struct rate_fnc {};        // the store page, then level 4
