/*
 * Steps the tracks once per run and turns elapsed time into laps, eased values and callbacks. Run
 * adds the frame's time to a track and calls Seek, which picks the lap and calls Show; Show
 * applies the value and seeks the parts in turn, so nested timelines follow their parent.
 */
#include "engine/tween/tween_runner.h"

#include <limits>

#include "engine/frame_time.h"

namespace tween {
namespace {

// Keeps rounding from costing a whole frame.
constexpr double kSlack = 1e-6;

}  // namespace

// The delay counts once and not per lap: a delay of 0.5 and 3 loops of 2 make 6.5.
double Track::Length() const {
  return loops == kForever ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
}

void Track::Seek(double time) {
  if (killed || !owner) return;
  const bool atEnd = time + kSlack >= Length();
  // A timeline goes on seeking parts that are over; this keeps them from completing twice.
  if (atEnd && m_finished) return;
  // Once started, a time within the delay is shown as the start, which a timeline running back
  // relies on.
  if (time < delay && !atEnd && !m_started) return;
  if (!std::exchange(m_started, true) && onStart) onStart();

  const double played = std::max(0.0, time - delay);
  // With a duration of 2, 5 seconds played give lap 2, and 1 second into it.
  const int lap = atEnd ? loops - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;
  const auto isBackwards = [this](int which) { return loop == Loop::Yoyo && which % 2 == 1; };
  // Finishes the lap being left, so that parts near its end aren't skipped, then rewinds them to
  // call back again.
  if (lap > m_lap) {
    Show(duration, isBackwards(m_lap));
    if (loop == Loop::Restart) {
      for (const Part& part : parts) part.track->Rewind();
    }
  }
  m_lap = lap;
  m_finished = atEnd;
  Show(atEnd ? duration : played - double{duration} * lap, isBackwards(lap));
  if (onUpdate && !killed) onUpdate();
  if (!atEnd || killed) return;
  // Set before the callback, which thus sees the tween as over. A part stays unkilled so that it
  // can be replayed.
  killed = !inSequence;
  if (onComplete) onComplete();
}

void Track::Show(double timeInLap, bool backwards) {
  const double time = backwards ? duration - timeInLap : timeInLap;
  if (apply) apply(Evaluate(ease, duration > 0 ? static_cast<float>(time / duration) : 1));
  // A callback may kill the timeline halfway. Parts run in reverse on the way back, so that the
  // earlier ones have the last word.
  for (std::size_t i = 0; i < parts.size() && !killed; ++i) {
    const Part& part = parts[backwards ? parts.size() - 1 - i : i];
    // Going back, a part still shows its start once after the timeline has left it.
    if (time + kSlack >= part.start || backwards) part.track->Seek(std::max(0.0, time - part.start));
  }
}

void Track::Rewind() {
  m_started = m_finished = false;
  m_lap = 0;
  for (const Part& part : parts) part.track->Rewind();
}

std::shared_ptr<Track> Runner::Add(engine::Node& owner, float duration, std::function<void(float)> apply) {
  const auto& track = m_tracks.emplace_back(std::make_shared<Track>());
  track->owner = owner;
  track->duration = duration;
  track->apply = std::move(apply);
  track->madeInFrame = engine::Time::Frame();
  return track;
}

void Runner::ForEachOf(const engine::Node& owner, void (Tween::*action)() const) {
  for (std::size_t i = 0, count = m_tracks.size(); i < count; ++i) {
    if (m_tracks[i]->owner.Get() == &owner && !m_tracks[i]->inSequence) (Tween(m_tracks[i]).*action)();
  }
}

void Runner::Run() {
  engine::App& app = engine::App::Current();
  const engine::Time& time = app.Get<engine::Time>();
  // Callbacks may add tracks and move the vector, hence the indices; the new tracks wait for the
  // next run.
  for (std::size_t i = 0, count = m_tracks.size(); i < count; ++i) {
    Track& track = *m_tracks[i];
    if (track.inSequence || track.killed || !track.owner) continue;
    const bool system = track.owner->IsSystem();
    if (app.IsPaused() && !system) continue;
    // The time that led up to the frame of its making is not the tween's.
    if (track.madeInFrame != engine::Time::Frame()) track.elapsed += time.DeltaFor(system, track.unscaled);
    app.Protect([&] { track.Seek(track.elapsed); });
  }
  // Done after the loop, so that no index shifts while callbacks run.
  std::erase_if(m_tracks, [](const auto& track) { return track->inSequence || track->killed || !track->owner; });
}

}  // namespace tween
