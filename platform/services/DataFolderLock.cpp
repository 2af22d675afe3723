#include "platform/services/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/core/RegularFile.h"

namespace nd {

DataFolderLock::~DataFolderLock() {
    release();
}

bool DataFolderLock::acquire(const std::filesystem::path& folder, std::string& error) {
    release();
    const std::filesystem::path file = folder / kFileName;
    int code = 0;
    int fd = openPlainFile(file, O_RDWR | O_CREAT, error, &code);
    // A folder the game may not write to keeps no progress of anyone's, but a lock file already
    // there is still honoured.
    if (fd < 0 && (code == EACCES || code == EROFS))
        fd = openPlainFile(file, O_RDONLY, error, &code);
    if (fd < 0) {
        if (code == EACCES || code == EROFS || code == ENOENT) {
            readOnly_ = true;
            return true;
        }
        error = "cannot open the lock file " + file.string() + ": " + error;
        return false;
    }
    int taken;
    do {
        taken = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    if (taken != 0) {
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK
                    ? "another game is using the data folder " + folder.string() +
                          "; close it first, or give this one another folder with --data-dir"
                    : "cannot lock the data folder " + folder.string() + ": " +
                          std::error_code(why, std::generic_category()).message();
        return false;
    }
    fd_ = fd;
    return true;
}

void DataFolderLock::release() {
    readOnly_ = false;
    if (fd_ < 0) return;
    ::close(fd_);  // closing the last descriptor lets the lock go
    fd_ = -1;
}

}  // namespace nd
