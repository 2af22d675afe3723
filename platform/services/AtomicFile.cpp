#include "platform/services/AtomicFile.h"

#include "platform/services/PageStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace nd {

namespace {

// Reads errno, so call it before anything else can change that.
std::string errnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

std::filesystem::path directoryOf(const std::filesystem::path& file) {
    const std::filesystem::path parent = file.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// Opens a fresh temporary file beside `file`; -1 with `error` set on failure.
int openTemporary(const std::filesystem::path& file, std::filesystem::path& temporary,
                  std::string& error) {
    static std::atomic<unsigned> counter{0};
    // In process 812 the first name for "save" is "save.tmp-812-0". O_EXCL refuses a name that
    // exists, and the next pass then tries a higher number; another error ends the loop at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = file.filename().string() + std::string(kTemporarySuffix) +
                                 std::to_string(::getpid()) + "-" + std::to_string(counter++);
        temporary = directoryOf(file) / name;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    error = "cannot create temporary file " + temporary.string() + ": " + errnoText();
    return -1;
}

bool writeAll(int fd, std::string_view content) {
    // write() may accept only part of the content, so the loop drops what was taken and goes on
    // with the rest.
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes, flushes and closes; `error` names the failing step.
bool fillTemporary(int fd, std::string_view content, std::string& error) {
    bool ok = writeAll(fd, content);
    if (!ok) error = "write failed: " + errnoText();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = "fsync failed: " + errnoText();
    }
    // The descriptor is closed even after a failed write, but `error` keeps the first cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "close failed: " + errnoText();
    }
    return ok;
}

bool syncDirectory(const std::filesystem::path& directory, std::string& error) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open directory " + directory.string() + ": " + errnoText();
        return false;
    }
    // Some file systems cannot sync a directory at all; their rename is as durable as it gets.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    if (!ok) error = "fsync of directory " + directory.string() + " failed: " + errnoText();
    ::close(fd);
    return ok;
}

// The file a chain of symbolic links ends at (`file` itself when it is no link), so that a
// replacement lands where the link points and the link stays a link.
std::filesystem::path throughLinks(std::filesystem::path file) {
    constexpr int kMaxHops = 40;  // as the system's own limit on a path's links
    for (int hop = 0; hop < kMaxHops; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return file;
        const std::filesystem::path target = std::filesystem::read_symlink(file, ec);
        if (ec) return file;
        file = target.is_absolute() ? target : directoryOf(file) / target;
    }
    return file;
}

}  // namespace

bool replaceFileAtomically(const std::filesystem::path& linkOrFile, std::string_view content,
                           std::string& error) {
    const std::filesystem::path file = throughLinks(linkOrFile);
    const std::filesystem::path directory = directoryOf(file);
    std::error_code ec;
    const bool created = std::filesystem::create_directories(directory, ec);
    if (ec) {
        error = "cannot create directory " + directory.string() + ": " + ec.message();
        return false;
    }
    if (created && !syncDirectory(directoryOf(directory), error)) return false;
    std::filesystem::path temporary;
    const int fd = openTemporary(file, temporary, error);
    if (fd < 0) return false;
    if (!fillTemporary(fd, content, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "rename over " + file.string() + " failed: " + errnoText();
        ::unlink(temporary.c_str());
        return false;
    }
    // In a browser page the folder is in memory: the page's storage is the disk.
    return syncDirectory(directory, error) && keepInPageStorage(file, content, error);
}

}  // namespace nd
