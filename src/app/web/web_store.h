// WebStore: the saved progress in the browser, one localStorage item "myStuff" holding the same
// text as the desktop builds' file (app/save_format.h), so both read and write one format.
//
// localStorage replaces an item whole, so a write is never half done. An item that does not
// read is first copied aside to "myStuff.unreadable" (replacing an older one) and the game
// starts afresh; if it cannot be set aside it is left alone and this run saves nothing. Storage
// that refuses (a private window, a full quota) is reported once on the page's console and the
// game goes on with what it holds.
#pragma once

#include "platform/key_value_store.h"

namespace web {

class WebStore : public platform::KeyValueStore {
 public:
  std::map<std::string, std::string> load() override;
  void set(const std::string& key, const std::string& value) override { values_[key] = value; }
  void flush() override;
  std::map<std::string, std::string> readBack() override;

 private:
  std::map<std::string, std::string> values_;
  bool keepItem_ = false;  // an unreadable item that could not be set aside is never written over
  bool reportedWriteFailure_ = false;
};

}  // namespace web
