#pragma once

#include <httplib.h>

#include <atomic>
#include <thread>

#include "server/server.h"

namespace server {

// The HTTP port. Add routes, then `Start`. A handler turns a request down by throwing a `Refusal`.
class Listener : public httplib::Server {
 public:
  explicit Listener(LogSink log);
  ~Listener() override;

  // Returns once requests are being served. Throws when the address can't be had.
  void Start(const std::string& address, int port);
  int Port() const { return m_port; }

 private:
  bool process_and_close_socket(socket_t socket) override;
  void ReportFailure(httplib::Response& response, std::exception_ptr failure) const;

  LogSink m_log;
  int m_port = 0;
  std::atomic<bool> m_stopping = false;
  std::thread m_thread;
};

}  // namespace server
