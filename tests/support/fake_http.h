#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/http_client.h"

namespace platform {
class CurlClient;
}

namespace test {

// A network made of scripted answers and, if asked, of real servers on this machine. Any other request finds no host.
class FakeHttp : public engine::HttpClient {
 public:
  struct Answer {
    enum class Kind { Reply, Refuse, NeverConnect, Stall };

    Kind kind = Kind::Reply;
    int status = 200;
    std::string body;
    double seconds = 0;  // of game time over which the body arrives
  };
  using Script = std::function<Answer(const engine::HttpRequest&)>;

  FakeHttp();
  ~FakeHttp() override;

  // For every URL that holds the text. A later script wins over an earlier one, and over a real server.
  void On(std::string partOfUrl, Script script);
  void On(std::string partOfUrl, Answer answer);
  void ClearScripts() { m_scripts.clear(); }
  // URLs that begin so go out for real. A frame waits for them, so that game time never races the network.
  void PassThrough(std::string urlStart) { m_realHosts.push_back(std::move(urlStart)); }
  // The real seconds that a frame waits at most; with 0, a test sees a real download's progress frame by frame.
  double patience = 10;

  int CountRequests(std::string_view partOfUrl) const;
  std::vector<engine::HttpRequest> requests;

  std::unique_ptr<engine::HttpTransfer> Start(const engine::HttpRequest& request) override;
  void Poll(double seconds) override;

 private:
  class Transfer;

  std::vector<std::pair<std::string, Script>> m_scripts;
  std::vector<std::string> m_realHosts;
  std::vector<Transfer*> m_transfers;
  std::unique_ptr<platform::CurlClient> m_curl;
};

}  // namespace test
