/*
 * Hands requests from the calling thread to one worker thread and brings their reports back. ask()
 * queues a job under the mutex and wakes the worker, whose run() starts it, drives every transfer
 * through one curl multi handle and passes each result to finished(), where it waits for
 * takeReports(). The queues, open_ and stopping_ are shared and need the mutex; the transfers
 * belong to the worker until it is joined. Of the curl calls on the multi handle, only
 * curl_multi_wakeup is made from other threads while the worker runs.
 */
#include "app/native/curl_network.h"

#include <SDL.h>
#include <curl/curl.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/native/picture_decoder.h"
#include "progress/settings.h"

namespace {

// One request in flight. It lives on the heap because curl keeps pointers to it and to its message
// buffer until the easy handle is cleaned up.
struct Transfer {
  CurlNetwork::Job job;
  CURL* easy = nullptr;
  std::size_t limit = 0;
  std::string body;
  bool tooLarge = false;
  char message[CURL_ERROR_SIZE] = {};  // libcurl's own words on what went wrong
};

// Stops a transfer whose body grows past its limit, whatever the server said its length was.
std::size_t append(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // With a limit of 100 and 90 bytes held, a chunk of 20 is refused whole, while one of 10 still
  // fits. Returning 0 makes curl abort the transfer.
  if (transfer.body.size() + bytes > transfer.limit) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

platform::NetworkReport reportOf(Transfer& transfer, CURLcode result) {
  platform::NetworkReport report{.id = transfer.job.id};
  // Tested first because an abort by append() reaches here as a plain write error; the other code
  // means the size curl was told already exceeded the limit.
  if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    report.error = "the answer is larger than " + std::to_string(transfer.limit) + " bytes";
  } else if (result == CURLE_HTTP_RETURNED_ERROR) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    report.error = "the server answered " + std::to_string(status);
  } else if (result != CURLE_OK) {
    report.error = transfer.message[0] ? transfer.message : curl_easy_strerror(result);
  } else if (transfer.job.kind == CurlNetwork::Kind::kPicture) {
    // Decoding runs on the worker thread, so a big picture does not hold up the event loop.
    report.picture = decodePicture(transfer.body, report.error);
    report.ok = report.picture != nullptr;
  } else {
    // Probes end here too, with an empty text.
    report.ok = true;
    report.text = std::move(transfer.body);
  }
  return report;
}

}  // namespace

struct CurlNetwork::Worker {
  CURLM* multi = nullptr;
  std::map<platform::RequestId, std::unique_ptr<Transfer>> transfers;

  // An unknown id is ignored: a cancel may arrive after its transfer has finished. The handle must
  // leave the multi handle before it is cleaned up, and both before the Transfer is freed.
  void drop(platform::RequestId id) {
    const auto found = transfers.find(id);
    if (found == transfers.end()) return;
    curl_multi_remove_handle(multi, found->second->easy);
    curl_easy_cleanup(found->second->easy);
    transfers.erase(found);
  }
};

CurlNetwork::CurlNetwork(std::string caFile, std::ostream& log, NetworkLimits limits,
                         std::function<void()> wake)
    : caFile_(std::move(caFile)),
      limits_(limits),
      wake_(std::move(wake)),
      worker_(std::make_unique<Worker>()) {
  // A directory opens as a file would; only a regular file that opens can hold certificates.
  std::error_code error;
  if (!caFile_.empty() &&
      !(std::filesystem::is_regular_file(caFile_, error) && std::ifstream(caFile_))) {
    // The name comes from the settings file as it stands there.
    log << "roomlock: cannot read the certificates of ca_file " << quotedText(caFile_, 200)
        << "; no https address will be trusted\n";
  }
  curl_global_init(CURL_GLOBAL_DEFAULT);
  worker_->multi = curl_multi_init();
  // Started last, since run() uses the multi handle at once.
  thread_ = std::thread([this] { run(); });
}

CurlNetwork::~CurlNetwork() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  curl_multi_wakeup(worker_->multi);
  thread_.join();
  // After the join no other thread touches the transfers, so the unfinished ones can be dropped
  // here, without reports.
  while (!worker_->transfers.empty())
    worker_->drop(worker_->transfers.begin()->first);
  curl_multi_cleanup(worker_->multi);
  curl_global_cleanup();
}

void CurlNetwork::probe(platform::RequestId id, std::string_view address) {
  ask(id, Kind::kProbe, address);
}

void CurlNetwork::loadText(platform::RequestId id, std::string_view address) {
  ask(id, Kind::kText, address);
}

void CurlNetwork::loadPicture(platform::RequestId id, std::string_view address) {
  ask(id, Kind::kPicture, address);
}

void CurlNetwork::ask(platform::RequestId id, Kind kind, std::string_view address) {
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back({id, kind, std::string(address)});
    open_.insert(id);
  }
  curl_multi_wakeup(worker_->multi);
}

void CurlNetwork::cancel(platform::RequestId id) {
  {
    std::lock_guard lock(mutex_);
    // Nothing to do for an id never asked, already cancelled or whose report was taken.
    if (!open_.erase(id)) return;
    cancelled_.push_back(id);
    // A report may already be queued; removing it means takeReports() cannot hand out a cancelled
    // request.
    std::erase_if(ready_, [&](const platform::NetworkReport& report) { return report.id == id; });
  }
  curl_multi_wakeup(worker_->multi);
}

std::vector<platform::NetworkReport> CurlNetwork::takeReports() {
  std::lock_guard lock(mutex_);
  std::vector<platform::NetworkReport> reports(std::make_move_iterator(ready_.begin()),
                                               std::make_move_iterator(ready_.end()));
  ready_.clear();
  // Ids close only here, so busy() stays true while a finished report is still waiting to be
  // taken.
  for (const platform::NetworkReport& report : reports)
    open_.erase(report.id);
  return reports;
}

bool CurlNetwork::busy() const {
  std::lock_guard lock(mutex_);
  return !open_.empty();
}

void CurlNetwork::waitForReport(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // The predicate makes a report queued before the call return at once and ignores spurious
  // wake-ups.
  reported_.wait_for(lock, timeout, [&] { return !ready_.empty(); });
}

void CurlNetwork::finished(platform::NetworkReport report) {
  {
    std::lock_guard lock(mutex_);
    if (!open_.contains(report.id)) return;  // cancelled meanwhile
    ready_.push_back(std::move(report));
  }
  reported_.notify_all();
  // Called with the mutex released, so the callback may call back into this object without
  // deadlock.
  if (wake_) wake_();
}

void CurlNetwork::start(const Job& job) {
  auto transfer = std::make_unique<Transfer>();
  transfer->job = job;
  const bool probe = job.kind == Kind::kProbe;
  transfer->limit = job.kind == Kind::kPicture ? limits_.maxPicture : limits_.maxText;
  CURL* easy = curl_easy_init();
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, transfer->job.address.c_str());
  // The addresses come from a feed on the network: nothing but http and https, redirects
  // included, and never a certificate left unchecked.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile_.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    // Clears curl's default certificate directory, so that the given file replaces the system's
    // certificates instead of adding to them.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }
  // Keeps curl from using signals for its timeouts, which is unsound in a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, probe ? limits_.probeMs : limits_.loadMs);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Roomlock");
  if (probe) {
    // Any answer at all means the device is online; the body is not wanted.
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    // Turns a status of 400 or more into an error, which reportOf() words with its number. Probes
    // go without it, so a 404 still counts as online.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->limit));
  }
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // Lets run() get from a finished easy handle back to its Transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->message);
  curl_multi_add_handle(worker_->multi, easy);
  worker_->transfers[job.id] = std::move(transfer);
}

void CurlNetwork::run() {
  Worker& worker = *worker_;
  for (;;) {
    std::vector<Job> jobs;
    std::vector<platform::RequestId> cancelled;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) {
        // The picture decoder's SDL keeps per-thread state (its error text) that only the
        // threads SDL started free by themselves.
        SDL_TLSCleanup();
        return;
      }
      // Taking the lists by swap keeps the lock short; no network work is done while holding it.
      jobs.swap(incoming_);
      cancelled.swap(cancelled_);
    }
    // Starts come before cancels: a request asked and cancelled within one turn is in both lists,
    // and dropping it first would find nothing and leave it running.
    for (const Job& job : jobs)
      start(job);
    for (platform::RequestId id : cancelled)
      worker.drop(id);

    int running = 0;
    curl_multi_perform(worker.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(worker.multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The report is built before the drop, which frees the transfer and invalidates `message`.
      platform::NetworkReport report = reportOf(*transfer, message->data.result);
      worker.drop(transfer->job.id);
      finished(std::move(report));
    }
    // Sleeps until a socket is ready, a curl timer is due, a wake-up comes or ten seconds pass. A
    // wake-up sent while the loop was busy makes this return at once, so no job waits out the
    // timeout.
    curl_multi_poll(worker.multi, nullptr, 0, 10000, nullptr);
  }
}
