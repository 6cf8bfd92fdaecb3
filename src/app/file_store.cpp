#include "app/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/save_format.h"

namespace {

// Far more than any save this game writes; a bigger file is not ours.
constexpr std::size_t kMaxFileSize = 1 << 20;

struct FileText {
  enum class Status { kMissing, kRead, kFailed } status;
  std::string text;
  std::string error;  // what went wrong, when it failed
};

// Opened without blocking and looked at before a byte is read: a named pipe or a device in the
// file's place would otherwise hold start-up for ever, or feed it without end.
FileText readFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    return {
        missing ? FileText::Status::kMissing : FileText::Status::kFailed, {}, std::strerror(errno)};
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return {FileText::Status::kFailed, {}, "not a regular file"};
  }
  FileText result{FileText::Status::kRead, {}};
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || result.text.size() + got > kMaxFileSize) {
      result = {FileText::Status::kFailed, {}, std::strerror(got < 0 ? errno : EFBIG)};
      break;
    }
    if (got == 0) break;
    result.text.append(buffer, got);
  }
  ::close(fd);
  return result;
}

bool writeAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return false;
    done += wrote;
  }
  return true;
}

// The temporary files of writes: a name no person would give a file of their own, so that the
// clean-up after a crash removes nothing but what a write of this game left.
std::string temporaryPrefix(const std::filesystem::path& file) {
  return "." + file.filename().string() + ".tmp-";
}

// Only regular files of exactly that name and mkstemp's six letters or digits are removed.
void removeStaleTemporaries(const std::filesystem::path& file) {
  const std::string prefix = temporaryPrefix(file);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    const bool temporary = name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
                           std::all_of(name.begin() + prefix.size(), name.end(),
                                       [](unsigned char c) { return std::isalnum(c); });
    if (temporary && entry.symlink_status(error).type() == std::filesystem::file_type::regular)
      std::filesystem::remove(entry.path(), error);
  }
}

// Makes a rename in `directory` itself survive a power cut.
void syncDirectory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileStore::FileStore(std::filesystem::path directory, std::ostream& errors)
    : directory_(std::move(directory)), file_(directory_ / "myStuff"), errors_(errors) {}

std::map<std::string, std::string> FileStore::load() {
  // A directory that cannot be made shows as a failed write at the first flush.
  std::error_code ignored;
  std::filesystem::create_directories(directory_, ignored);
  removeStaleTemporaries(file_);
  values_.clear();
  const FileText file = readFile(file_);
  switch (file.status) {
    case FileText::Status::kMissing:
      break;  // a first start
    case FileText::Status::kFailed:
      setAside(file.error);
      break;
    case FileText::Status::kRead:
      if (auto values = readSaveText(file.text)) {
        values_ = std::move(*values);
      } else {
        setAside("not a save file of this game");
      }
      break;
  }
  return values_;
}

void FileStore::setAside(const std::string& reason) {
  const std::filesystem::path aside = file_.string() + ".unreadable";
  if (::rename(file_.c_str(), aside.c_str()) == 0) {
    errors_ << "roomlock: saved progress " << file_.string() << " could not be read (" << reason
            << "); it was moved to " << aside.string() << " and the game starts afresh\n";
    return;
  }
  keepFile_ = true;
  errors_ << "roomlock: saved progress " << file_.string() << " could not be read (" << reason
          << ") nor moved aside (" << std::strerror(errno)
          << "); it is left as it is and this run's progress will not be saved\n";
}

void FileStore::set(const std::string& key, const std::string& value) {
  values_[key] = value;
}

void FileStore::flush() {
  if (keepFile_) return;  // said so when it was read
  const std::string error = replaceFile(writeSaveText(values_));
  if (error.empty() || reportedWriteFailure_) return;
  reportedWriteFailure_ = true;
  errors_ << "roomlock: could not save progress to " << file_.string() << " (" << error
          << "); the game goes on without saving\n";
}

std::string FileStore::replaceFile(const std::string& contents) {
  std::error_code made;
  std::filesystem::create_directories(directory_, made);
  std::string temporary = (directory_ / (temporaryPrefix(file_) + "XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && ::rename(temporary.c_str(), file_.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return std::strerror(error);
  }
  syncDirectory(directory_);
  return {};
}

std::map<std::string, std::string> FileStore::readBack() {
  const FileText file = readFile(file_);
  if (file.status != FileText::Status::kRead) return {};
  return readSaveText(file.text).value_or(std::map<std::string, std::string>{});
}
