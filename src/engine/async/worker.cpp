/*
 * Runs queued jobs on two background threads, one per lane, and calls their reports from Poll(). A
 * job is a list node that travels from waiting to finished to spare and back by splicing, so it
 * keeps its address and can be used again. Each thread has one mutex for its three lists, and one
 * condition variable for new work, finished work and stopping.
 */
#include "engine/async/worker.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace engine {

class Worker::Thread {
 public:
  static constexpr std::size_t kSpareJobs = 64;

  struct Job {
    std::function<void()> run;
    std::function<void()> done;
  };

  ~Thread() {
    {
      const std::lock_guard lock(m_mutex);
      m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
  }

  void Push(Job job) {
    const std::lock_guard lock(m_mutex);
    if (m_spare.empty()) {
      m_waiting.push_back(std::move(job));
    } else {
      m_spare.front() = std::move(job);
      m_waiting.splice(m_waiting.end(), m_spare, m_spare.begin());
    }
    // Loop() and Finish() wait on the same variable, so waking just one waiter could wake the
    // wrong one.
    m_changed.notify_all();
  }

  void Finish() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting.empty(); });
  }

  // What the jobs captured is freed by the caller, on the main thread.
  std::list<Job> TakeFinished() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_finished, {});
  }

  // Jobs are queued in every frame, so their places are kept for the next ones.
  void GiveBack(std::list<Job> finished) {
    // Emptied before locking, so that the destructors of captured values run without the mutex.
    for (Job& job : finished) job = {};
    const std::lock_guard lock(m_mutex);
    while (!finished.empty() && m_spare.size() < kSpareJobs) m_spare.splice(m_spare.end(), finished, finished.begin());
  }

 private:
  void Loop() {
    std::unique_lock lock(m_mutex);
    while (true) {
      m_changed.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
      // An empty queue here means stopping; jobs still queued at that point run first.
      if (m_waiting.empty()) return;
      // Stays valid while unlocked: pushes don't move list nodes, and only this thread takes the
      // front away.
      Job& job = m_waiting.front();
      lock.unlock();
      try {
        job.run();
      } catch (const std::exception& error) {
        // Replaces a report that might read a result that was never stored. The text is copied
        // because `error` ends with the handler.
        job.done = [message = std::string(error.what())] { App::Current().ReportFault(message); };
      }
      lock.lock();
      m_finished.splice(m_finished.end(), m_waiting, m_waiting.begin());
      m_changed.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::list<Job> m_waiting;  // the running job stays at the front
  std::list<Job> m_finished;
  std::list<Job> m_spare;
  bool m_stopping = false;
  // Declared last, because the thread starts here and uses the members above at once.
  std::thread m_thread{[this] { Loop(); }};
};

Worker::Worker() : m_disk(std::make_unique<Thread>()), m_decode(std::make_unique<Thread>()) {}

Worker::~Worker() = default;

void Worker::Run(Lane lane, std::function<void()> job, std::function<void()> done) {
  App::Current().Get<Worker>().ThreadOf(lane).Push({std::move(job), std::move(done)});
}

void Worker::Finish(Lane lane) { App::Current().Get<Worker>().ThreadOf(lane).Finish(); }

void Worker::Poll() {
  for (Thread* thread : {m_disk.get(), m_decode.get()}) {
    std::list<Thread::Job> finished = thread->TakeFinished();
    for (const Thread::Job& job : finished) {
      if (job.done) App::Current().Protect(job.done);
    }
    thread->GiveBack(std::move(finished));
  }
}

void Worker::OnQuit() {
  for (Thread* thread : {m_disk.get(), m_decode.get()}) {
    thread->Finish();
    // Drops the reports uncalled.
    thread->TakeFinished();
  }
}

}  // namespace engine
