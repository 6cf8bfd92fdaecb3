/*
 * Picks the directory for saved progress from the option, the data directory and the home
 * directory, in that order. The shorter overload only collects the last two from the process and
 * leaves the choice to the longer one.
 */
#include "app/save_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

bool absolute(const char* path) {
  return path && path[0] == '/';
}

}  // namespace

std::optional<std::filesystem::path> saveDirectory(const std::string& option, const char* dataHome,
                                                   const char* home, std::string& error) {
  if (!option.empty()) return std::filesystem::path(option);
  if (absolute(dataHome)) return std::filesystem::path(dataHome) / "roomlock";
  if (absolute(home)) return std::filesystem::path(home) / ".local" / "share" / "roomlock";
  error = "no home directory to keep saved progress in; name one with --save-dir DIR";
  return std::nullopt;
}

std::optional<std::filesystem::path> saveDirectory(const std::string& option, std::string& error) {
  const char* home = std::getenv("HOME");
  // A relative HOME is replaced too. Without a password entry it stays as it was, and the longer
  // overload rejects it.
  if (!absolute(home)) {
    if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
  }
  return saveDirectory(option, std::getenv("XDG_DATA_HOME"), home, error);
}
