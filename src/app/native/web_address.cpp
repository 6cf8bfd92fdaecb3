/*
 * Passes the address through isWebAddress first, then has libcurl parse it into a handle from
 * which part() reads the scheme, the host and at last the whole URL; a failure at any step gives
 * nothing.
 */
#include "app/native/web_address.h"

#include <memory>

#include "app/native/curl_library.h"
#include "progress/settings.h"

namespace {

std::optional<std::string> part(const CurlLibrary& curl, CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl.url_get(url, which, &text, 0) != CURLUE_OK) return std::nullopt;
  // url_get allocates the text for its caller, so once copied it goes back through libcurl's own
  // free.
  const std::unique_ptr<char, decltype(curl.free)> owned(text, curl.free);
  return std::string(owned.get());
}

}  // namespace

std::optional<std::string> normalisedWebAddress(std::string_view address) {
  if (!isWebAddress(address)) return std::nullopt;
  std::string error;
  const CurlLibrary* curl = curlLibrary(error);
  if (!curl) return std::nullopt;
  const std::unique_ptr<CURLU, decltype(curl->url_cleanup)> url(curl->url(), curl->url_cleanup);
  // The std::string adds the terminating null that a string_view need not have, and lives until
  // the call is over.
  if (!url || curl->url_set(url.get(), CURLUPART_URL, std::string(address).c_str(),
                            CURLU_URLENCODE) != CURLUE_OK) {
    return std::nullopt;
  }
  const auto scheme = part(*curl, url.get(), CURLUPART_SCHEME);
  const auto host = part(*curl, url.get(), CURLUPART_HOST);
  if (!scheme || (*scheme != "http" && *scheme != "https") || !host || host->empty())
    return std::nullopt;
  return part(*curl, url.get(), CURLUPART_URL);
}
