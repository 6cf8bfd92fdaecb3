// Real servers on 127.0.0.1 for the network tests. LocalHttps serves the files of a temporary
// folder over HTTPS with a certificate made at start by a test CA (and over plain HTTP, for the
// probe); SilentServer accepts connections and never says a word.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class LocalHttps {
 public:
  // Makes the certificates with openssl and starts tests/support/https_server.py; a step that
  // fails fails the test that made it, and the server then answers nothing.
  LocalHttps();
  ~LocalHttps();
  LocalHttps(const LocalHttps&) = delete;
  LocalHttps& operator=(const LocalHttps&) = delete;

  // The address of `path` in the served folder: https://127.0.0.1:PORT/path.
  std::string url(std::string_view path) const;
  // The same folder over plain http.
  std::string plainUrl(std::string_view path) const;
  // Writes `bytes` to `path` in the served folder.
  void write(std::string_view path, std::string_view bytes) const;

  // The CA that signed the server's certificate.
  std::string caFile() const { return (folder_ / "ca.pem").string(); }
  // A CA that signed nothing the server shows.
  std::string otherCaFile() const { return (folder_ / "other-ca.pem").string(); }

 private:
  std::filesystem::path folder_;
  int pid_ = 0;
  int securePort_ = 0;
  int plainPort_ = 0;
};

class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  int port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens: connections to it are refused.
int closedPort();
