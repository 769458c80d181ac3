#include "frontends/desktop/png_file.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace vantrel::desktop {
namespace {

// An SDL stream over a string, for the encoder to write the picture into.
struct Buffer {
  std::string bytes;
  std::size_t at = 0;
};

Buffer& buffer_of(SDL_RWops* stream) { return *static_cast<Buffer*>(stream->hidden.unknown.data1); }

Sint64 SDLCALL buffer_size(SDL_RWops* stream) { return static_cast<Sint64>(buffer_of(stream).bytes.size()); }

Sint64 SDLCALL buffer_seek(SDL_RWops* stream, Sint64 offset, int whence) {
  Buffer& b = buffer_of(stream);
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(b.at)
                                              : static_cast<Sint64>(b.bytes.size());
  if (base + offset < 0) return SDL_SetError("seek before the start");
  b.at = static_cast<std::size_t>(base + offset);
  return static_cast<Sint64>(b.at);
}

size_t SDLCALL buffer_read(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SDLCALL buffer_write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  Buffer& b = buffer_of(stream);
  const std::size_t n = size * count;
  if (b.bytes.size() < b.at + n) b.bytes.resize(b.at + n);
  std::memcpy(b.bytes.data() + b.at, data, n);
  b.at += n;
  return count;
}

int SDLCALL buffer_close(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

// The picture as PNG bytes; false with SDL's reason.
bool encode(SDL_Surface* picture, std::string& bytes) {
  Buffer buffer;
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return false;
  stream->size = buffer_size;
  stream->seek = buffer_seek;
  stream->read = buffer_read;
  stream->write = buffer_write;
  stream->close = buffer_close;
  stream->hidden.unknown.data1 = &buffer;
  const bool ok = IMG_SavePNG_RW(picture, stream, 1) == 0;
  bytes = std::move(buffer.bytes);
  return ok;
}

// Returns 0 or the errno of the step that failed.
int write_whole(int fd, const std::string& bytes) {
  // Past a file-size limit the write fails instead of the signal ending the program.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  int error = 0;
  for (std::size_t done = 0; done < bytes.size() && error == 0;) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  sigaction(SIGXFSZ, &previous, nullptr);
  return error;
}

}  // namespace

std::string write_png_file(SDL_Surface* picture, const std::string& path) {
  std::string bytes;
  if (!encode(picture, bytes)) return "cannot write " + path + ": the picture cannot be encoded: " + IMG_GetError();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write " + path + ": " + std::strerror(errno);
  int error = write_whole(fd, bytes);
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  // A regular file's data may only fail to reach the disk at its flush (a full quota, NFS).
  if (error == 0 && regular && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0) return {};
  if (regular) ::unlink(path.c_str());
  return "cannot write " + path + ": " + std::strerror(error);
}

}  // namespace vantrel::desktop
