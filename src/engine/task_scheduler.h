#pragma once

// The timed tasks of the current scene: each waits for game time or for a request, and resumes
// at the task point of a frame. A task started during a frame begins counting time in the next,
// and sees a request completed in the next frame at the earliest.
// A task may have an owner (the object whose step started it), so that it can end with it.
// One task at a time may hold the scene: it waits for a download as if it blocked (WaitDownload),
// and while it does, no other task resumes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/task.h"

namespace vantrel::engine {

class TaskScheduler {
 public:
  // Runs the task to its first wait and keeps it if it is not finished.
  void start(platform::Task task, std::uint64_t frame, const void* owner = nullptr);
  // Resumes every task whose wait is over; errors go to on_error. Stops when a resumed task
  // begins to hold the scene.
  void resume_ready(double dt, std::uint64_t frame, const std::function<void(const std::string&)>& on_error);
  // Whether a task holds the scene, waiting for its download.
  bool holding() const { return held_.task.valid(); }
  // Resumes the holding task once its download has ended; true when it did.
  bool resume_held(std::uint64_t frame, const std::function<void(const std::string&)>& on_error);
  // The owner of the task being resumed right now, if any: tasks it starts belong to it too.
  const void* resuming_owner() const { return resuming_owner_; }
  // Ends, without resuming them, the tasks whose owner the predicate names.
  void end_owned_by(const std::function<bool(const void* owner)>& gone);
  void clear() {
    tasks_.clear();
    held_ = {};
  }
  // Game time until a task may be resumed: 0 when one is ready, `request_poll` while one waits
  // for a request still under way (or holds the scene), infinity without tasks.
  double due_in(double request_poll) const;
  std::size_t size() const { return tasks_.size() + (holding() ? 1 : 0); }

 private:
  struct Entry {
    platform::Task task;
    std::uint64_t ran_frame = 0;  // the frame in which it last ran
    const void* owner = nullptr;
  };
  // Keeps a task that is not finished: as the holding one, or among the others.
  void keep(Entry entry);

  std::vector<Entry> tasks_;
  Entry held_;
  const void* resuming_owner_ = nullptr;
};

}  // namespace vantrel::engine
