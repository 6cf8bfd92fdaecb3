#include "app/settings_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

std::optional<Settings> readSettings(const std::string& path, std::ostream& errors) {
  Settings settings;
  if (path.empty()) return settings;
  std::error_code error;
  std::ifstream file;
  if (std::filesystem::is_regular_file(path, error)) file.open(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (!file.is_open() || file.bad()) {
    errors << "roomlock: cannot read the settings file " << path << "\n";
    return std::nullopt;
  }
  for (const SettingsProblem& problem : parseSettings(text, settings))
    errors << "roomlock: " << path << " line " << problem.line << ": " << problem.message << "\n";
  return settings;
}
