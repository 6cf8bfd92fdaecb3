/*
 * Exports the sound bank into a temporary directory named after the running test, and checks both
 * the files written and the error given when the target path is a plain file.
 */
#include "app/export_sounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/sound_bank.h"

namespace {

namespace fs = std::filesystem;

class ExportSoundsTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("roomlock-export-" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An interrupted run may have left its directory behind.
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ExportSoundsTest, WritesOneWavFilePerBankMemberIntoANewDirectory) {
  std::ostringstream errors;
  // Neither dir_ nor its subdirectory exists yet, so the export has to create both.
  EXPECT_EQ(exportSounds((dir_ / "sounds").string(), errors), 0);
  EXPECT_EQ(errors.str(), "");
  for (const SoundInfo& info : SoundBank::members()) {
    const fs::path file = dir_ / "sounds" / (std::string(info.member) + ".wav");
    SCOPED_TRACE(file.string());
    std::ifstream in(file, std::ios::binary);
    // Zeroed so that a failed read compares unequal to the tag.
    char riff[4] = {};
    in.read(riff, 4);
    EXPECT_EQ(std::string(riff, 4), "RIFF");
    // The header takes 44 bytes, so a larger file holds sample data.
    EXPECT_GT(fs::file_size(file), 44u);
  }
}

TEST_F(ExportSoundsTest, AFileInTheWayIsAClearError) {
  fs::create_directories(dir_);
  // The temporary stream closes at the end of this statement, so the 15 characters are on disk
  // before the export runs.
  std::ofstream(dir_ / "taken") << "not a directory";
  std::ostringstream errors;
  EXPECT_EQ(exportSounds((dir_ / "taken").string(), errors), 1);
  EXPECT_NE(errors.str().find((dir_ / "taken").string()), std::string::npos) << errors.str();
  EXPECT_EQ(fs::file_size(dir_ / "taken"), 15u) << "left as it was";
}

}  // namespace
