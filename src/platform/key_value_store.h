// The small persisted store that keeps saved progress. Values are short texts; the store is read
// once when opened and written through with an explicit flush.
#pragma once

#include <map>
#include <string>

namespace platform {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // Every key and value the store holds; empty for a new or unreadable store.
  virtual std::map<std::string, std::string> load() = 0;
  virtual void set(const std::string& key, const std::string& value) = 0;
  // Makes every earlier set durable. Failure is the store's to report; the game goes on.
  virtual void flush() = 0;
  // What storage holds now, read afresh: what the next start would load. It changes nothing,
  // and an unreadable store reads as empty. For checking saves from the console and tests.
  virtual std::map<std::string, std::string> readBack() = 0;
};

}  // namespace platform
