/*
 * Each request becomes a Job that goes from the asking thread through `incoming_` to the worker,
 * runs there as a Transfer on libcurl's multi handle, and comes back as a report in `ready_`.
 * `open_` holds the ids still owed a report and decides whether a finished one is kept. `mutex_`
 * guards what both threads use, while the transfers belong to the worker thread alone until the
 * destructor has joined it. A change the worker must see is followed by wakeWorker, since the
 * worker may be asleep in multi_poll.
 */
#include "app/native/curl_network.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "app/native/curl_library.h"
#include "app/native/picture_decoder.h"
#include "progress/settings.h"

namespace {

// libcurl keeps raw pointers to this struct and to `message`, so it must stay at one address and
// outlive its easy handle.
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
  // With a limit of 100 and 90 bytes held, a piece of 10 still fits, but one of 20 is refused.
  // Returning 0 for it makes libcurl end the transfer with a write error; `tooLarge` keeps the
  // real reason for reportOf.
  if (transfer.body.size() + bytes > transfer.limit) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// Size is tested first, because a body stopped by append arrives here as a mere write error. Must
// run before the transfer is dropped, as it reads the easy handle and moves the body out.
platform::NetworkReport reportOf(const CurlLibrary& curl, Transfer& transfer, CURLcode result) {
  platform::NetworkReport report{.id = transfer.job.id};
  if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    report.error = "the answer is larger than " + std::to_string(transfer.limit) + " bytes";
  } else if (result == CURLE_HTTP_RETURNED_ERROR) {
    long status = 0;
    curl.easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    report.error = "the server answered " + std::to_string(status);
  } else if (result != CURLE_OK) {
    // libcurl does not fill the buffer for every failure; its general text for the code stands in
    // then.
    report.error = transfer.message[0] ? transfer.message : curl.easy_strerror(result);
  } else if (transfer.job.kind == CurlNetwork::Kind::kPicture) {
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
  const CurlLibrary& curl;
  CURLM* multi = curl.multi_init();
  std::map<platform::RequestId, std::unique_ptr<Transfer>> transfers;

  // The handle leaves the multi handle before it is cleaned up, and the Transfer goes last because
  // the handle points into it. Unknown ids are ignored: a cancel may come after the transfer has
  // ended.
  void drop(platform::RequestId id) {
    const auto found = transfers.find(id);
    if (found == transfers.end()) return;
    curl.multi_remove_handle(multi, found->second->easy);
    curl.easy_cleanup(found->second->easy);
    transfers.erase(found);
  }
};

CurlNetwork::CurlNetwork(std::string caFile, std::ostream& log, NetworkLimits limits,
                         std::function<void()> wake)
    : caFile_(std::move(caFile)), limits_(limits), wake_(std::move(wake)) {
  // A directory opens as a file would; only a regular file that opens can hold certificates.
  std::error_code error;
  // Passing `error` makes a path that cannot be examined count as unreadable instead of throwing.
  if (!caFile_.empty() &&
      !(std::filesystem::is_regular_file(caFile_, error) && std::ifstream(caFile_))) {
    // The name comes from the settings file as it stands there.
    log << "roomlock: cannot read the certificates of ca_file " << quotedText(caFile_, 200)
        << "; no https address will be trusted\n";
  }
}

CurlNetwork::~CurlNetwork() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    wakeWorker();
  }
  thread_.join();
  // Without libcurl the thread ended before it made a worker. Otherwise the join makes it right to
  // touch the transfers from this thread, and they must all go before the multi handle does.
  if (!worker_) return;
  while (!worker_->transfers.empty())
    worker_->drop(worker_->transfers.begin()->first);
  worker_->curl.multi_cleanup(worker_->multi);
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

// `thread_` is tested and set without the lock, so requests must come from one thread at a time.
void CurlNetwork::ask(platform::RequestId id, Kind kind, std::string_view address) {
  std::string failure;
  {
    std::lock_guard lock(mutex_);
    // Entered before any report can be made, as finished discards reports whose id is not open.
    open_.insert(id);
    failure = unavailable_;
    if (failure.empty()) incoming_.push_back({id, kind, std::string(address)});
    wakeWorker();
  }
  if (!failure.empty()) {
    // Called after the lock is released, since finished takes `mutex_` itself. On this path
    // `wake_` runs on the asking thread.
    finished({.id = id, .error = failure});
    return;
  }
  // The worker starts with the first request, and loads libcurl itself: a game that never
  // asks for anything never loads it, and the one that does is not held up while it loads.
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

void CurlNetwork::wakeWorker() {
  // With no worker yet nothing is lost: run empties the queues before its first wait. A wakeup
  // sent between two waits ends the next one at once.
  if (worker_) worker_->curl.multi_wakeup(worker_->multi);
}

void CurlNetwork::cancel(platform::RequestId id) {
  std::lock_guard lock(mutex_);
  // An id that was never asked, or whose report was already taken, leaves nothing to do.
  if (!open_.erase(id)) return;
  cancelled_.push_back(id);
  std::erase_if(ready_, [&](const platform::NetworkReport& report) { return report.id == id; });
  wakeWorker();
}

std::vector<platform::NetworkReport> CurlNetwork::takeReports() {
  std::lock_guard lock(mutex_);
  std::vector<platform::NetworkReport> reports(std::make_move_iterator(ready_.begin()),
                                               std::make_move_iterator(ready_.end()));
  ready_.clear();
  // Only taking a report closes its request, so busy stays true while one waits in the queue.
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
  // Returns at once if a report is already queued, and also returns, with none, when the time is
  // up.
  reported_.wait_for(lock, timeout, [&] { return !ready_.empty(); });
}

void CurlNetwork::finished(platform::NetworkReport report) {
  {
    std::lock_guard lock(mutex_);
    if (!open_.contains(report.id)) return;  // cancelled meanwhile
    ready_.push_back(std::move(report));
  }
  reported_.notify_all();
  // Runs without the lock, so the callback may itself call takeReports.
  if (wake_) wake_();
}

void CurlNetwork::start(const Job& job) {
  auto transfer = std::make_unique<Transfer>();
  transfer->job = job;
  const bool probe = job.kind == Kind::kProbe;
  transfer->limit = job.kind == Kind::kPicture ? limits_.maxPicture : limits_.maxText;
  const CurlLibrary& curl = worker_->curl;
  CURL* easy = curl.easy_init();
  transfer->easy = easy;
  curl.easy_setopt(easy, CURLOPT_URL, transfer->job.address.c_str());
  // The addresses come from a feed on the network: nothing but http and https, redirects
  // included, and never a certificate left unchecked.
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  // A fourth redirect in a row fails the request.
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile_.empty()) {
    curl.easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    // Clears the default certificate directory, which would otherwise be trusted beside the given
    // file.
    curl.easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }
  // Keeps libcurl from using signals for its timeouts, which would not suit a process with several
  // threads.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectMs);
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, probe ? limits_.probeMs : limits_.loadMs);
  curl.easy_setopt(easy, CURLOPT_USERAGENT, "Roomlock");
  if (probe) {
    // Any answer at all means the device is online; the body is not wanted.
    curl.easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    // Turns a status of 400 or more into an error. Probes leave this off, so a 404 still counts as
    // online.
    curl.easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // Refuses at the start a body whose announced length is too large; append catches the rest.
    // setopt is variadic, so the cast must give the exact type it reads.
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->limit));
  }
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl.easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->message);
  curl.multi_add_handle(worker_->multi, easy);
  // Moving the pointer leaves the Transfer where it is, so the addresses given to libcurl above
  // stay valid.
  worker_->transfers[job.id] = std::move(transfer);
}

void CurlNetwork::run() {
  std::string error;
  const CurlLibrary* curl = curlLibrary(error);
  if (!curl) {
    // Every request asked so far, and every later one, reports why none can be made.
    std::vector<Job> jobs;
    {
      // Setting the reason and emptying the queue under one lock leaves no gap: a request is
      // either in `jobs` or sees `unavailable_` in ask.
      std::lock_guard lock(mutex_);
      unavailable_ = error;
      jobs.swap(incoming_);
    }
    for (const Job& job : jobs)
      finished({.id = job.id, .error = error});
    return;
  }
  {
    std::lock_guard lock(mutex_);
    // The lock is for wakeWorker, which reads `worker_` from other threads.
    worker_ = std::make_unique<Worker>(Worker{*curl});
  }
  Worker& worker = *worker_;
  for (;;) {
    std::vector<Job> jobs;
    std::vector<platform::RequestId> cancelled;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      jobs.swap(incoming_);
      cancelled.swap(cancelled_);
    }
    // Starts come before drops: a request asked and cancelled within one round would otherwise
    // find nothing to drop and then run on.
    for (const Job& job : jobs)
      start(job);
    for (platform::RequestId id : cancelled)
      worker.drop(id);

    int running = 0;
    worker.curl.multi_perform(worker.multi, &running);
    int left = 0;
    while (CURLMsg* message = worker.curl.multi_info_read(worker.multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      worker.curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      platform::NetworkReport report = reportOf(worker.curl, *transfer, message->data.result);
      // Frees the easy handle, after which neither `message` nor `transfer` may be used; the
      // report was built first for that reason.
      worker.drop(transfer->job.id);
      finished(std::move(report));
    }
    // Sleeps until a transfer has something to do, wakeWorker calls, or ten seconds pass.
    worker.curl.multi_poll(worker.multi, nullptr, 0, 10000, nullptr);
  }
}
