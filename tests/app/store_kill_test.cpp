// Saved progress survives the process being killed at any moment of a write: the file always
// reads back as one whole save, the one before the write or the one after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "app/file_store.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 64;  // enough to make one write take a while

// Writes forever: each save holds the round number under every key, one round past the last.
[[noreturn]] void writeRounds(const fs::path& dir) {
  std::ostringstream errors;
  FileStore store(dir, errors);
  const auto saved = store.load();
  int round = saved.empty() ? 0 : std::stoi(saved.at("round")) + 1;
  for (;; ++round) {
    for (int k = 0; k < kKeys; ++k)
      store.set("key" + std::to_string(k), std::to_string(round));
    store.set("round", std::to_string(round));
    store.flush();
  }
}

TEST(StoreKill, EveryKillLeavesTheOldOrTheNewSave) {
  std::string pattern = (fs::temp_directory_path() / "roomlock-kill-XXXXXX").string();
  const fs::path dir = ::mkdtemp(pattern.data());
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> delayUs(0, 10000);
  int lastRound = -1, advanced = 0, interrupted = 0;
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        writeRounds(dir);
      } catch (...) {
      }
      ::_exit(1);  // never back into the test runner
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;
    // A write cut short leaves its temporary file, until the next run clears it away.
    interrupted += std::distance(fs::directory_iterator(dir), fs::directory_iterator()) > 1;

    std::ostringstream errors;
    FileStore store(dir, errors);
    const auto saved = store.readBack();
    if (saved.empty()) {
      // Killed before its first save was whole: there is no file, not a broken one.
      ASSERT_EQ(lastRound, -1);
      ASSERT_FALSE(fs::exists(dir / "myStuff"));
      continue;
    }
    ASSERT_EQ(saved.size(), kKeys + 1u) << "kill " << kill;
    const std::string round = saved.at("round");
    for (const auto& [key, value] : saved)
      ASSERT_EQ(value, round) << key << " after kill " << kill;
    ASSERT_GE(std::stoi(round), lastRound);
    advanced += std::stoi(round) > lastRound;
    lastRound = std::stoi(round);
  }
  // The kills did land both between saves and in the middle of them.
  EXPECT_GT(advanced, 5);
  EXPECT_GT(interrupted, 5);
  fs::remove_all(dir);
}

}  // namespace
