/*
 * Gives network tests local servers to talk to. LocalHttps makes certificates with the openssl
 * tool, starts a Python server as a child process and learns its two ports through a pipe; its
 * destructor stops the child and removes the folder. SilentServer accepts connections but does not
 * answer, and closedPort gives a port with no listener. Set-up problems are mostly reported as
 * test failures, not thrown.
 */
#include "support/local_https.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// openssl in `folder`, its chatter kept out of the test's output.
bool openssl(const fs::path& folder, const std::string& arguments) {
  // The order of redirections matters: stderr goes to /dev/null first, then stdout follows it
  // there.
  const std::string command =
      "cd '" + folder.string() + "' && openssl " + arguments + " 2>/dev/null >&2";
  return std::system(command.c_str()) == 0;
}

// A CA that may sign certificates, valid for the day.
bool makeCa(const fs::path& folder, const std::string& name) {
  // With -nodes the key is stored without a passphrase, so openssl does not stop to ask for one.
  return openssl(folder,
                 "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                 "-keyout " +
                     name + ".key -out " + name + ".pem -subj '/CN=Roomlock " + name +
                     "' -addext basicConstraints=critical,CA:TRUE "
                     "-addext keyUsage=critical,keyCertSign,cRLSign");
}

// The server's certificate for 127.0.0.1, signed by the CA `ca`.
bool makeServerCertificate(const fs::path& folder, const std::string& ca) {
  // The temporary stream closes at the end of this statement, so the file is complete before
  // openssl reads it.
  std::ofstream(folder / "server.ext") << "subjectAltName=IP:127.0.0.1\n"
                                          "basicConstraints=CA:FALSE\n"
                                          "extendedKeyUsage=serverAuth\n";
  return openssl(folder,
                 "req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                 "-keyout server.key -out server.csr -subj /CN=127.0.0.1") &&
         openssl(folder, "x509 -req -in server.csr -CA " + ca + ".pem -CAkey " + ca +
                             ".key -CAcreateserial -days 1 -extfile server.ext -out server.pem");
}

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A socket bound to a free port on 127.0.0.1.
int boundSocket(int& port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free one; getsockname then tells which. The caller must close
  // the returned socket.
  sockaddr_in address = loopback(0);
  socklen_t length = sizeof address;
  if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ADD_FAILURE() << "cannot bind a socket on 127.0.0.1";
    return socket;
  }
  port = ntohs(address.sin_port);
  return socket;
}

}  // namespace

LocalHttps::LocalHttps() {
  // A writable array, because mkdtemp replaces the X characters in place.
  char pattern[] = "/tmp/roomlock-https-XXXXXX";
  if (!mkdtemp(pattern)) {
    ADD_FAILURE() << "cannot make a temporary folder";
    return;
  }
  folder_ = pattern;
  fs::create_directory(folder_ / "www");
  // other-ca signs nothing here, so its certificate does not vouch for the server.
  if (!makeCa(folder_, "ca") || !makeCa(folder_, "other-ca") ||
      !makeServerCertificate(folder_, "ca")) {
    ADD_FAILURE() << "openssl could not make the test certificates";
    return;
  }
  int output[2];
  if (pipe(output) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    // The child's standard output becomes the pipe, which carries the port numbers to the parent.
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    const std::string www = (folder_ / "www").string(),
                      certificate = (folder_ / "server.pem").string(),
                      key = (folder_ / "server.key").string();
    execlp("python3", "python3", ROOMLOCK_HTTPS_SERVER, www.c_str(), certificate.c_str(),
           key.c_str(), static_cast<char*>(nullptr));
    // Reached only if python3 could not be started. _exit skips the exit handlers and buffers
    // copied from the test process.
    _exit(127);
  }
  // Without this the parent would hold a write end itself, and the read below would wait forever
  // if the child died silently.
  close(output[1]);
  FILE* ports = fdopen(output[0], "r");
  if (!ports || std::fscanf(ports, "%d %d", &securePort_, &plainPort_) != 2) {
    ADD_FAILURE() << "the test server did not start";
  }
  if (ports) std::fclose(ports);
}

LocalHttps::~LocalHttps() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Waiting reaps the child and ensures it has ended before its folder is removed.
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

std::string LocalHttps::url(std::string_view path) const {
  return "https://127.0.0.1:" + std::to_string(securePort_) + "/" + std::string(path);
}

std::string LocalHttps::plainUrl(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(plainPort_) + "/" + std::string(path);
}

void LocalHttps::write(std::string_view path, std::string_view bytes) const {
  // The path must be relative, since an absolute one would replace the folder in the join.
  std::ofstream(folder_ / "www" / path, std::ios::binary) << bytes;
}

SilentServer::SilentServer() {
  socket_ = boundSocket(port_);
  // The system completes the connections it queues here; nobody ever reads from them.
  if (listen(socket_, 16) != 0) ADD_FAILURE() << "cannot listen on 127.0.0.1";
}

SilentServer::~SilentServer() {
  if (socket_ >= 0) close(socket_);
}

int closedPort() {
  int port = 0;
  // Closing the socket frees the port without ever listening on it, so connections are refused
  // unless another process takes it.
  close(boundSocket(port));
  return port;
}
