#pragma once

#include <httplib.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/http/doorway.h"
#include "server/server.h"

namespace server {

// The HTTP port. Add routes, then `Start`. A handler turns a request down by throwing a `Refusal`.
class Listener : public httplib::Server {
 public:
  explicit Listener(LogSink log);
  ~Listener() override;

  // Returns once requests are being served. Throws when the address can't be had, or the open-file limit leaves room
  // for too few connections.
  void Start(const std::string& address, int port);
  int Port() const { return m_port; }
  // How many connections are held at once, from the open-file limit at start; past that one is turned away.
  size_t MaxConnections() const { return m_maxAdmitted; }

 private:
  // Runs on the accepting thread, and only admits or turns away, so that it never waits on a peer.
  bool process_and_close_socket(socket_t socket) override;
  void Serve(Doorway::Visitor visitor);
  void Release(const std::string& address);
  void ReportFailure(httplib::Response& response, std::exception_ptr failure) const;

  LogSink m_log;
  httplib::ThreadPool m_workers;
  std::unique_ptr<Doorway> m_doorway;
  size_t m_maxAdmitted = 0;
  std::mutex m_admission;
  size_t m_admitted = 0;                      // arriving, being served or sent their reply
  std::map<std::string, size_t> m_byAddress;  // of those, by the peer's address
  int m_port = 0;
  std::thread m_thread;
};

}  // namespace server
