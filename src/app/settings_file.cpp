/*
 * Reads a settings file into memory up to a size limit and lays its values over the defaults,
 * reporting problems on the given stream.
 */
#include "app/settings_file.h"

#include <filesystem>
#include <fstream>

std::optional<Settings> readSettings(const std::string& path, std::ostream& errors) {
  Settings settings;
  if (path.empty()) return settings;
  std::error_code error;
  std::ifstream file;
  if (std::filesystem::is_regular_file(path, error)) file.open(path, std::ios::binary);
  // One byte past the limit tells a file at the limit from one beyond it.
  std::string text(kMaxSettingsBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(file.is_open() ? static_cast<std::size_t>(file.gcount()) : 0);
  // A file shorter than the buffer ends the read with the fail and end-of-file bits set, not the
  // bad bit, so only bad() marks a real read error.
  if (!file.is_open() || file.bad()) {
    errors << "roomlock: cannot read the settings file " << path << "\n";
    return std::nullopt;
  }
  if (text.size() > kMaxSettingsBytes) {
    errors << "roomlock: the settings file " << path << " is larger than " << kMaxSettingsBytes
           << " bytes; it is not read\n";
    return std::nullopt;
  }
  errors << settingsReport(path, parseSettings(text, settings));
  return settings;
}
