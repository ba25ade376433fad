#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>

namespace server {

// One accepted socket. It bounds the size of a request and the time it takes to arrive, counted from its acceptance,
// which the HTTP library does not do for headers, and lets go as soon as the server stops.
class Connection : public httplib::Stream {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  enum class Head { Complete, TooLarge, Cut };

  // `arrived` is what has been read from the socket already.
  Connection(socket_t socket, Deadline requestDeadline, size_t maxRequestBytes, const std::atomic<bool>& stopping,
             std::string arrived = {});
  ~Connection() override;

  // Gathers the request line and headers, keeping them for the library to read.
  Head AwaitHead(size_t maxBytes);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* data, size_t size) override;
  ssize_t write(const char* data, size_t size) override;
  // The caller's address, which some routes answer by.
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return m_socket; }

 private:
  bool WaitFor(short event, Deadline deadline) const;
  // Appends to the pending bytes.
  ssize_t Receive(Deadline deadline);

  socket_t m_socket;
  size_t m_bytesAllowed;
  const std::atomic<bool>& m_stopping;
  Deadline m_requestDeadline;
  std::string m_pending;
  size_t m_pendingRead = 0;
};

// Answers at once, without waiting on the peer, and closes: for a connection that is turned away before any worker
// takes it.
void RefuseAndClose(socket_t socket, int status, std::string_view reason);

// The whole reply to a request that the library never got to read.
std::string BareReply(int status, std::string_view reason);

}  // namespace server
