/*
 * Opens libcurl at run time and looks up by name each function that CurlLibrary holds, so this
 * code takes only types and constants from the curl header and calls the library through pointers.
 * curlLibrary runs load once and keeps the outcome, good or bad, in a static. load fills the table
 * through find, then runs the global setup, and hands the table out only when both have worked.
 */
#include "app/native/curl_library.h"

#include <dlfcn.h>

#include <optional>

namespace {

// The name the library is installed under; libcurl has kept this binary interface since 2006.
constexpr const char* kSoname = "libcurl.so.4";

// Either `library` is set, or it is empty and `error` says why.
struct Loaded {
  std::optional<CurlLibrary> library;
  std::string error;
};

// The cast goes to whatever type the field has, so a name paired with the wrong field would
// compile and fail only when called.
template <class Function>
bool find(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (!function) error = std::string(kSoname) + " has no " + name;
  return function != nullptr;
}

Loaded load() {
  Loaded loaded;
  // Never closed: the library stays for the run once loaded.
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    loaded.error = std::string("cannot load ") + kSoname + " (" + dlerror() + ")";
    return loaded;
  }
  CurlLibrary curl{};
  std::string& error = loaded.error;
  decltype(&curl_global_init) global_init = nullptr;
  // The chain stops at the first missing name, so `error` names that one, as in "libcurl.so.4 has
  // no curl_multi_poll". One gap refuses the whole library, which is why callers need not test
  // single pointers.
  const bool found = find(handle, "curl_global_init", global_init, error) &&
                     find(handle, "curl_easy_init", curl.easy_init, error) &&
                     find(handle, "curl_easy_cleanup", curl.easy_cleanup, error) &&
                     find(handle, "curl_easy_setopt", curl.easy_setopt, error) &&
                     find(handle, "curl_easy_getinfo", curl.easy_getinfo, error) &&
                     find(handle, "curl_easy_strerror", curl.easy_strerror, error) &&
                     find(handle, "curl_multi_init", curl.multi_init, error) &&
                     find(handle, "curl_multi_cleanup", curl.multi_cleanup, error) &&
                     find(handle, "curl_multi_add_handle", curl.multi_add_handle, error) &&
                     find(handle, "curl_multi_remove_handle", curl.multi_remove_handle, error) &&
                     find(handle, "curl_multi_perform", curl.multi_perform, error) &&
                     find(handle, "curl_multi_info_read", curl.multi_info_read, error) &&
                     find(handle, "curl_multi_poll", curl.multi_poll, error) &&
                     find(handle, "curl_multi_wakeup", curl.multi_wakeup, error) &&
                     find(handle, "curl_url", curl.url, error) &&
                     find(handle, "curl_url_cleanup", curl.url_cleanup, error) &&
                     find(handle, "curl_url_set", curl.url_set, error) &&
                     find(handle, "curl_url_get", curl.url_get, error) &&
                     find(handle, "curl_free", curl.free, error);
  if (!found) return loaded;
  // Once for the run, before any other call: libcurl's global setup is not thread-safe, and
  // the function-local static that holds the result makes this run once.
  if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    loaded.error = std::string("cannot start ") + kSoname;
    return loaded;
  }
  loaded.library = curl;
  return loaded;
}

}  // namespace

const CurlLibrary* curlLibrary(std::string& error) {
  static const Loaded loaded = load();
  if (!loaded.library) error = loaded.error;
  // Points into the static, so callers may keep it for the rest of the run, as the network's
  // Worker does.
  return loaded.library ? &*loaded.library : nullptr;
}
