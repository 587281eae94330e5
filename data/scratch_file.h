#pragma once
// Writing a work file: made afresh from the drawing file at every open,
// before anything reads it, and deleted at exit, so a power cut can cost
// nothing that the next open would not write again. Every step is checked
// (through the file-system calls of platform/durable_file.h, so that tests
// can make any of them fail), but nothing is flushed to the disk.
#include <cstddef>
#include <string>

#include "platform/durable_file.h"

namespace qora::data {

// A work file written piece by piece. A failed step leaves nothing under the
// name and hands back the platform's description of what went wrong; so
// does a file given up before finish().
class ScratchFile {
public:
  ScratchFile() = default;
  ScratchFile(const ScratchFile &) = delete;
  ScratchFile &operator=(const ScratchFile &) = delete;
  ~ScratchFile();

  // A new file at `path`, in place of any file of that name.
  bool create(const std::string &path, std::string &error);
  bool append(const void *data, std::size_t size, std::string &error);
  // Closes the whole file.
  bool finish(std::string &error);
  bool isOpen() const { return fd_ >= 0; }

private:
  bool fail(int err, std::string &error);
  std::string path_;
  int fd_ = -1;
};

// The spans one after the other into a new file at `path`, as above.
bool writeScratchFile(const std::string &path, const platform::ByteSpan *spans, std::size_t count,
                      std::string &error);

} // namespace qora::data
