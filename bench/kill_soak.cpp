// The long run of the kill test (tests/support/store_kill.h): a thousand kills by default of a
// process in the middle of saving, reporting how many found a newer save, how many cut a write
// short, the time taken and the first broken promise, if any. Exit status 1 if there was one.
//
//   build/bench/kill_soak [KILLS]
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "support/store_kill.h"

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::string pattern =
      (std::filesystem::temp_directory_path() / "roomlock-kill-soak-XXXXXX").string();
  const std::filesystem::path dir = ::mkdtemp(pattern.data());
  const auto start = std::chrono::steady_clock::now();
  const KillRun run = store_kill::killWhileSaving(dir, kills, 2024);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::filesystem::remove_all(dir);
  std::cout << "kill soak: " << run.kills << " kills, " << run.advanced << " found a newer save, "
            << run.interrupted << " cut a write short, " << took.count() << " s, "
            << (run.fault.empty() ? "every save whole" : "broken: " + run.fault) << "\n";
  return run.fault.empty() ? 0 : 1;
}
