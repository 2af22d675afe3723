#pragma once
// One game owns a data folder: two games writing the same progress file would each commit their
// own values over the other's. The owner holds an advisory lock on "<folder>/nextdoor.lock" for
// as long as the run lasts; the system lets it go when the process ends, however it ends.
#include <filesystem>
#include <string>

namespace nd {

class DataFolderLock {
  public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the folder's lock without waiting. False with `error` set when another game holds
    // it ("another game is using ...") or the lock file cannot be opened. A folder where the
    // lock file may not be made (read-only) is taken without one: nothing can be saved there.
    bool acquire(const std::filesystem::path& folder, std::string& error);
    bool held() const { return fd_ >= 0; }
    // Taken without a lock file, the folder being read-only.
    bool readOnly() const { return readOnly_; }
    void release();

    static constexpr const char* kFileName = "nextdoor.lock";

  private:
    int fd_ = -1;
    bool readOnly_ = false;
};

}  // namespace nd
