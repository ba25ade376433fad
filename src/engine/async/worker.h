#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/app.h"
#include "engine/scene/ref.h"

namespace engine {

// Runs slow work off the main thread, and reports back at the start of a frame. A job runs without a current App: it
// touches only what it was given, and tells of failure in its result.
class Worker : public Service {
 public:
  // The jobs of one lane run in order. There are two, so that a long decode never holds up a save.
  enum class Lane { Disk, Decode };

  static void Run(Lane lane, std::function<void()> job, std::function<void()> done = {});

  // `done` gets the job's result, unless the owner is gone by then.
  template <class Job, class Done>
  static void Run(Lane lane, const Object& owner, Job job, Done done) {
    auto result = std::make_shared<std::optional<std::invoke_result_t<Job>>>();
    Run(
        lane, [result, job = std::move(job)]() mutable { result->emplace(job()); },
        Bind(owner, [result, done = std::move(done)]() mutable { done(std::move(**result)); }));
  }

  // Blocks until the lane's jobs have run. Their reports still wait for the next frame.
  static void Finish(Lane lane);

  Worker();
  ~Worker() override;
  void Poll() override;
  // Finishes every job, so that nothing written is lost.
  void OnQuit() override;

 private:
  class Thread;

  Thread& ThreadOf(Lane lane) { return lane == Lane::Disk ? *m_disk : *m_decode; }

  std::unique_ptr<Thread> m_disk;
  std::unique_ptr<Thread> m_decode;
};

}  // namespace engine
