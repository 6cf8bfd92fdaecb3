// A key/value store that lives in memory only.
#pragma once

#include <map>
#include <string>

#include "platform/key_value_store.h"

class MemoryStore : public platform::KeyValueStore {
 public:
  std::map<std::string, std::string> load() override { return values_; }
  void set(const std::string& key, const std::string& value) override { values_[key] = value; }
  void flush() override {}

 private:
  std::map<std::string, std::string> values_;
};
