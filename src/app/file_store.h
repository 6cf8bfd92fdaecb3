// FileStore: the saved progress "myStuff" as a file in the save directory, for the front-ends
// that have a file system. Every flush replaces the file atomically (a temporary file in the same
// directory, flushed to disk, renamed over the old one), so a crash or a power cut at any moment
// leaves either the old or the new contents.
//
// Nothing here stops the game or shows the player anything; problems go to `errors`, one line
// each. A file that cannot be read or parsed, or is not a regular file at all (a named pipe, a
// device, a directory), gives a first start after it has been moved aside to myStuff.unreadable
// (replacing an older one), so nothing is silently destroyed. A write that fails is reported
// once; the game goes on with what it holds in memory. The temporary files of writes a crash cut
// short (.myStuff.tmp- and six letters or digits) are cleared away when the store is next
// loaded; nothing else in the directory is touched.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "platform/key_value_store.h"

class FileStore : public platform::KeyValueStore {
 public:
  // The directory is created, with its parents, when it is missing.
  FileStore(std::filesystem::path directory, std::ostream& errors);

  std::map<std::string, std::string> load() override;
  void set(const std::string& key, const std::string& value) override;
  void flush() override;
  std::map<std::string, std::string> readBack() override;

  const std::filesystem::path& file() const { return file_; }

 private:
  void setAside(const std::string& reason);
  // An empty text on success, else what went wrong.
  std::string replaceFile(const std::string& contents);

  std::filesystem::path directory_;
  std::filesystem::path file_;
  std::ostream& errors_;
  std::map<std::string, std::string> values_;
  bool keepFile_ = false;  // an unreadable file that could not be moved aside is never written over
  bool reportedWriteFailure_ = false;
};
