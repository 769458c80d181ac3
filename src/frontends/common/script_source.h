#pragma once

// Where a script's lines come from: a file, the standard input, or (in tests) a stream. A reader
// tells the script's end from a failure to read it, and stops at a line longer than the bound
// instead of holding it whole in memory.

#include <cstddef>
#include <istream>
#include <string>

namespace vantrel::frontends {

// The longest line a script may have, in bytes without its line end.
inline constexpr std::size_t kMaxScriptLineBytes = 65536;

class ScriptSource {
 public:
  enum class Result { Line, End, TooLong, Failed };
  virtual ~ScriptSource() = default;
  // The next line without its "\n" (a "\r" before it stays, for the parser to take off).
  virtual Result next(std::string& line) = 0;
  // After Failed: what could not be read and why, e.g. "cannot read the script FILE: Is a directory".
  virtual const std::string& failure() const = 0;
};

// A file, or the standard input for "-". A directory, a device that fails its reads or any other
// read error is a failure, never the end of the script.
class FileScriptSource final : public ScriptSource {
 public:
  FileScriptSource() = default;
  ~FileScriptSource() override;
  FileScriptSource(const FileScriptSource&) = delete;
  FileScriptSource& operator=(const FileScriptSource&) = delete;

  // False, with failure(), when the script cannot be opened for reading.
  bool open(const std::string& path);
  Result next(std::string& line) override;
  const std::string& failure() const override { return failure_; }

 private:
  Result fail(int error);

  int fd_ = -1;
  bool owned_ = false;
  std::string name_;
  std::string buffer_;
  std::size_t start_ = 0;  // of the next line in buffer_
  bool at_end_ = false;
  std::string failure_;
};

class StreamScriptSource final : public ScriptSource {
 public:
  explicit StreamScriptSource(std::istream& in) : in_(in) {}
  Result next(std::string& line) override;
  const std::string& failure() const override { return failure_; }

 private:
  std::istream& in_;
  std::string failure_;
};

}  // namespace vantrel::frontends
