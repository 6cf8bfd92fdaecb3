/*
 * Holds one fixed table of sentences and hands it out. Views are keyed by scene number, which has
 * to match the numbers in the menu scenes' rows. Objects are keyed by name alone, so one entry for
 * endGame1 covers both the main menu and the More games screen.
 */
#include "progress/menu_words.h"

// clang-format off
const Words kMenuWords{
    .views = {
        {.scene = 1, .says = "Roomlock. The game is loading."},
        {.scene = 5, .says = "The main menu. Play, or go on where you left off."},
        {.scene = 6, .says = "Options. The sound and the music can be switched off here."},
        {.scene = 7, .says = "How to play."},
        {.scene = 8, .says = "More games."},
        {.scene = 9, .says = "Choose a level. Twenty levels in four rows of five; a level not yet open is locked."},
        {.scene = 10, .says = "Walkthroughs. Each open level has a video of its solution."},
        {.scene = 12, .says = "You escaped!"},
        {.scene = 16, .says = "A word between levels."},
        {.scene = 19, .says = "The tutorial, in the first room: a cosy study with a locked door ahead."},
    },
    .objects = {
        {.object = "endGame1", .says = "Another game of ours: open its page"},
        {.object = "endGame2", .says = "A second game of ours: open its page"},
        {.object = "menu_btn", .says = "Menu"},
    },
};
// clang-format on

const Words& menuWords() {
  // Returns the table itself, which lasts as long as the program.
  return kMenuWords;
}
