#pragma once
// Reading a whole file that must be a plain file of a sane size. Anything else in its place (a
// folder, a FIFO, a device such as /dev/zero, a socket) is refused at once, without blocking on
// it or reading it endlessly, and so is a file larger than the reader's cap.
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

namespace nd {

struct RegularFileText {
    enum class Status { Ok, Missing, Refused };
    Status status = Status::Missing;
    std::string text;   // the whole file when Ok
    std::string error;  // why it was refused: "not a regular file (a FIFO)", a system message, ...
    bool ok() const { return status == Status::Ok; }
};

// Missing only when nothing is there (or a folder on the way is missing).
RegularFileText readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// Opens `file` with open(2)'s `flags` (O_CREAT makes it with mode 0644) and returns the
// descriptor, refusing anything that is not a plain file, without blocking on a FIFO. Returns -1
// with `error` set ("not a regular file (a FIFO)", or the system's reason; `errorCode` its errno).
int openPlainFile(const std::filesystem::path& file, int flags, std::string& error,
                  int* errorCode = nullptr);

// Opens `file` for appending (created when missing, mode 0644) as a C stream, refusing anything
// that is not a plain file. Returns nullptr with `error` set.
std::FILE* openRegularFileForAppend(const std::filesystem::path& file, std::string& error);

// "a FIFO", "a folder", "a device", ... for the line that refuses it.
std::string describeFileType(unsigned mode);

}  // namespace nd
