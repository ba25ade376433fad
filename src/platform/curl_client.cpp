#include "platform/curl_client.h"

#include <curl/curl.h>

#include <chrono>

#include "platform/handle.h"
#include "platform/startup_error.h"

namespace platform {
namespace {

using engine::HttpOutcome;
using engine::HttpRequest;

constexpr long kMaxRedirects = 5;
// Sockets are read once a frame, so a small buffer would limit a download's speed.
constexpr long kBufferSize = 256 * 1024;

bool IsLoopback(const std::string& url) {
  const Handle<CURLU, curl_url_cleanup> parts(curl_url());
  char* name = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(parts.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) return false;
  const Handle<char, curl_free> owned(name);
  const std::string_view host = name;
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

class CurlTransfer : public engine::HttpTransfer {
 public:
  CurlTransfer(CURLM* multi, const HttpRequest& request) : m_multi(multi), m_maxBytes(request.maxBytes) {
    if (!m_easy || !AddHeaders(request) || request.url.find('\0') != std::string::npos) {
      Finish(CURLE_BAD_FUNCTION_ARGUMENT);
      return;
    }
    SetRequest(request);
    SetCallbacks();
    if (curl_multi_add_handle(m_multi, m_easy.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }

  ~CurlTransfer() override { curl_multi_remove_handle(m_multi, m_easy.get()); }

  void Finish(CURLcode code) {
    state.done = true;
    if (code != CURLE_OK) {
      const bool tooLarge = code == CURLE_FILESIZE_EXCEEDED || state.received > m_maxBytes;
      state.response = {.outcome = tooLarge ? HttpOutcome::TooLarge : HttpOutcome::Error,
                        .error = curl_easy_strerror(tooLarge ? CURLE_FILESIZE_EXCEEDED : code)};
      return;
    }
    long status = 0;
    curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    state.response.outcome = HttpOutcome::Finished;
    state.response.status = static_cast<int>(status);
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(m_easy.get(), option, value);
  }

  // False for a header with a line break, which could add headers of its own.
  bool AddHeaders(const HttpRequest& request) {
    // Without this, a larger POST waits a second for a go-ahead that few servers send.
    m_headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
      const std::string line = name + ": " + value;
      if (line.find_first_of("\r\n") != std::string::npos) return false;
      m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
    }
    return true;
  }

  void SetRequest(const HttpRequest& request) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_HTTPHEADER, m_headers.get());
    Set(CURLOPT_USERAGENT, "Sonarra");
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_maxBytes));
    Set(CURLOPT_BUFFERSIZE, kBufferSize);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Abandoning a request must not make the frame wait for a name lookup.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (IsLoopback(request.url)) Set(CURLOPT_PROXY, "");
    if (request.method == HttpRequest::Method::Post) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    } else {
      Set(CURLOPT_FOLLOWLOCATION, 1L);
      Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    }
  }

  void SetCallbacks() {
    for (const CURLoption option : {CURLOPT_PRIVATE, CURLOPT_PREREQDATA, CURLOPT_WRITEDATA, CURLOPT_XFERINFODATA}) {
      Set(option, this);
    }
    Set(CURLOPT_PREREQFUNCTION, &OnConnected);
    Set(CURLOPT_WRITEFUNCTION, &OnBytes);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_NOPROGRESS, 0L);
  }

  static CurlTransfer& Self(void* self) { return *static_cast<CurlTransfer*>(self); }

  static int OnConnected(void* self, char*, char*, int, int) {
    Self(self).state.connected = true;
    return CURL_PREREQFUNC_OK;
  }

  static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* self) {
    State& state = Self(self).state;
    state.received += static_cast<std::int64_t>(count);
    if (state.received > Self(self).m_maxBytes) return 0;
    state.response.body.append(bytes, count);
    return count;
  }

  static int OnProgress(void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t sent) {
    Self(self).state.total = total;
    Self(self).state.sent = sent;
    return 0;
  }

  CURLM* m_multi;
  std::int64_t m_maxBytes;
  Handle<curl_slist, curl_slist_free_all> m_headers;
  Handle<CURL, curl_easy_cleanup> m_easy{curl_easy_init()};
};

}  // namespace

CurlClient::CurlClient() : m_multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
  if (!m_multi) throw StartupError("libcurl could not start");
}

CurlClient::~CurlClient() {
  curl_multi_cleanup(m_multi);
  curl_global_cleanup();
}

std::unique_ptr<engine::HttpTransfer> CurlClient::Start(const HttpRequest& request) {
  return std::make_unique<CurlTransfer>(m_multi, request);
}

void CurlClient::Poll(double /*seconds*/) { Perform(); }

void CurlClient::Finish(double seconds) {
  constexpr int kLongestSleepMs = 2;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (Perform() > 0 && std::chrono::steady_clock::now() < deadline) {
    curl_multi_poll(m_multi, nullptr, 0, kLongestSleepMs, nullptr);
  }
}

int CurlClient::Perform() {
  int running = 0;
  curl_multi_perform(m_multi, &running);
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<CurlTransfer*>(transfer)->Finish(message->data.result);
  }
  return running;
}

}  // namespace platform
