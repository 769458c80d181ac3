#pragma once

// One name for the coroutine library, whichever header the standard library provides.

#if __has_include(<coroutine>)
#include <coroutine>
namespace vantrel::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace vantrel::coro
#else
#include <experimental/coroutine>
namespace vantrel::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace vantrel::coro
#endif
