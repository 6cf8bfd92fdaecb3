#include "rooms/data_check.h"
std::vector<std::string> checkRoom(const Room&) {
  return {};
}
