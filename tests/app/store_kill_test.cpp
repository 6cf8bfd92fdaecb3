// Saved progress survives the process being killed at any moment of a write: the file always
// reads back as one whole save, the one before the write or the one after it. The soak of a
// thousand kills is bench/kill_soak.
#include <gtest/gtest.h>

#include "support/store_kill.h"

namespace fs = std::filesystem;

namespace {

TEST(StoreKill, EveryKillLeavesTheOldOrTheNewSave) {
  std::string pattern = (fs::temp_directory_path() / "roomlock-kill-XXXXXX").string();
  const fs::path dir = ::mkdtemp(pattern.data());
  const KillRun run = store_kill::killWhileSaving(dir, 200, 2024);
  EXPECT_EQ(run.fault, "");
  // The kills did land both between saves and in the middle of them.
  EXPECT_GT(run.advanced, 5);
  EXPECT_GT(run.interrupted, 5);
  fs::remove_all(dir);
}

}  // namespace
