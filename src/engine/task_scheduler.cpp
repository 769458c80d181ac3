#include "engine/task_scheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace vantrel::engine {
namespace {

// Frame times add up with rounding; a wait counts as over within this much.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void TaskScheduler::start(platform::Task task, std::uint64_t frame, const void* owner) {
  if (!task.valid() || task.done()) return;
  task.resume();
  if (!task.done()) keep(Entry{std::move(task), frame, owner});
}

void TaskScheduler::keep(Entry entry) {
  // A second holding wait while one holds cannot stop what already runs: it waits as for a request.
  if (entry.task.promise().holds_scene && !holding()) {
    held_ = std::move(entry);
  } else {
    tasks_.push_back(std::move(entry));
  }
}

double TaskScheduler::due_in(double request_poll) const {
  if (holding())
    return held_.task.valid() && const_cast<platform::Task&>(held_.task).promise().request->done() ? 0 : request_poll;
  double due = std::numeric_limits<double>::infinity();
  for (const Entry& e : tasks_) {
    auto& promise = const_cast<platform::Task&>(e.task).promise();
    if (promise.waiting_for_time) {
      due = std::min(due, std::max(0.0, promise.wait_seconds - kTimeTolerance));
    } else if (promise.request && !promise.request->done()) {
      due = std::min(due, request_poll);
    } else {
      return 0;
    }
  }
  return due;
}

void TaskScheduler::end_owned_by(const std::function<bool(const void* owner)>& gone) {
  std::erase_if(tasks_, [&](const Entry& e) { return e.owner && gone(e.owner); });
  if (holding() && held_.owner && gone(held_.owner)) held_ = {};
}

bool TaskScheduler::resume_held(std::uint64_t frame, const std::function<void(const std::string&)>& on_error) {
  if (!holding() || !held_.task.promise().request->done()) return false;
  Entry entry = std::exchange(held_, {});
  auto& promise = entry.task.promise();
  promise.request = nullptr;
  promise.holds_scene = false;
  entry.ran_frame = frame;
  resuming_owner_ = entry.owner;
  try {
    entry.task.resume();
  } catch (const std::exception& e) {
    resuming_owner_ = nullptr;
    on_error(std::string("task failed: ") + e.what());
    return true;
  }
  resuming_owner_ = nullptr;
  if (!entry.task.done()) keep(std::move(entry));
  return true;
}

void TaskScheduler::resume_ready(double dt, std::uint64_t frame,
                                 const std::function<void(const std::string&)>& on_error) {
  // Tasks started while resuming are appended and wait for the next frame.
  const std::size_t count = tasks_.size();
  std::vector<std::size_t> finished;
  for (std::size_t i = 0; i < count && !holding(); ++i) {
    platform::Task& task = tasks_[i].task;
    auto& promise = task.promise();
    bool ready = false;
    if (promise.waiting_for_time) {
      if (tasks_[i].ran_frame != frame) promise.wait_seconds -= dt;
      ready = promise.wait_seconds <= kTimeTolerance;
    } else if (promise.request) {
      // A request's result is applied in a later frame than the one that sent it, even when it
      // completed at once (or during a blocking download of the same frame).
      ready = tasks_[i].ran_frame != frame && promise.request->done();
    } else {
      ready = true;
    }
    if (!ready) continue;
    promise.waiting_for_time = false;
    promise.request = nullptr;
    promise.holds_scene = false;
    tasks_[i].ran_frame = frame;
    resuming_owner_ = tasks_[i].owner;
    try {
      task.resume();  // may start tasks, which moves the vector: index again afterwards
    } catch (const std::exception& e) {
      resuming_owner_ = nullptr;
      on_error(std::string("task failed: ") + e.what());
      finished.push_back(i);
      continue;
    }
    resuming_owner_ = nullptr;
    if (tasks_[i].task.done()) {
      finished.push_back(i);
    } else if (tasks_[i].task.promise().holds_scene && !holding()) {
      held_ = std::move(tasks_[i]);  // the empty entry left behind goes with the finished ones
      finished.push_back(i);
    }
  }
  for (auto it = finished.rbegin(); it != finished.rend(); ++it) {
    tasks_.erase(tasks_.begin() + static_cast<std::ptrdiff_t>(*it));
  }
}

}  // namespace vantrel::engine
