#pragma once
// The platform's persistent key-value store: 32-bit integers under case-sensitive string keys.
//
// Reads and writes touch memory only; commit() replaces the file on disk atomically, so a crash
// at any moment leaves either the previous or the new complete file. The file is loaded once, in
// the constructor. A file that cannot be parsed is renamed to the first free name of
// "<file>.corrupt", "<file>.corrupt.1", ... (an earlier corrupt copy is never replaced),
// one error is logged and the store starts empty. A file that exists but cannot be read, or a
// corrupt one that cannot be moved aside, is guarded: the store starts empty and no commit
// ever writes over it (the first refused commit logs once more).
//
// A commit that cannot write (a full disk, a data folder that became read-only) leaves the file
// as the last commit that worked and logs one error; the commits after it fail quietly until
// one works again, and a later failure is logged anew. The game goes on meanwhile with its
// values in memory, and the next commit that works saves all of them.
//
// The file format is described in SettingsFormat.h.
//
// The game reaches its store through StoredSettings::instance(); main() calls
// StoredSettings::open(dataDir / "settings.txt") once at startup. Until then instance() is an
// in-memory store whose commit() fails. Use from the main thread only; one process owns a file.
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/services/SettingsFormat.h"

namespace nd {

class StoredSettings {
  public:
    // An empty path gives an in-memory store whose commit() always fails.
    explicit StoredSettings(std::filesystem::path file);

    int getInt(std::string_view key, int defaultValue) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every key to the file. Returns true only once the new file is in place and flushed
    // to disk; otherwise logs an error and returns false.
    bool commit();

    const std::filesystem::path& file() const { return file_; }
    // True when the constructor found a corrupt file (moved aside, or guarded when it could not be).
    bool loadedCorruptFile() const { return loadedCorrupt_; }
    // True when a file is there that this store could not read: commits refuse to replace it.
    bool guarded() const { return guarded_; }
    // Commits that did not put the values on disk since the store was opened.
    int failedCommits() const { return failedCommits_; }
    // Commits that did.
    int savedCommits() const { return savedCommits_; }
    // True from a failed commit until one works again.
    bool failing() const { return failing_; }
    // True once for each spell of failed commits (the first failure of it): whoever tells the
    // player takes it, so the player hears of it once and not at every commit.
    bool takeUnsavedNotice() { return std::exchange(unsavedNotice_, false); }

    // Process-wide store. open() reloads it from `file`; references from instance() stay valid.
    static StoredSettings& open(std::filesystem::path file);
    static StoredSettings& instance();

  private:
    void load();
    void moveAside(std::string_view reason);
    void removeStaleTemporaries() const;
    bool startFailing();

    std::filesystem::path file_;
    SettingsValues values_;
    bool loadedCorrupt_ = false;
    bool guarded_ = false;
    bool failing_ = false;
    bool unsavedNotice_ = false;
    int failedCommits_ = 0;
    int savedCommits_ = 0;
    static constexpr int kCorruptNames = 99;
    // A store holds a few dozen keys; anything near this size is not one of ours.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
};

}  // namespace nd
