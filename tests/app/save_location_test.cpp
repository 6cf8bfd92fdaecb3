/*
 * Checks the order in which saveDirectory picks a place: the option, then the data home, then the
 * home directory.
 */
#include "app/save_location.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveLocation, OptionThenDataHomeThenHome) {
  struct Case {
    const char* option;
    const char* dataHome;
    const char* home;
    const char* directory;  // null: nowhere
  };
  // An empty or relative data home is passed over as if unset. A relative home leaves nowhere to
  // save, while the option may be relative.
  const Case cases[] = {
      {"saves", "/data", "/home/p", "saves"},
      {"", "/data", "/home/p", "/data/roomlock"},
      {"", nullptr, "/home/p", "/home/p/.local/share/roomlock"},
      {"", "", "/home/p", "/home/p/.local/share/roomlock"},
      {"", "relative/data", "/home/p", "/home/p/.local/share/roomlock"},
      {"", nullptr, nullptr, nullptr},
      {"", nullptr, "relative", nullptr},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto directory = saveDirectory(c.option, c.dataHome, c.home, error);
    if (c.directory) {
      EXPECT_EQ(directory, std::filesystem::path(c.directory));
    } else {
      EXPECT_FALSE(directory.has_value());
      EXPECT_NE(error.find("--save-dir"), std::string::npos);
    }
  }
}

}  // namespace
