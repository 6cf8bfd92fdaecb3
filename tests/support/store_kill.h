// Saved progress killed in the middle of its writes: a child process saves round after round
// until it is killed at a random moment, and each time the file must read back as one whole
// save, the one before the write or the one after it. Shared by the test (a short run) and the
// benchmark's soak (a long one).
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/file_store.h"

struct KillRun {
  int kills = 0;        // children killed
  int advanced = 0;     // kills after which a newer save was found
  int interrupted = 0;  // kills that left a temporary file: a write cut short
  std::string fault;    // the first broken promise, with its kill; empty: none
};

namespace store_kill {

constexpr int kKeys = 64;  // enough to make one write take a while

// Writes forever: each save holds the round number under every key, one round past the last.
[[noreturn]] inline void writeRounds(const std::filesystem::path& dir) {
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

// Kills a writer into `dir` `kills` times, each after a random pause of up to 10 ms.
inline KillRun killWhileSaving(const std::filesystem::path& dir, int kills, unsigned seed) {
  namespace fs = std::filesystem;
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 10000);
  KillRun run;
  int lastRound = -1;
  auto failed = [&](const std::string& what) {
    run.fault = what + " after kill " + std::to_string(run.kills);
    return run;
  };
  for (; run.kills < kills; ++run.kills) {
    const pid_t child = ::fork();
    if (child < 0) return failed("fork failed");
    if (child == 0) {
      try {
        writeRounds(dir);
      } catch (...) {
      }
      ::_exit(1);  // never back into the caller
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
      return failed("the writer ended by itself");
    // A write cut short leaves its temporary file, until the next run clears it away.
    run.interrupted += std::distance(fs::directory_iterator(dir), fs::directory_iterator()) > 1;

    std::ostringstream errors;
    FileStore store(dir, errors);
    const auto saved = store.readBack();
    if (saved.empty()) {
      // Killed before its first save was whole: there is no file, not a broken one.
      if (lastRound != -1 || fs::exists(dir / "myStuff")) return failed("the save does not read");
      continue;
    }
    if (saved.size() != kKeys + 1u || !saved.contains("round"))
      return failed("the save has " + std::to_string(saved.size()) + " keys");
    const std::string round = saved.at("round");
    for (const auto& [key, value] : saved) {
      if (value != round) return failed(key + " is from another round");
    }
    if (std::stoi(round) < lastRound) return failed("an older save came back");
    run.advanced += std::stoi(round) > lastRound;
    lastRound = std::stoi(round);
  }
  return run;
}

}  // namespace store_kill
