#include "platform/curl_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "platform/handle.h"
#include "platform/startup_error.h"

namespace platform {
namespace {

using engine::HttpOutcome;
using engine::HttpRequest;
using State = engine::HttpTransfer::State;

constexpr long kMaxRedirects = 5;
// A fast download then takes fewer calls.
constexpr long kBufferSize = 256 * 1024;
// The network thread wakes at the latest so often, or sooner for a timer of libcurl's or a new or abandoned transfer.
constexpr int kLongestWaitMs = 1000;

bool IsLoopback(const std::string& url) {
  const Handle<CURLU, curl_url_cleanup> parts(curl_url());
  char* name = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(parts.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) return false;
  const Handle<char, curl_free> owned(name);
  const std::string_view host = name;
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

// Copies the numbers, and moves the response over once, when there is one.
void Pass(State& from, State& to) {
  to.connected = from.connected;
  to.sent = from.sent;
  to.received = from.received;
  to.total = from.total;
  if (from.done && !to.done) {
    to.done = true;
    to.response = std::move(from.response);
  }
}

}  // namespace

// A request as the network thread sees it. It is set up on the main thread and handed over under the lock.
struct CurlClient::Job {
  explicit Job(const HttpRequest& request) : maxBytes(request.maxBytes) {
    if (!easy || !AddHeaders(request) || request.url.find('\0') != std::string::npos) {
      End(CURLE_BAD_FUNCTION_ARGUMENT);
      return;
    }
    SetRequest(request);
    SetCallbacks();
  }

  void End(CURLcode code) {
    moving.done = true;
    if (code != CURLE_OK) {
      const bool tooLarge = code == CURLE_FILESIZE_EXCEEDED || moving.received > maxBytes;
      moving.response = {.outcome = tooLarge ? HttpOutcome::TooLarge : HttpOutcome::Error,
                         .error = curl_easy_strerror(tooLarge ? CURLE_FILESIZE_EXCEEDED : code)};
      return;
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    moving.response.outcome = HttpOutcome::Finished;
    moving.response.status = static_cast<int>(status);
  }

  std::int64_t maxBytes;
  Handle<curl_slist, curl_slist_free_all> headers;
  Handle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
  // The network thread's own.
  bool added = false;
  State moving;
  // Under the lock.
  State arrived;
  // Null once the transfer is abandoned. Only the main thread follows it.
  engine::HttpTransfer* owner = nullptr;

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy.get(), option, value);
  }

  // False for a header with a line break, which could add headers of its own.
  bool AddHeaders(const HttpRequest& request) {
    // Without this, a larger POST waits a second for a go-ahead that few servers send.
    headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
      const std::string line = name + ": " + value;
      if (line.find_first_of("\r\n") != std::string::npos) return false;
      headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    return true;
  }

  void SetRequest(const HttpRequest& request) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_HTTPHEADER, headers.get());
    Set(CURLOPT_USERAGENT, "Sonarra");
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    Set(CURLOPT_BUFFERSIZE, kBufferSize);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Abandoning a request must not make the network thread wait for a name lookup.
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

  // The callbacks run on the network thread.
  static Job& Self(void* self) { return *static_cast<Job*>(self); }

  static int OnConnected(void* self, char*, char*, int, int) {
    Self(self).moving.connected = true;
    return CURL_PREREQFUNC_OK;
  }

  static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* self) {
    State& state = Self(self).moving;
    state.received += static_cast<std::int64_t>(count);
    if (state.received > Self(self).maxBytes) return 0;
    // Taken at its declared length at once, a large body leaves no trail of outgrown buffers behind.
    curl_off_t length = 0;
    if (state.response.body.empty() &&
        curl_easy_getinfo(Self(self).easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length > 0) {
      state.response.body.reserve(static_cast<std::size_t>(std::min<std::int64_t>(length, Self(self).maxBytes)));
    }
    state.response.body.append(bytes, count);
    return count;
  }

  static int OnProgress(void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t sent) {
    Self(self).moving.total = total;
    Self(self).moving.sent = sent;
    return 0;
  }
};

class CurlClient::Transfer : public engine::HttpTransfer {
 public:
  Transfer(CurlClient& client, Job* job) : m_client(client), m_job(job) {}

  // Only lets go: the network thread removes the request, so abandoning it never waits.
  ~Transfer() override {
    if (!m_job) return;
    {
      const std::lock_guard lock(m_client.m_lock);
      m_job->owner = nullptr;
    }
    curl_multi_wakeup(m_client.m_multi);
  }

 private:
  CurlClient& m_client;
  // Null for a request that never went out.
  Job* m_job;
};

CurlClient::CurlClient() : m_multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
  if (!m_multi) throw StartupError("libcurl could not start");
  m_thread = std::thread([this] { Run(); });
}

CurlClient::~CurlClient() {
  {
    const std::lock_guard lock(m_lock);
    m_stopping = true;
  }
  curl_multi_wakeup(m_multi);
  m_thread.join();
  for (const std::unique_ptr<Job>& job : m_jobs) {
    if (job->added) curl_multi_remove_handle(m_multi, job->easy.get());
  }
  m_jobs.clear();
  curl_multi_cleanup(m_multi);
  curl_global_cleanup();
}

std::unique_ptr<engine::HttpTransfer> CurlClient::Start(const HttpRequest& request) {
  auto job = std::make_unique<Job>(request);
  if (job->moving.done) {
    auto transfer = std::make_unique<Transfer>(*this, nullptr);
    transfer->state = std::move(job->moving);
    return transfer;
  }
  auto transfer = std::make_unique<Transfer>(*this, job.get());
  job->owner = transfer.get();
  {
    const std::lock_guard lock(m_lock);
    m_jobs.push_back(std::move(job));
  }
  curl_multi_wakeup(m_multi);
  return transfer;
}

void CurlClient::Poll(double /*seconds*/) {
  const std::lock_guard lock(m_lock);
  HandOver();
}

void CurlClient::Finish(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::unique_lock lock(m_lock);
  m_arrived.wait_until(lock, deadline, [this] {
    return std::ranges::all_of(m_jobs,
                               [](const std::unique_ptr<Job>& job) { return !job->owner || job->arrived.done; });
  });
  HandOver();
}

void CurlClient::HandOver() {
  for (const std::unique_ptr<Job>& job : m_jobs) {
    if (job->owner) Pass(job->arrived, job->owner->state);
  }
}

void CurlClient::Run() {
  while (true) {
    std::vector<std::unique_ptr<Job>> leaving;
    std::vector<Job*> joining;
    {
      const std::lock_guard lock(m_lock);
      if (m_stopping) return;
      for (std::unique_ptr<Job>& job : m_jobs) {
        if (!job->owner) {
          leaving.push_back(std::move(job));
        } else if (!std::exchange(job->added, true)) {
          joining.push_back(job.get());
        }
      }
      std::erase(m_jobs, nullptr);
    }
    // Outside the lock, so that a frame never waits for libcurl.
    for (const std::unique_ptr<Job>& job : leaving) {
      if (job->added) curl_multi_remove_handle(m_multi, job->easy.get());
    }
    leaving.clear();
    for (Job* job : joining) {
      if (curl_multi_add_handle(m_multi, job->easy.get()) != CURLM_OK) job->End(CURLE_FAILED_INIT);
    }

    Perform();
    {
      const std::lock_guard lock(m_lock);
      for (const std::unique_ptr<Job>& job : m_jobs) Pass(job->moving, job->arrived);
    }
    m_arrived.notify_all();
    curl_multi_poll(m_multi, nullptr, 0, kLongestWaitMs, nullptr);
  }
}

void CurlClient::Perform() {
  int running = 0;
  curl_multi_perform(m_multi, &running);
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* job = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
    static_cast<Job*>(job)->End(message->data.result);
  }
}

}  // namespace platform
