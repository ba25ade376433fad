/*
 * Runs one game from construction to quitting, a frame with each Step. A frame reads input, polls
 * the services, runs the game's own code, lays out and draws the scene, and then frees nodes and
 * changes scene. Services are made on demand and kept both in a table of slots for lookup and in a
 * list that holds their order of making.
 */
#include "engine/app.h"

#include <atomic>

#include "engine/async/scheduler.h"
#include "engine/async/worker.h"
#include "engine/data/log.h"
#include "engine/frame_time.h"
#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

thread_local App* current = nullptr;

}  // namespace

App::App(const Ports& ports, Game game, std::uint64_t seed)
    : m_ports(ports), m_game(std::make_unique<Game>(std::move(game))) {
  // AppLocal values are found through App::Current(), so this comes before anything that may use
  // one.
  MakeCurrent();
  // Made first so that they go last: other services lean on them to the end.
  Get<Worker>();
  Get<Time>();
  Get<Scenes>();
  Random::Source() = RandomSource(seed);
}

App::~App() {
  MakeCurrent();
  m_quitting = true;
  Get<Lifecycle>().NotifyQuit(Scenes::Top());
  Get<Scenes>().DestroyAll();
  for (std::size_t i = m_services.size(); i-- > 0;) m_services[i].second->OnQuit();
  // A service made by another's destructor lands at the back of the list and is taken next. The
  // slot is cleared afterwards, so that a later Get makes a new service instead of returning a
  // dangling pointer.
  while (!m_services.empty()) {
    auto [slot, service] = std::move(m_services.back());
    m_services.pop_back();
    service.reset();
    m_slots[slot] = nullptr;
  }
  current = nullptr;
}

App& App::Current() {
  if (!current) throw std::logic_error("No App is running on this thread");
  return *current;
}

bool App::Exists() { return current != nullptr; }

void App::MakeCurrent() { current = this; }

std::size_t App::NewSlot() {
  // All Apps share this count, so a type has the same slot in each of them. As a static inside the
  // function it is ready even for AppLocals that are constructed before main.
  static std::atomic<std::size_t> count = 0;
  return count++;
}

// For an AppLocal, value points inside the holder that owner keeps alive. A service that gets
// another for the first time in its constructor is adopted after it, and so destroyed before it.
void App::Adopt(std::size_t slot, void* value, std::unique_ptr<Service> owner) {
  if (slot >= m_slots.size()) m_slots.resize(slot + 1);
  m_slots[slot] = value;
  m_services.emplace_back(slot, std::move(owner));
}

bool App::IsBusy() const {
  return std::ranges::any_of(m_services, [](const auto& entry) { return entry.second->IsBusy(); });
}

void App::ReportFault(const std::string& message) {
  Log::Error(message);
  if (m_onFault) m_onFault(message);
}

void App::Step(Draw draw) {
  MakeCurrent();
  if (Scenes::ActiveIndex() < 0) {
    if (m_game->install) m_game->install();
    Get<Scenes>().SwitchIfDue();
  }
  // These flags still hold the last frame's state, as ReadInput updates them below.
  Get<Time>().BeginFrame(!m_paused, !m_minimised);
  ReadInput();
  // By index, as a poll may make a service and so move the list's storage. The new one is polled
  // in this same pass.
  for (std::size_t i = 0; i < m_services.size(); ++i) {
    Service& service = *m_services[i].second;
    Protect([&] { m_paused ? service.PollWhilePaused() : service.Poll(); });
  }
  if (m_minimised) return;

  Get<Lifecycle>().RunStarts();
  Get<Lifecycle>().RunUpdates();
  Get<Scheduler>().RunFrame();
  Get<tween::Runner>().Run();
  Get<Scheduler>().RunEndOfFrame();
  Protect([] { Scenes::Top().Layout(); });
  if (draw == Draw::Yes) Get<Renderer>().Draw();
  Get<Lifecycle>().FreeDoomed();
  // A switch that falls due during a pause waits for the resume.
  if (!m_paused) Get<Scenes>().SwitchIfDue();
}

void App::ReadInput() {
  Input& input = Get<Input>();
  for (const InputEvent& event : input.Fetch()) {
    if (event.type == InputEvent::Type::Quit) RequestQuit();
    if (event.type == InputEvent::Type::Minimised) m_minimised = true;
    if (event.type == InputEvent::Type::Restored) m_minimised = false;
  }
  // Runs after the whole batch, so minimising and restoring within one frame notifies nobody, and
  // before Dispatch, so that touches meet the new state.
  UpdatePause();
  Protect([&] { input.Dispatch(); });
}

void App::UpdatePause() {
  // One cover pauses the game, one cover with one keep-running hold does not, and being minimised
  // pauses it regardless of holds.
  const bool paused = m_minimised || (m_covers > 0 && m_runsUnderCovers == 0);
  if (paused == m_paused) return;
  m_paused = paused;
  if (paused) Get<Lifecycle>().NotifyPause(Scenes::Top(), true);
  for (std::size_t i = 0; i < m_services.size(); ++i) Protect([&] { m_services[i].second->OnPause(paused); });
  if (!paused) Get<Lifecycle>().NotifyPause(Scenes::Top(), false);
}

}  // namespace engine
