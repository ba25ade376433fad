#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/ports/http_client.h"

namespace platform {

// It outlives its transfers. Bytes are taken in on a thread of its own, so that a fast download never holds a frame;
// a frame only takes what has arrived.
class CurlClient : public engine::HttpClient {
 public:
  CurlClient();
  CurlClient(const CurlClient&) = delete;
  CurlClient& operator=(const CurlClient&) = delete;
  ~CurlClient() override;

  std::unique_ptr<engine::HttpTransfer> Start(const engine::HttpRequest& request) override;
  void Poll(double seconds) override;

  // Waits until every transfer is done, or for so many real seconds, then takes what has arrived.
  void Finish(double seconds);

 private:
  struct Job;
  class Transfer;

  // The network thread's loop.
  void Run();
  void Perform();
  // Under the lock: brings the state of every transfer up to date.
  void HandOver();

  void* m_multi;
  std::mutex m_lock;
  std::condition_variable m_arrived;
  // Under the lock. Only the network thread drops a job, once its transfer has let go of it.
  std::vector<std::unique_ptr<Job>> m_jobs;
  bool m_stopping = false;
  std::thread m_thread;
};

}  // namespace platform
