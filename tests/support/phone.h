#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app.h"
#include "engine/game.h"
#include "engine/ports/input_source.h"
#include "engine/scene/scenes.h"

namespace test {

class FakeAudioOut;
class FakeDevice;
class FakeFiles;
class FakeHttp;

struct PhoneSetup {
  // With no scene but an empty one, for tests of the engine or of one component.
  static PhoneSetup Blank();

  engine::Vec2i size{1080, 1920};
  int notch = 0;  // pixels
  // Really draws, for pictures and measurements. Otherwise frames are laid out and touched, but not painted.
  bool render = false;
  bool online = true;
  // Worker jobs end when they end, as on a device, for timing frames; otherwise each frame waits for them.
  bool workerRunsFree = false;
  // As --server. Without one, no request finds a host unless the test scripts it through Http().
  std::string serverUrl;
  // The address that the battle rooms see this phone at, of the loopback range; empty for the system's choice.
  std::string roomAddress;
  std::string startLink;
  std::uint64_t seed = 1;
  double unixTime = 1781524800;  // noon on 15 June 2026, and the phone keeps UTC

  // These run inside the new App, before its first scene. `install` runs at every start, after the game's own, and is
  // the place to replace an SDK; `prepare` runs after it at the first start only, to write files and settings.
  std::function<void()> install;
  std::function<void()> prepare;
  std::function<void(engine::Game&)> editGame;
  // To wrap or replace a port. What is put in must outlive the phone.
  std::function<void(engine::Ports&)> editPorts;
};

// The real game on a hand-stepped clock, with a temporary data folder. It is touched through the same path as a finger,
// so a hidden, covered or unbound button fails the test. A step that can't be done throws, naming what is on screen,
// and a fault that the game reports fails the test. After any call, this phone's App is the current one.
class Phone {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kPatience = 30;

  // Runs the first frame.
  explicit Phone(PhoneSetup setup = {});
  ~Phone();

  // Time. Worker jobs end before the next frame, unless the setup says otherwise.
  void Step(double seconds = kFrame);
  void Wait(double seconds);
  void WaitUntil(const std::function<bool()>& condition, double timeout = kPatience);
  // The same, but tells instead of failing.
  bool Await(const std::function<bool()>& condition, double timeout);
  // The same, with game time held back to real time: for what a server times by its own clock.
  bool AwaitInRealTime(const std::function<bool()>& condition, double timeout);
  // Until it is the active scene and has started.
  void WaitForScene(int index, double timeout = kPatience);
  void WaitFor(std::string_view label, double timeout = kPatience);
  // Moves the calendar, and nothing else.
  void SkipAhead(double seconds);
  // From now on a step of either phone steps both.
  void Link(Phone& other);

  // What is on screen. A label is a whole text, or the name of a node; texts behind a popup count too.
  bool Shows(std::string_view label);
  bool ShowsPart(std::string_view partOfText);
  std::vector<std::string> Texts();
  // Whether a usable control with that label lies on top, optionally inside the row or card that shows `near`.
  bool CanTap(std::string_view label, std::string_view near = {});
  int Scene();

  // Touches. Tap waits a few seconds for the control to be in reach, and runs the frame after the tap too.
  void Tap(std::string_view label, std::string_view near = {});
  void Tap(const engine::Node& node);
  // Points are in the world. These three only queue the event: the next step reads it.
  void FingerDown(engine::Vec2 point, int finger = 0);
  void FingerMove(engine::Vec2 point, int finger = 0);
  void FingerUp(int finger = 0);
  void TapAt(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.25);
  // Drags by `stride` from `from`, without flinging, until the label shows.
  void ScrollTo(std::string_view label, engine::Vec2 from = {0, -4}, engine::Vec2 stride = {0, 5});
  void Press(engine::Key key);
  void Type(std::string_view text);
  void Send(engine::InputEvent event);

  // The life of the app.
  void Pause();
  void Resume();
  // Quits cleanly and starts again on the same data folder. `whileOff` runs between the two.
  Phone& Restart(const std::function<void()>& whileOff = {});

  // Draws the screen as it is now into a PNG file; needs PhoneSetup::render.
  void SavePicture(const std::string& file);
  // Whether each step draws. It starts off, even with PhoneSetup::render.
  void SetDrawEveryFrame(bool draw);

  // Takes the faults reported so far, so that they don't fail the test.
  std::vector<std::string> TakeFaults();
  const std::vector<std::string>& LogLines() const;

  engine::App& App();
  template <class T>
  T& Find() {
    App();
    if (T* found = engine::Scenes::Find<T>()) return *found;
    Fail(std::string("No active ") + typeid(T).name());
  }

  const std::string& DataFolder() const;
  FakeAudioOut& Audio();
  FakeDevice& Device();
  FakeFiles& Files();
  FakeHttp& Http();

  [[noreturn]] void Fail(const std::string& why);

 private:
  struct Hardware;

  void Boot();
  void RunFrame(double seconds);

  PhoneSetup m_setup;
  std::unique_ptr<Hardware> m_hardware;
  std::unique_ptr<engine::App> m_app;
  Phone* m_linked = nullptr;
  bool m_draws = false;
  std::vector<std::string> m_faults;
  std::vector<std::string> m_log;
};

}  // namespace test
