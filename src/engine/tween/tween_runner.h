#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tween {

// The state behind a Tween: a motion of its own, or a timeline of other tracks.
struct Track {
  struct Part {
    float start;
    std::shared_ptr<Track> track;
  };

  // Infinite for an endless one.
  double Length() const;
  // Shows the state at `time`, calling back for what has been passed on the way.
  void Seek(double time);

  engine::Ref<engine::Node> owner;
  std::function<void(float)> apply;
  std::vector<Part> parts;
  std::function<void()> onStart, onUpdate, onComplete;
  float duration = 0;
  float delay = 0;
  tween::Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loop = Loop::Restart;
  bool unscaled = false;
  bool inSequence = false;
  bool killed = false;

  std::int64_t madeInFrame = 0;
  double elapsed = 0;

 private:
  void Show(double timeInLap, bool backwards);
  void Rewind();

  bool m_started = false;
  bool m_finished = false;
  int m_lap = 0;
};

class Runner : public engine::Service {
 public:
  static Runner& Get() { return engine::App::Current().Get<Runner>(); }

  std::shared_ptr<Track> Add(engine::Node& owner, float duration, std::function<void(float)> apply);
  void ForEachOf(const engine::Node& owner, void (Tween::*action)() const);
  void Run();

 private:
  std::vector<std::shared_ptr<Track>> m_tracks;
};

}  // namespace tween
