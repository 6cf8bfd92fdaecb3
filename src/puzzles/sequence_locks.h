// The sequence and colour locks: order buttons counted in ch_<LL>, arrow buttons collected in
// x_<LL>, and colour cells stepped through their cycle, with their checks.
#pragma once

#include "content/puzzle_handlers.h"
#include "shell/tapped.h"

class GameStage;

void run(GameStage& stage, const Tapped& tapped, const ordBtn_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const checkOrd_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const arrBtn_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const checkArr_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const colBtn_fnc1& h);
void run(GameStage& stage, const Tapped& tapped, const checkCol_fnc1& h);

// The first colour cell, counted from 1, that shows another colour than the solution's (a cell
// still blank among them); 0 once every one is right. For the hints, which point at that cell.
int wrongPlace(GameStage& stage, const Tapped& enter, const checkCol_fnc1& h);

// The order button, by its number, that the count wants next; 0 once the count is complete,
// for the enter button then takes it.
int wrongPlace(GameStage& stage, const Tapped& enter, const checkOrd_fnc1& h);

// The arrow button, by its number, that the entry wants next while it is still on the way to
// the solution; 0 once it is complete or has gone wrong, for the enter button then takes the
// entry (or empties it for a fresh start).
int wrongPlace(GameStage& stage, const Tapped& enter, const checkArr_fnc1& h);
