/*
 * Settles the save directory first and the settings second, and gives up at the first one missing.
 */
#include "app/desktop_start.h"

#include "app/save_location.h"
#include "app/settings_file.h"

std::optional<DesktopStart> readDesktopStart(const std::string& saveDirOption,
                                             const std::string& settingsFile,
                                             std::ostream& errors) {
  std::string error;
  auto directory = saveDirectory(saveDirOption, error);
  if (!directory) {
    // saveDirectory gives its reason back as text, so it is printed here; readSettings is handed
    // the stream.
    errors << "roomlock: " << error << "\n";
    return std::nullopt;
  }
  auto settings = readSettings(settingsFile, errors);
  if (!settings) return std::nullopt;
  return DesktopStart{std::move(*directory), std::move(*settings)};
}
