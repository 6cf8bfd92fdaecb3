// libcurl, loaded when the game first needs it. With the built-in settings the game never goes
// on the network, and the HTTPS stack behind libcurl (TLS, Kerberos, LDAP, SSH and more) would
// otherwise be mapped and relocated at every start for nothing: several megabytes and a good
// share of the time before the first frame. So the library is opened on the first load, probe
// or address to be put in its normal form, and stays for the rest of the run.
//
//   std::string error;
//   if (const CurlLibrary* curl = curlLibrary(error)) curl->easy_init(); else report error;
#pragma once

#include <curl/curl.h>

#include <string>

// The functions the game calls, under libcurl's own names without their prefix.
struct CurlLibrary {
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_wakeup) multi_wakeup;
  decltype(&curl_url) url;
  decltype(&curl_url_cleanup) url_cleanup;
  decltype(&curl_url_set) url_set;
  decltype(&curl_url_get) url_get;
  decltype(&curl_free) free;
};

// libcurl, loaded and globally initialised on the first call from any thread; null, with
// `error` saying why, when it cannot be loaded or lacks a function (then every later call says
// the same).
const CurlLibrary* curlLibrary(std::string& error);
