#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/ports.h"

namespace engine {

struct Game;

// State that lasts as long as the App and is no part of a scene. Made on first use by App::Get, and destroyed after
// every node, in reverse order of making.
class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  // At the start of each frame: the place to hand finished I/O to the game.
  virtual void Poll() {}
  // In place of Poll while the app is paused. Calls no game code.
  virtual void PollWhilePaused() {}
  // After the components on a pause, so that what they save is flushed; before them on a resume.
  virtual void OnPause(bool /*paused*/) {}
  // After every node is gone, while all services still stand.
  virtual void OnQuit() {}
  // Whether an answer from outside the frame loop is on its way. A stepped clock waits for it instead of racing it.
  virtual bool IsBusy() const { return false; }
};

// One run of the game. Destroying it is quitting.
class App {
 public:
  // Scene 0 is loaded by the first Step.
  App(const Ports& ports, Game game, std::uint64_t seed);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  // The App that was last made, stepped or made current on this thread.
  static App& Current();
  static bool Exists();
  void MakeCurrent();

  enum class Draw { No, Yes };
  void Step(Draw draw = Draw::Yes);

  const Ports& GetPorts() const { return m_ports; }
  const Game& GetGame() const { return *m_game; }

  template <class T>
  T& Get() {
    static const std::size_t slot = NewSlot();
    if (void* service = Slot(slot)) return *static_cast<T*>(service);
    auto made = std::make_unique<T>();
    T& service = *made;
    Adopt(slot, &service, std::move(made));
    return service;
  }

  // Something of the system's, such as a full-screen ad, lies over the game. From the next frame only the nodes under
  // Scenes::SystemRoot take touches, and the game is paused under it, so that only they run. Calls nest.
  void Cover() { ++m_covers; }
  void Uncover() { --m_covers; }
  bool IsCovered() const { return m_covers > 0; }
  // While one is held, a cover leaves the game running beneath it: for work that must go on under an ad, such as
  // start-up. Calls nest.
  void KeepRunningUnderCovers() { ++m_runsUnderCovers; }
  void StopRunningUnderCovers() { --m_runsUnderCovers; }

  bool IsPaused() const { return m_paused; }
  bool IsMinimised() const { return m_minimised; }
  bool IsQuitting() const { return m_quitting; }
  bool IsBusy() const;

  void RequestQuit() { m_quitRequested = true; }
  bool QuitRequested() const { return m_quitRequested; }

  // Frames a second that the platform's loop holds.
  int TargetFrameRate() const { return m_targetFrameRate; }
  void SetTargetFrameRate(int rate) { m_targetFrameRate = rate; }

  // A fault of the game's own, such as an uncaught exception or a missing sprite. It is logged and the game goes on.
  void ReportFault(const std::string& message);
  void SetFaultHandler(std::function<void(const std::string&)> handler) { m_onFault = std::move(handler); }

  // Runs game code, so that a failure in it ends that call and not the frame.
  template <class F>
  void Protect(F&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      ReportFault(error.what());
    }
  }

 private:
  template <class T>
  friend class AppLocal;

  static std::size_t NewSlot();
  void* Slot(std::size_t slot) const { return slot < m_slots.size() ? m_slots[slot] : nullptr; }
  void Adopt(std::size_t slot, void* value, std::unique_ptr<Service> owner);
  void ReadInput();
  void UpdatePause();

  Ports m_ports;
  std::unique_ptr<Game> m_game;
  std::vector<void*> m_slots;
  std::vector<std::pair<std::size_t, std::unique_ptr<Service>>> m_services;
  std::function<void(const std::string&)> m_onFault;
  int m_targetFrameRate = 60;
  int m_covers = 0;
  int m_runsUnderCovers = 0;
  bool m_minimised = false;
  bool m_paused = false;
  bool m_quitRequested = false;
  bool m_quitting = false;
};

// A class-wide value: like thread_local, but one per App. Declare it static.
template <class T>
class AppLocal {
 public:
  AppLocal() : m_make([] { return std::make_unique<Holder>(); }) {}
  explicit AppLocal(T initial) : m_make([initial] { return std::make_unique<Holder>(initial); }) {}
  AppLocal(const AppLocal&) = delete;

  T& operator*() const {
    App& app = App::Current();
    if (void* value = app.Slot(m_slot)) return *static_cast<T*>(value);
    auto holder = m_make();
    T& value = holder->value;
    app.Adopt(m_slot, &value, std::move(holder));
    return value;
  }
  T* operator->() const { return &**this; }
  operator T&() const { return **this; }

  AppLocal& operator=(T value) {
    **this = std::move(value);
    return *this;
  }

 private:
  struct Holder : Service {
    Holder() = default;
    explicit Holder(const T& initial) : value(initial) {}
    T value{};
  };

  const std::size_t m_slot = App::NewSlot();
  const std::function<std::unique_ptr<Holder>()> m_make;
};

}  // namespace engine
