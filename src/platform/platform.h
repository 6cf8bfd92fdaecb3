// Everything outside the process that the core calls out to, gathered in one place so a
// front-end hands the game a single value.
#pragma once

#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/key_value_store.h"
#include "platform/network.h"
#include "platform/random.h"
#include "platform/stage_listener.h"
#include "platform/xml_reader.h"

namespace platform {

struct Platform {
  Audio& audio;
  KeyValueStore& store;
  Browser& browser;
  Random& random;
  StageListener& listener;
  Network& network;  // platform/offline_network.h serves a front-end without one
  XmlReader& xml;
};

}  // namespace platform
