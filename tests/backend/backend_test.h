/*
 * Gives backend tests a server and a simulated phone that talks to it, both on one clock. A test
 * usually calls LogIn, then runs coroutine calls through Await, or callback calls followed by
 * Settle, and checks the requests, log lines and notes left behind. Answer puts a canned reply in
 * place of the server's for URLs that contain a given text.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "backend/nakama_manager.h"
#include "engine/data/prefs.h"
#include "support/fake_http.h"
#include "support/phone.h"
#include "support/test_server.h"

namespace sonarra {

// A phone on an empty scene and the real server, with one calendar. The backend starts with the first Backend().
class BackendTest : public testing::Test {
 protected:
  BackendTest() : phone(SetupFor(server.Url())) {
    server.SetTime(std::chrono::system_clock::from_time_t(static_cast<std::time_t>(test::PhoneSetup().unixTime)));
  }

  static test::PhoneSetup SetupFor(const std::string& serverUrl) {
    test::PhoneSetup setup = test::PhoneSetup::Blank();
    setup.serverUrl = serverUrl;
    return setup;
  }

  NakamaManager& Backend() {
    phone.App();
    return NakamaManager::Instance();
  }

  // A request takes one frame, so this outlasts any chain of them.
  void Settle() { phone.Wait(0.5); }

  void LogIn() {
    Backend();
    Settle();
    // Later counts then leave out the login's own requests.
    phone.Http().requests.clear();
  }

  // Moves both clocks together. If one stayed behind, the phone and the server would disagree on
  // whether a token or tournament has run out.
  void SkipDays(int days) {
    server.Advance(std::chrono::days(days));
    phone.SkipAhead(days * 24.0 * 60 * 60);
  }

  // Gives the task's result, or throws what it threw.
  template <class T>
  T Await(engine::Task<T> task) {
    const engine::Future<T> outcome;
    // Forward gets a copy of outcome, but both refer to one result, so the wait below sees it
    // arrive.
    Backend().StartTask(Forward(std::move(task), outcome));
    phone.WaitUntil([&] { return outcome.IsDone(); });
    // Called directly because a test body is no coroutine. It returns the value or throws the
    // stored error.
    return outcome.await_resume();
  }

  void Answer(const std::string& partOfUrl, const std::string& body, int status = 200) {
    phone.Http().On(partOfUrl, test::FakeHttp::Answer{.status = status, .body = body});
  }

  int Requests(std::string_view partOfUrl) { return phone.Http().CountRequests(partOfUrl); }

  std::string LastPayload(std::string_view partOfUrl) {
    // Stays empty if no request matches; otherwise the last match wins.
    std::string payload;
    for (const engine::HttpRequest& request : phone.Http().requests) {
      if (request.url.find(partOfUrl) != std::string::npos) payload = request.body;
    }
    return payload;
  }

  int Logged(std::string_view part) {
    return std::ranges::count_if(phone.LogLines(), [&](const auto& line) { return line.find(part) != line.npos; });
  }

  NakamaManager::Action Note(const std::string& outcome) {
    return [this, outcome] { notes += outcome; };
  }

  // Must stay above phone: members are built in this order, and the phone's setup needs the
  // server's URL.
  test::TestServer server;
  test::Phone phone;
  std::string notes;

 private:
  template <class T>
  static engine::Task<> Forward(engine::Task<T> task, engine::Future<T> outcome) {
    try {
      outcome.SetResult(co_await task);
    } catch (const std::exception& error) {
      // Keeps the message but not the type, so tests have to expect std::runtime_error whatever
      // the task threw.
      outcome.SetError(std::runtime_error(error.what()));
    }
  }
};

}  // namespace sonarra
