#include "app/native/native_browser.h"

#include <SDL.h>

#include <string>

#include "app/native/web_address.h"
#include "progress/outside_links.h"

void NativeBrowser::open(std::string_view url) {
  const auto address = normalisedWebAddress(url);
  if (!address) {
    errors_ << "roomlock: not opening " << quotedAddress(url)
            << ": only http and https addresses are opened\n";
    return;
  }
  // SDL hands the address to the desktop's opener as one argument of its own.
  if (SDL_OpenURL(address->c_str()) != 0) {
    errors_ << "roomlock: cannot open " << *address << ": " << SDL_GetError() << "\n";
  }
}
