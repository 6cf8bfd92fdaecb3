/*
 * Gives an address back only in the form libcurl's parser rebuilds from it, after two gates:
 * isWebAddress first, then the parsed scheme and host.
 */
#include "app/native/web_address.h"

#include <curl/curl.h>

#include <memory>

#include "progress/settings.h"

namespace {

// One deleter for both of libcurl's allocations, the handle and the text it returns, each with its
// own release call.
struct UrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
  void operator()(char* text) const { curl_free(text); }
};

std::optional<std::string> part(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return std::nullopt;
  // The text is copied before the temporary pointer frees it at the end of the statement.
  return std::string(std::unique_ptr<char, UrlFree>(text).get());
}

}  // namespace

std::optional<std::string> normalisedWebAddress(std::string_view address) {
  if (!isWebAddress(address)) return std::nullopt;
  const std::unique_ptr<CURLU, UrlFree> url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(),
                           CURLU_URLENCODE) != CURLUE_OK) {
    return std::nullopt;
  }
  const auto scheme = part(url.get(), CURLUPART_SCHEME);
  const auto host = part(url.get(), CURLUPART_HOST);
  if (!scheme || (*scheme != "http" && *scheme != "https") || !host || host->empty())
    return std::nullopt;
  return part(url.get(), CURLUPART_URL);
}
