#pragma once

// Timed tasks as coroutines. A task waits for game time or for a background request and resumes
// on the frame thread, at a fixed point of the frame. Tasks belong to the scene that started them
// and are destroyed with it.

#include <memory>
#include <utility>

#include "platform/coroutine.h"
#include "platform/http.h"

namespace vantrel::platform {

class Task {
 public:
  struct promise_type {
    double wait_seconds = 0;  // game time still to wait, when waiting for time
    const PendingRequest* request = nullptr;  // the request waited for, if any
    bool waiting_for_time = false;
    bool holds_scene = false;  // the request is a download waited for as if it blocked

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle handle) : handle_(handle) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  promise_type& promise() { return handle_.promise(); }
  void resume() { handle_.resume(); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// co_await WaitSeconds{1.0f}: resumes once that much game time has passed.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle handle) const noexcept {
    handle.promise().waiting_for_time = true;
    handle.promise().wait_seconds = seconds;
  }
  void await_resume() const noexcept {}
};

// co_await WaitRequest{request.get()}: resumes in a frame after the request has completed. The
// task keeps its shared_ptr to the request alive across the wait. Awaitables stay trivially
// destructible: g++ 12 may destroy a temporary of a co_await expression twice.
struct WaitRequest {
  const PendingRequest* request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle handle) const noexcept { handle.promise().request = request; }
  void await_resume() const noexcept {}
};

// co_await WaitDownload{download.get()}: the wait of a step that blocks for a download. A download
// that has already ended goes straight on, as after a blocking call. Otherwise the engine holds
// the scene until it ends: no input, frame step, start-up step, other task, animation or scene
// load runs meanwhile, though frames are still drawn; then this task goes on first, and the steps
// it held follow. Trivially destructible, as WaitRequest.
struct WaitDownload {
  const PendingDownload* download;
  bool await_ready() const noexcept { return download->done(); }
  void await_suspend(Task::Handle handle) const noexcept {
    handle.promise().request = download;
    handle.promise().holds_scene = true;
  }
  void await_resume() const noexcept {}
};

// Runs a task until its first wait; the scene owns it from then on.
class TaskRunner {
 public:
  virtual ~TaskRunner() = default;
  virtual void start(Task task) = 0;
};

}  // namespace vantrel::platform
