#pragma once

#include <httplib.h>

#include <array>
#include <atomic>
#include <chrono>

namespace server {

// One accepted socket. It bounds the size of a request and the time it takes to arrive, which the HTTP library does
// not do for headers, and lets go as soon as the server stops.
class Connection : public httplib::Stream {
 public:
  Connection(socket_t socket, size_t maxRequestBytes, const std::atomic<bool>& stopping);
  ~Connection() override;

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* data, size_t size) override;
  ssize_t write(const char* data, size_t size) override;
  // The caller's address, which some routes answer by.
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return m_socket; }

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  bool WaitFor(short event, Deadline deadline) const;
  ssize_t Receive(Deadline deadline);

  socket_t m_socket;
  size_t m_bytesAllowed;
  const std::atomic<bool>& m_stopping;
  Deadline m_requestDeadline;
  std::array<char, 4096> m_buffer;
  std::string_view m_unread;
};

}  // namespace server
