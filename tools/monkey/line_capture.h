#pragma once

// A stream buffer that collects what is written to it as lines: the monkey reads the driver's
// events through it, one event a line.

#include <streambuf>
#include <string>
#include <vector>

namespace vantrel::monkey {

class LineCapture final : public std::streambuf {
 public:
  std::vector<std::string> take() {
    std::vector<std::string> lines;
    lines.swap(lines_);
    return lines;
  }

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) put(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i) put(s[i]);
    return n;
  }

 private:
  void put(char c) {
    if (c != '\n') {
      current_ += c;
      return;
    }
    lines_.push_back(std::move(current_));
    current_.clear();
  }
  std::string current_;
  std::vector<std::string> lines_;
};

}  // namespace vantrel::monkey
