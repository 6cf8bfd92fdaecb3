// A key/value store that lives in memory only. What was set but not flushed is not yet in its
// storage, so a missing flush shows in readBack.
#pragma once

#include <map>
#include <string>

#include "platform/key_value_store.h"

class MemoryStore : public platform::KeyValueStore {
 public:
  std::map<std::string, std::string> load() override { return values_; }
  void set(const std::string& key, const std::string& value) override { values_[key] = value; }
  void flush() override { stored_ = values_; }
  std::map<std::string, std::string> readBack() override { return stored_; }

 private:
  std::map<std::string, std::string> values_;
  std::map<std::string, std::string> stored_;
};
