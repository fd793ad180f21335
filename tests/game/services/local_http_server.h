#pragma once
// LocalHttpServer: a one-page HTTP server on 127.0.0.1 for tests, answering every request with
// the same pieces (with pauses between them), or never answering at all.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace tempest::game::testing {

/// Serves one connection at a time on a port of its own choosing until it is destroyed.
class LocalHttpServer {
 public:
  /// One write of the answer, after a pause.
  struct Piece {
    std::string bytes;
    int pauseMs = 0;
  };

  /// Answers with `pieces`; with none, it takes the connection and says nothing until stopped.
  explicit LocalHttpServer(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  /// A whole answer with `status` and `body`.
  static std::string Answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  }

 private:
  bool WaitReadable(int fd) {
    while (!stop_) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 20) > 0) return true;
    }
    return false;
  }

  void Serve() {
    while (WaitReadable(listener_)) {
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[512];
      while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
        const ssize_t n = read(client, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      for (const Piece& piece : pieces_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(piece.pauseMs));
        if (write(client, piece.bytes.data(), piece.bytes.size()) < 0) break;
      }
      if (pieces_.empty())
        while (WaitReadable(client) && read(client, buffer, sizeof buffer) > 0) {
        }
      close(client);
    }
  }

  std::vector<Piece> pieces_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace tempest::game::testing
