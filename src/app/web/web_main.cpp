// roomlock.js and roomlock.wasm: the game on a web page (site/index.html holds the canvas).
#include "app/web/web_game.h"

int main() {
  // The game lives as long as the page: main returns, the frame loop goes on.
  auto* game = new web::WebGame();
  game->start();
}
