#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"

namespace {

std::string readRequestedPath(int connection) {
  std::string head;
  std::array<char, 1024> buffer{};
  // The head may arrive in pieces, so reading goes on to the blank line that ends it. A connection
  // that closes or fails before that can leave the path empty.
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
    if (count <= 0) break;
    head.append(buffer.data(), static_cast<size_t>(count));
  }
  std::string method;
  std::string path;
  std::istringstream(head) >> method >> path;
  return path;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  setenv("no_proxy", "*", 1);
  // The port stays zero, which lets the system pick a free one; getsockname then writes the choice
  // back into the address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof(address);
  if (bind(listener_, anyAddress, length) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, anyAddress, &length) != 0) {
    std::perror("loopback server");
    std::abort();
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] {
    for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) answer(connection);
  });
}

LoopbackServer::~LoopbackServer() {
  stop();
  close(listener_);
  for (const int connection : stalled_) close(connection);
}

std::string LoopbackServer::url(const std::string& path) const {
  return engine::format("http://127.0.0.1:%d%s", port_, path.c_str());
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(mutex_);
  replies_[path] = std::move(reply);
}

std::vector<std::string> LoopbackServer::takeRequests() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(requests_, {});
}

void LoopbackServer::stop() {
  // Makes the waiting accept fail, which ends the thread's loop so that it can be joined.
  shutdown(listener_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
}

void LoopbackServer::answer(int connection) {
  const std::string path = readRequestedPath(connection);
  Reply reply{.status = 404, .body = "not found"};
  {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(path);
    if (replies_.contains(path)) reply = replies_[path];
  }
  std::string text =
      engine::format("HTTP/1.1 %d -\r\nConnection: close\r\nContent-Length: %zu\r\n", reply.status, reply.body.size());
  if (!reply.location.empty()) text += "Location: " + reply.location + "\r\n";
  text += "\r\n" + reply.body;
  // Content-Length still counts the whole body: of "abc" it announces 3 bytes and sends 2, so the
  // client goes on waiting.
  send(connection, text.data(), text.size() - (reply.stalls ? 1 : 0), MSG_NOSIGNAL);
  if (reply.stalls) {
    stalled_.push_back(connection);
  } else {
    close(connection);
  }
}
