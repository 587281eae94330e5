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

// Writes the spans into a new file at `path`, in place of any file of that
// name. On failure nothing is left under the name and `error` holds the
// platform's description of the step that failed.
bool writeScratchFile(const std::string &path, const platform::ByteSpan *spans, std::size_t count,
                      std::string &error);

} // namespace qora::data
