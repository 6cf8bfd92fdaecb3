// The network of the builds with a file system: every request runs on one worker thread through
// libcurl, with certificates verified and with limits of time and size, and its report waits in
// a queue until the event loop takes it. Nothing here touches the game. The thread and libcurl
// start with the first request; without libcurl every request reports that it cannot be made.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/network_wait.h"
#include "platform/network.h"

struct NetworkLimits {
  long connectMs = 10000;                         // to open the connection, handshake included
  long loadMs = 20000;                            // for a whole load
  long probeMs = 8000;                            // for a probe
  std::size_t maxText = platform::kMaxFeedBytes;  // a longer feed is refused
  std::size_t maxPicture = platform::kMaxPictureBytes;  // a larger picture file is refused
};

class CurlNetwork : public platform::Network, public NetworkWait {
 public:
  // `caFile`: certificates to trust instead of the system's; empty: the system's. One that
  // cannot be read is reported on `log`, and then no https address is trusted. `wake` runs on
  // the worker thread whenever a report is queued, so an event loop asleep can wake up.
  CurlNetwork(std::string caFile, std::ostream& log, NetworkLimits limits = {},
              std::function<void()> wake = {});
  ~CurlNetwork() override;
  CurlNetwork(const CurlNetwork&) = delete;
  CurlNetwork& operator=(const CurlNetwork&) = delete;

  void probe(platform::RequestId id, std::string_view address) override;
  void loadText(platform::RequestId id, std::string_view address) override;
  void loadPicture(platform::RequestId id, std::string_view address) override;
  void cancel(platform::RequestId id) override;
  std::vector<platform::NetworkReport> takeReports() override;

  bool busy() const override;
  void waitForReport(std::chrono::milliseconds timeout) override;

  enum class Kind { kProbe, kText, kPicture };
  struct Job {
    platform::RequestId id = 0;
    Kind kind = Kind::kProbe;
    std::string address;
  };

 private:
  struct Worker;

  void ask(platform::RequestId id, Kind kind, std::string_view address);
  // Holding `mutex_`: ends the worker's wait, once it has one.
  void wakeWorker();
  void run();
  void start(const Job& job);
  void finished(platform::NetworkReport report);

  const std::string caFile_;
  const NetworkLimits limits_;
  const std::function<void()> wake_;

  mutable std::mutex mutex_;
  std::condition_variable reported_;
  std::vector<Job> incoming_;
  std::vector<platform::RequestId> cancelled_;
  std::set<platform::RequestId> open_;  // asked, not cancelled, report not taken
  std::deque<platform::NetworkReport> ready_;
  bool stopping_ = false;
  std::string unavailable_;  // why libcurl cannot be had, once the worker found it cannot

  std::unique_ptr<Worker> worker_;  // the worker's, made by it with `mutex_` held
  std::thread thread_;              // from the first request on
};
