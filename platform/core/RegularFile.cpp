/*
 * Opens files for reading or appending only when they are plain files, and reads whole ones up to
 * a byte cap. Reading and appending both go through openPlainFile, which opens first and then
 * checks the descriptor, so what was examined is what gets used, even if the path is replaced
 * meanwhile. Failures come back as text built from errno or the file type.
 */
#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace nd {

namespace {

std::string errnoText(int code) {
    return std::error_code(code, std::generic_category()).message();
}

// Checks an open descriptor; an empty string when it is a plain file.
std::string refusePlainFileOnly(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return errnoText(errno);
    if (!S_ISREG(info.st_mode))
        return "not a regular file (" + describeFileType(info.st_mode) + ")";
    return {};
}

}  // namespace

// Non-blocking, so that a FIFO with no writer (or reader) does not hold the open; the flag is
// dropped again once the descriptor is known to be a plain file.
int openPlainFile(const std::filesystem::path& file, int flags, std::string& error,
                  int* errorCode) {
    const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        if (errorCode) *errorCode = errno;
        // A write-only, non-blocking open of a FIFO without a reader fails with ENXIO, so there is
        // no descriptor to check and the refusal is worded here.
        error = errno == ENXIO ? "not a regular file (a FIFO)" : errnoText(errno);
        return -1;
    }
    error = refusePlainFileOnly(fd);
    if (!error.empty()) {
        if (errorCode) *errorCode = EINVAL;
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::string describeFileType(unsigned mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

RegularFileText readRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    RegularFileText result;
    int code = 0;
    const int fd = openPlainFile(file, O_RDONLY, result.error, &code);
    if (fd < 0) {
        // ENOTDIR means a part of the path is not a folder, so nothing can exist at the full path.
        const bool missing = code == ENOENT || code == ENOTDIR;
        result.status =
            missing ? RegularFileText::Status::Missing : RegularFileText::Status::Refused;
        if (missing) result.error.clear();
        return result;
    }
    result.status = RegularFileText::Status::Ok;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.status = RegularFileText::Status::Refused;
            result.error = "reading failed: " + errnoText(errno);
            break;
        }
        if (got == 0) break;
        // Checked before appending, so text never exceeds the cap. With maxBytes 20000, a read of
        // 16384 and then 3616 bytes is accepted; one byte more is refused.
        if (result.text.size() + std::size_t(got) > maxBytes) {
            result.status = RegularFileText::Status::Refused;
            result.error = "larger than " + std::to_string(maxBytes) + " bytes";
            break;
        }
        result.text.append(buffer, std::size_t(got));
    }
    ::close(fd);
    // A failure midway leaves earlier chunks behind; callers get the whole file or no text.
    if (!result.ok()) result.text.clear();
    return result;
}

std::FILE* openRegularFileForAppend(const std::filesystem::path& file, std::string& error) {
    const int fd = openPlainFile(file, O_WRONLY | O_APPEND | O_CREAT, error);
    if (fd < 0) return nullptr;
    std::FILE* stream = ::fdopen(fd, "a");
    // On success the stream owns the descriptor and fclose closes it; on failure it is still ours.
    // The error text is taken first because close may change errno.
    if (!stream) {
        error = errnoText(errno);
        ::close(fd);
    }
    return stream;
}

}  // namespace nd
