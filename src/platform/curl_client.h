#pragma once

#include "engine/ports/http_client.h"

namespace platform {

// It outlives its transfers.
class CurlClient : public engine::HttpClient {
 public:
  CurlClient();
  CurlClient(const CurlClient&) = delete;
  CurlClient& operator=(const CurlClient&) = delete;
  ~CurlClient() override;

  std::unique_ptr<engine::HttpTransfer> Start(const engine::HttpRequest& request) override;
  void Poll(double seconds) override;

  // Moves bytes until every transfer is done, or for so many real seconds.
  void Finish(double seconds);

 private:
  // Gives the number of transfers still under way.
  int Perform();

  void* m_multi;
};

}  // namespace platform
