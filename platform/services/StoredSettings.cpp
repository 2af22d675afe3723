/*
 * Keeps integer settings in a map and moves them to and from one file. The constructor clears
 * leftover temporaries and then loads, which fills the map or leaves it empty when the file is
 * missing, unreadable or corrupt. Later reads and writes touch the map, and commit formats it
 * whole and replaces the file. guarded_ blocks that replacement, while failing_ limits the log
 * line and the player's notice to the first failure of a spell. instance() holds the shared store,
 * whose content open() swaps.
 */
#include "platform/services/StoredSettings.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/services/AtomicFile.h"

namespace nd {

namespace {

// Appends to the whole name instead of swapping the extension: "settings.txt" becomes
// "settings.txt.corrupt".
std::filesystem::path corruptPath(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    return aside;
}

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path file) : file_(std::move(file)) {
    // The store behind instance() starts out this way, with no path to clean up or load from.
    if (file_.empty()) return;
    removeStaleTemporaries();
    load();
}

int StoredSettings::getInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void StoredSettings::setInt(std::string_view key, int value) {
    // The map's std::less<> lets find take the string_view directly, so a string is built just for
    // a new key.
    const auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
}

bool StoredSettings::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void StoredSettings::deleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void StoredSettings::deleteAll() {
    values_.clear();
}

bool StoredSettings::commit() {
    // This case logs on every call and leaves failing_ alone, so it raises no notice for the
    // player.
    if (file_.empty()) {
        Log::get().error("cannot commit settings: no settings file was opened");
        ++failedCommits_;
        return false;
    }
    if (guarded_) {
        // The file there may hold progress we could not read: never write over it.
        ++failedCommits_;
        if (startFailing())
            Log::get().error("not saving settings over " + file_.string() +
                             ", which could not be read; this run's progress is kept in memory only");
        return false;
    }
    std::string error;
    if (replaceFileAtomically(file_, formatSettings(values_), error)) {
        if (failing_) Log::get().info("settings saved again to " + file_.string());
        // Ends the spell, so that a later failure is logged and told again.
        failing_ = false;
        ++savedCommits_;
        return true;
    }
    ++failedCommits_;
    if (startFailing())
        Log::get().error("cannot commit settings to " + file_.string() + ": " + error +
                         "; the file keeps the last commit that worked, play goes on and the "
                         "next commit that works saves everything since");
    return false;
}

// True for the first failure of a spell: the one that is logged and told.
bool StoredSettings::startFailing() {
    if (failing_) return false;
    failing_ = true;
    unsavedNotice_ = true;
    return true;
}

StoredSettings& StoredSettings::open(std::filesystem::path file) {
    // The new store is built and its file loaded before the assignment replaces the old content.
    // Values, counters and flags start afresh, while the object keeps its address.
    instance() = StoredSettings(std::move(file));
    return instance();
}

StoredSettings& StoredSettings::instance() {
    static StoredSettings settings{std::filesystem::path()};
    return settings;
}

void StoredSettings::load() {
    RegularFileText read = readRegularFile(file_, kMaxFileBytes);
    switch (read.status) {
        case RegularFileText::Status::Missing:
            // guarded_ stays false here, so the first commit may create the file.
            return;
        case RegularFileText::Status::Refused:
            guarded_ = true;
            Log::get().error("cannot read settings file " + file_.string() + ": " + read.error +
                             "; defaults apply and nothing is saved over it");
            return;
        case RegularFileText::Status::Ok:
            break;
    }
    SettingsParse parsed = parseSettings(read.text);
    if (parsed.ok()) {
        values_ = std::move(parsed.values);
    } else {
        moveAside(parsed.error);
    }
}

void StoredSettings::moveAside(std::string_view reason) {
    loadedCorrupt_ = true;
    std::string line =
        "settings file " + file_.string() + " is corrupt (" + std::string(reason) + "); ";
    // The first free name of "<file>.corrupt", "<file>.corrupt.1", ...: an earlier corrupt copy
    // may hold the progress someone wants back, so it is never replaced. A file that cannot be
    // moved at all is left alone and guarded.
    std::error_code ec = std::make_error_code(std::errc::file_exists);
    std::filesystem::path aside;
    std::string firstFailure;
    // ec starts out as an error so that the loop is entered; a successful rename clears it and
    // leaves the new name in aside. n runs from 0 to 99, so with "settings.txt.corrupt" taken the
    // next name tried is "settings.txt.corrupt.1".
    for (int n = 0; ec && n <= kCorruptNames; ++n) {
        aside = corruptPath(file_);
        if (n > 0) aside += "." + std::to_string(n);
        std::error_code exists;
        // Checked first because rename replaces an existing file on POSIX. symlink_status does not
        // follow links, so a dangling link counts as taken too.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, exists))) continue;
        std::filesystem::rename(file_, aside, ec);
        if (ec && firstFailure.empty()) firstFailure = ec.message();
    }
    // With no failure recorded, rename was not tried at all: each name was taken.
    if (ec && firstFailure.empty())
        firstFailure = "every name up to " + aside.filename().string() + " is taken";
    if (ec) {
        guarded_ = true;
        Log::get().error(line + "could not move it aside: " + firstFailure +
                         "; defaults apply and nothing is saved over it");
        return;
    }
    Log::get().error(line + "moved it to " + aside.string() + "; defaults apply");
}

// Left behind only by a commit that crashed before its rename.
void StoredSettings::removeStaleTemporaries() const {
    const std::string prefix = file_.filename().string() + std::string(kTemporarySuffix);
    const std::filesystem::path parent = file_.parent_path();
    std::error_code ec;
    // A bare file name has an empty parent path, which stands for the current directory.
    std::filesystem::directory_iterator entries(parent.empty() ? "." : parent, ec);
    for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
        if (entries->path().filename().string().starts_with(prefix)) {
            // A separate error code keeps a failed removal from ending the loop, which tests ec.
            std::error_code ignored;
            std::filesystem::remove(entries->path(), ignored);
        }
    }
}

}  // namespace nd
