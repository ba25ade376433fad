/*
 * Runs the real game on simulated hardware, one hand-made frame at a time. Touches and keys are
 * queued, and the next frame moves the clock, then lets the App read the queue and update. The
 * hardware outlives the App, so a restart finds the same files, clock and device. Calls that look
 * at the game first make this phone's App the current one, because scenes and screen contents are
 * reached through it. Steps that can't be done throw, while faults reported by the game are
 * gathered and fail the test when the phone is destroyed.
 */
#include "support/phone.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "app/game.h"
#include "engine/async/worker.h"
#include "engine/data/log.h"
#include "engine/ports/clock.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/control.h"
#include "platform/images.h"
#include "platform/openssl_crypto.h"
#include "platform/sdl_display.h"
#include "platform/ttf_glyphs.h"
#include "support/fake_audio_out.h"
#include "support/fake_device.h"
#include "support/fake_files.h"
#include "support/fake_http.h"
#include "support/lockstep_link.h"
#include "support/screen_reader.h"
#include "support/temp_dir.h"

namespace test {

using engine::InputEvent;
using engine::Vec2;
using EventType = InputEvent::Type;

namespace {

// In game seconds: about 300 frames before a tap gives up.
constexpr double kTapPatience = 5;

// Frames move both times through `now`, while SkipAhead changes only calendarAtZero. With
// calendarAtZero at 1000 and now at 2, UnixTime gives 1002; skipping 3600 s makes it 4602 and
// leaves Monotonic at 2.
struct SteppedClock : engine::Clock {
  double Monotonic() const override { return now; }
  double UnixTime() const override { return calendarAtZero + now; }
  int UtcOffset() const override { return 0; }

  double now = 0;
  double calendarAtZero = 0;
};

struct QueuedInput : engine::InputSource {
  void Poll(std::vector<InputEvent>& events) override {
    for (InputEvent& event : queue) {
      // Text that arrives while nothing has the keyboard is dropped, not kept for later, since the
      // whole queue is cleared below.
      if (typing || event.type != EventType::Text) events.push_back(std::move(event));
    }
    queue.clear();
  }
  void SetTyping(bool on) override { typing = on; }

  std::vector<InputEvent> queue;
  // The last screen position of each finger, which FingerUp repeats as the place of lifting.
  std::map<int, Vec2> fingers;
  bool typing = false;
};

// Takes frames and shows them to nobody.
struct BlindDisplay : engine::Display {
  explicit BlindDisplay(engine::Vec2i size) : size(size) {}

  engine::Vec2i Size() const override { return size; }
  // The game's own pictures are never looked at, so decoding them would only cost time.
  engine::Pixels DecodeImage(const std::string& file) const override {
    // Pictures from outside the installed resources are still decoded for real; shipped ones
    // become a single pixel of zeroes.
    const bool isShipped = file.starts_with(platform::InstalledResourceFolder());
    return isShipped ? engine::Pixels{1, 1, {0, 0, 0, 0}} : platform::LoadImage(file);
  }
  bool SavePng(const engine::Pixels& pixels, const std::string& file) const override {
    return platform::SavePng(pixels, file);
  }
  engine::TextureId CreateTexture(const engine::Pixels&) override { return ++lastTexture; }
  void UpdateTexture(engine::TextureId, int, int, const engine::Pixels&) override {}
  void DestroyTexture(engine::TextureId) override {}
  void Present(const engine::DrawList&) override {}

  engine::Vec2i size;
  engine::TextureId lastTexture = 0;
};

std::unique_ptr<engine::Display> MakeDisplay(const PhoneSetup& setup) {
  if (!setup.render) return std::make_unique<BlindDisplay>(setup.size);
  return std::make_unique<platform::SdlDisplay>(platform::SdlDisplay::Mode::Offscreen, setup.size);
}

}  // namespace

// Members are built in this order and destroyed in reverse, so the folder must stand before the
// files, which take its path.
struct Phone::Hardware {
  explicit Hardware(const PhoneSetup& setup) : display(MakeDisplay(setup)) {}

  TempDir folder;
  SteppedClock clock;
  std::unique_ptr<engine::Display> display;
  platform::TtfGlyphs glyphs;
  QueuedInput input;
  FakeAudioOut audio;
  FakeFiles files{folder.Path()};
  platform::OpenSslCrypto crypto;
  FakeHttp http;
  FakeDevice device;
};

PhoneSetup PhoneSetup::Blank() {
  PhoneSetup setup;
  setup.editGame = [](engine::Game& game) { game.scenes[0] = {"Blank", [](engine::Node&) {}}; };
  return setup;
}

Phone::Phone(PhoneSetup setup) : m_setup(std::move(setup)), m_hardware(std::make_unique<Hardware>(m_setup)) {
  m_hardware->clock.calendarAtZero = m_setup.unixTime;
  Device().reachable = m_setup.online;
  Device().safeArea.top = m_setup.notch;
  Device().startLink = m_setup.startLink;
  // Derived from the data folder, so it stays the same over a restart and tells linked phones
  // apart.
  Device().identifier = fmt::format("test-device-{:020}", std::hash<std::string>()(DataFolder()));
  if (!m_setup.serverUrl.empty()) Http().PassThrough(m_setup.serverUrl);
  Boot();
}

// The other phone must forget this one, or its next step would run a frame on a destroyed phone.
// The App goes while the hardware still exists, and before the faults are read, so that those from
// shutting down count too.
Phone::~Phone() {
  if (m_linked) m_linked->m_linked = nullptr;
  m_app.reset();
  for (const std::string& fault : m_faults) ADD_FAILURE() << "The game reported a fault: " << fault;
}

void Phone::Boot() {
  engine::Game game = sonarra::CreateGame({.serverUrl = m_setup.serverUrl});
  const std::function<void()> installRooms = [url = m_setup.serverUrl, from = m_setup.roomAddress] {
    LockstepLink::Install(url, from);
  };
  if (m_setup.editGame) m_setup.editGame(game);
  // The game's own install is copied into the list before this assignment replaces it. The order
  // lets the test's install override the room client and the SDKs set up before it. Taking
  // `prepare` out of the setup leaves it empty, so later starts skip it.
  game.install = [steps =
                      std::vector{game.install, installRooms, m_setup.install, std::exchange(m_setup.prepare, {})}] {
    for (const auto& step : steps) {
      if (step) step();
    }
  };
  Hardware& h = *m_hardware;
  // Events, fingers and keyboard state left by the previous App must not reach the new one.
  h.input = {};
  engine::Ports ports{&h.clock, h.display.get(), &h.glyphs, &h.input, &h.audio,
                      &h.files, &h.crypto,       &h.http,   &h.device};
  if (m_setup.editPorts) m_setup.editPorts(ports);
  // Each start takes the next seed: with 1 in the setup, the first start uses 1 and a restart uses
  // 2, so a test repeats exactly without every start being alike.
  m_app = std::make_unique<engine::App>(ports, std::move(game), m_setup.seed++);
  m_app->SetFaultHandler([this](const std::string& fault) {
    // A fault that comes back every frame is kept only once.
    if (std::ranges::find(m_faults, fault) == m_faults.end()) m_faults.push_back(fault);
  });
  engine::Log::Capture([this](engine::LogLevel, std::string_view line) { m_log.emplace_back(line); });
  RunFrame(kFrame);
}

// The old App is gone before `whileOff` runs, so that can change the stored files without the game
// writing over them on its way out.
Phone& Phone::Restart(const std::function<void()>& whileOff) {
  m_app.reset();
  if (whileOff) whileOff();
  Boot();
  return *this;
}

engine::App& Phone::App() {
  m_app->MakeCurrent();
  return *m_app;
}

// Finishing the disk and decode jobs first makes their results arrive in the same frame on every
// run, however fast the machine is. The clock moves before the App steps, so the frame already
// sees the new time.
void Phone::RunFrame(double seconds) {
  App();
  if (!m_setup.workerRunsFree) {
    engine::Worker::Finish(engine::Worker::Lane::Disk);
    engine::Worker::Finish(engine::Worker::Lane::Decode);
  }
  m_hardware->clock.now += seconds;
  m_app->Step(m_draws ? engine::App::Draw::Yes : engine::App::Draw::No);
}

void Phone::Step(double seconds) {
  // The linked phone gets RunFrame, not Step, because it links back and the two would call each
  // other without end. It goes first, which leaves this phone's App current afterwards.
  if (m_linked) m_linked->RunFrame(seconds);
  RunFrame(seconds);
}

// Runs whole frames, rounded up: 0.5 s is 30 frames and 0.01 s is one.
void Phone::Wait(double seconds) {
  Await([] { return false; }, seconds);
}

bool Phone::Await(const std::function<bool()>& condition, double timeout) {
  App();
  for (double waited = 0; !condition(); waited += kFrame) {
    // The small allowance absorbs the rounding error of adding up frames, which could otherwise
    // cost one frame more. The condition is tested before the first frame and once more after the
    // last, so a timeout of 0 still tests it once.
    if (waited >= timeout - kFrame / 100) return false;
    Step();
  }
  return true;
}

bool Phone::AwaitInRealTime(const std::function<bool()>& condition, double timeout) {
  App();
  const auto start = std::chrono::steady_clock::now();
  for (double waited = 0; !condition(); waited += kFrame) {
    if (waited >= timeout - kFrame / 100) return false;
    // Each wake-up is measured from the start, so a slow frame is caught up by the next ones
    // instead of adding delay.
    std::this_thread::sleep_until(start + std::chrono::duration<double>(waited));
    Step();
  }
  return true;
}

void Phone::WaitUntil(const std::function<bool()>& condition, double timeout) {
  if (!Await(condition, timeout)) Fail(fmt::format("Waited {} s in vain", timeout));
}

void Phone::WaitForScene(int index, double timeout) {
  if (!Await([&] { return Scene() == index; }, timeout)) Fail(fmt::format("Scene {} never came", index));
  // The scene has only just become active; one more frame lets it start.
  Step();
}

void Phone::WaitFor(std::string_view label, double timeout) {
  if (!Await([&] { return Shows(label); }, timeout)) Fail(fmt::format("\"{}\" never showed", label));
}

void Phone::SkipAhead(double seconds) { m_hardware->clock.calendarAtZero += seconds; }

void Phone::Link(Phone& other) {
  m_linked = &other;
  other.m_linked = this;
}

bool Phone::Shows(std::string_view label) {
  App();
  return screen::Shows(label);
}

bool Phone::ShowsPart(std::string_view partOfText) {
  return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(partOfText) != text.npos; });
}

std::vector<std::string> Phone::Texts() {
  App();
  return screen::Texts();
}

bool Phone::CanTap(std::string_view label, std::string_view near) {
  App();
  return screen::PointOn(label, near).has_value();
}

int Phone::Scene() {
  App();
  return engine::Scenes::ActiveIndex();
}

void Phone::Tap(std::string_view label, std::string_view near) {
  if (!Await([&] { return CanTap(label, near); }, kTapPatience)) Fail(fmt::format("Can't tap \"{}\" {}", label, near));
  // No frame has run since the condition held, so the point is still there. A wait in vain has
  // thrown before this line.
  TapAt(*screen::PointOn(label, near));
}

void Phone::Tap(const engine::Node& node) {
  const engine::Ref<const ui::Control> control = node.GetInParent<ui::Control>();
  if (!Await([&] { return control && screen::PointOn(*control); }, kTapPatience)) Fail("Can't tap the node");
  TapAt(*screen::PointOn(*control));
}

void Phone::Send(InputEvent event) { m_hardware->input.queue.push_back(std::move(event)); }

void Phone::FingerDown(Vec2 point, int finger) {
  App();
  // The point is converted with the camera as it is now; if the camera moves later, the finger
  // stays where it was on the screen.
  Send({EventType::FingerDown, finger, m_hardware->input.fingers[finger] = engine::Camera::WorldToScreen(point)});
}

void Phone::FingerMove(Vec2 point, int finger) {
  App();
  Send({EventType::FingerMove, finger, m_hardware->input.fingers[finger] = engine::Camera::WorldToScreen(point)});
}

// A finger that never went down has no position, and at() then throws.
void Phone::FingerUp(int finger) { Send({EventType::FingerUp, finger, m_hardware->input.fingers.at(finger)}); }

// Down and up fall into separate frames, so the game sees the finger held for a frame.
void Phone::TapAt(Vec2 point) {
  FingerDown(point);
  Step();
  FingerUp();
  Step();
  Step();
}

void Phone::Drag(Vec2 from, Vec2 to, double seconds) {
  // At least one move, even for 0 s. A drag of 0.1 s makes 6 moves over 7 frames, the last of
  // which reads both the final move and the lifting.
  const int steps = std::max(1, static_cast<int>(seconds / kFrame));
  FingerDown(from);
  for (int step = 1; step <= steps; ++step) {
    Step();
    FingerMove(engine::Lerp(from, to, static_cast<float>(step) / steps));
  }
  FingerUp();
  Step();
}

void Phone::ScrollTo(std::string_view label, Vec2 from, Vec2 stride) {
  const auto drag = [&](float share) {
    FingerDown(from);
    Step();
    FingerMove(from + stride * share);
    // Resting the finger before lifting it takes the speed out of the drag; the wait after it lets
    // the list settle before the label is looked for again.
    Wait(0.5);
    FingerUp();
    Wait(0.3);
  };
  int strides = 0;
  for (; !Shows(label); ++strides) {
    if (strides == 60) Fail(fmt::format("Scrolled in vain for \"{}\"", label));
    drag(1);
  }
  // It may have only just come in, with the rest of its row still out of reach.
  if (strides > 0) drag(0.6f);
}

// Both events are read in the same frame, unlike the two halves of a tap.
void Phone::Press(engine::Key key) {
  Send({.type = EventType::KeyDown, .key = key});
  Send({.type = EventType::KeyUp, .key = key});
  Step();
}

void Phone::Type(std::string_view text) {
  // Without this check the text would be dropped silently when the input is polled.
  if (!m_hardware->input.typing) Fail("Nothing has the keyboard");
  Send({.type = EventType::Text, .text = std::string(text)});
  Step();
}

void Phone::Pause() {
  Send({EventType::Minimised});
  Step();
}

void Phone::Resume() {
  Send({EventType::Restored});
  Step();
}

void Phone::SavePicture(const std::string& file) {
  const auto* display = dynamic_cast<const platform::SdlDisplay*>(m_hardware->display.get());
  if (!display) Fail("A picture needs PhoneSetup::render");
  engine::Scenes& scenes = App().Get<engine::Scenes>();
  // Lays out and draws outside a step, so taking a picture moves neither the clock nor the game.
  scenes.Top().Layout();
  m_app->Get<engine::Renderer>().Draw();
  if (!platform::SavePng(display->ReadPixels(), file)) Fail("Can't write " + file);
}

void Phone::SetDrawEveryFrame(bool draw) { m_draws = draw; }

std::vector<std::string> Phone::TakeFaults() { return std::exchange(m_faults, {}); }

const std::vector<std::string>& Phone::LogLines() const { return m_log; }

const std::string& Phone::DataFolder() const { return m_hardware->files.DataFolder(); }

FakeAudioOut& Phone::Audio() { return m_hardware->audio; }

FakeDevice& Phone::Device() { return m_hardware->device; }

FakeFiles& Phone::Files() { return m_hardware->files; }

FakeHttp& Phone::Http() { return m_hardware->http; }

void Phone::Fail(const std::string& why) {
  // Reading the texts first also makes this phone's App current, so the scene named below is its
  // own and not a linked phone's.
  const std::vector<std::string> texts = Texts();
  throw std::runtime_error(fmt::format("{}. The scene is {}, showing {}", why, engine::Scenes::ActiveName(), texts));
}

}  // namespace test
