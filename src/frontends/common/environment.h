#pragma once

// The environment a front end reads, as a function, so that tests can give any.

#include <cstdlib>
#include <functional>

namespace vantrel::frontends {

// Reads an environment variable; nullptr when it is unset.
using Getenv = std::function<const char*(const char*)>;

// The process's own environment.
inline const char* process_getenv(const char* name) { return std::getenv(name); }

// An environment with nothing set (the page has none).
inline const char* no_environment(const char*) { return nullptr; }

}  // namespace vantrel::frontends
