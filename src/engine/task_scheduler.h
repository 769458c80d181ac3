#pragma once

// The timed tasks of the current scene: each waits for game time or for a request, and resumes
// at the task point of a frame. A task started during a frame begins counting time in the next,
// and sees a request completed in the next frame at the earliest.
// A task may have an owner (the object whose step started it), so that it can end with it.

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
  // Resumes every task whose wait is over; errors go to on_error.
  void resume_ready(double dt, std::uint64_t frame, const std::function<void(const std::string&)>& on_error);
  // The owner of the task being resumed right now, if any: tasks it starts belong to it too.
  const void* resuming_owner() const { return resuming_owner_; }
  // Ends, without resuming them, the tasks whose owner the predicate names.
  void end_owned_by(const std::function<bool(const void* owner)>& gone);
  void clear() { tasks_.clear(); }
  // Game time until a task may be resumed: 0 when one is ready, `request_poll` while one waits
  // for a request still under way, infinity without tasks.
  double due_in(double request_poll) const;
  std::size_t size() const { return tasks_.size(); }

 private:
  struct Entry {
    platform::Task task;
    std::uint64_t ran_frame;  // the frame in which it last ran
    const void* owner;
  };
  std::vector<Entry> tasks_;
  const void* resuming_owner_ = nullptr;
};

}  // namespace vantrel::engine
