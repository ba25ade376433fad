#include "support/fake_http.h"

#include <algorithm>

#include "platform/curl_client.h"

namespace test {

using engine::HttpOutcome;
using Kind = FakeHttp::Answer::Kind;

class FakeHttp::Transfer : public engine::HttpTransfer {
 public:
  Transfer(FakeHttp& http, Answer answer, std::int64_t maxBytes)
      : m_http(http), m_answer(std::move(answer)), m_maxBytes(maxBytes) {
    m_http.m_transfers.push_back(this);
  }
  ~Transfer() override { std::erase(m_http.m_transfers, this); }

  void Advance(double seconds) {
    if (state.done || m_answer.kind == Kind::NeverConnect) return;
    if (m_answer.kind == Kind::Refuse) return End({.outcome = HttpOutcome::Error, .error = "Couldn't connect"});
    state.connected = true;
    if (m_answer.kind == Kind::Stall) return;
    state.total = std::ssize(m_answer.body);
    if (state.total > m_maxBytes) return End({.outcome = HttpOutcome::TooLarge, .error = "Too large"});
    const bool isWhole = (m_age += seconds) >= m_answer.seconds;
    state.received = isWhole ? state.total : static_cast<std::int64_t>(state.total * m_age / m_answer.seconds);
    if (isWhole) End({HttpOutcome::Finished, m_answer.status, std::move(m_answer.body)});
  }

 private:
  void End(engine::HttpResponse response) {
    state.done = true;
    state.response = std::move(response);
  }

  FakeHttp& m_http;
  Answer m_answer;
  std::int64_t m_maxBytes;
  double m_age = 0;
};

FakeHttp::FakeHttp() = default;

FakeHttp::~FakeHttp() = default;

void FakeHttp::On(std::string partOfUrl, Script script) {
  m_scripts.emplace(m_scripts.begin(), std::move(partOfUrl), std::move(script));
}

void FakeHttp::On(std::string partOfUrl, Answer answer) {
  On(std::move(partOfUrl), [answer = std::move(answer)](const engine::HttpRequest&) { return answer; });
}

int FakeHttp::CountRequests(std::string_view partOfUrl) const {
  return std::ranges::count_if(requests,
                               [&](const auto& request) { return request.url.find(partOfUrl) != std::string::npos; });
}

std::unique_ptr<engine::HttpTransfer> FakeHttp::Start(const engine::HttpRequest& request) {
  requests.push_back(request);
  for (const auto& [partOfUrl, script] : m_scripts) {
    if (request.url.find(partOfUrl) != std::string::npos) {
      return std::make_unique<Transfer>(*this, script(request), request.maxBytes);
    }
  }
  if (std::ranges::none_of(m_realHosts, [&](const std::string& host) { return request.url.starts_with(host); })) {
    return std::make_unique<Transfer>(*this, Answer{Kind::Refuse}, 0);
  }
  if (!m_curl) m_curl = std::make_unique<platform::CurlClient>();
  return m_curl->Start(request);
}

void FakeHttp::Poll(double seconds) {
  for (Transfer* transfer : m_transfers) transfer->Advance(seconds);
  if (!m_curl) return;
  m_curl->Finish(patience);
  m_curl->Poll(seconds);
}

}  // namespace test
