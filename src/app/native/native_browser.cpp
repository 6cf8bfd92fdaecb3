#include "app/native/native_browser.h"

#include <SDL.h>

#include <string>

#include "progress/outside_links.h"
#include "progress/settings.h"

void NativeBrowser::open(std::string_view url) {
  if (!isWebAddress(url)) {
    errors_ << "roomlock: not opening " << quotedAddress(url)
            << ": only http and https addresses are opened\n";
    return;
  }
  // SDL hands the address to the desktop's opener as one argument of its own.
  const std::string address(url);
  if (SDL_OpenURL(address.c_str()) != 0) {
    errors_ << "roomlock: cannot open " << address << ": " << SDL_GetError() << "\n";
  }
}
