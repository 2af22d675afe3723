/*
 * Keeps the game's integer settings in memory, reads them from a file once at construction and
 * writes them back whole on commit(). Setters and deletions change memory alone until then. A file
 * that can't be read, or is corrupt and can't be moved aside, sets `guarded_`, which makes every
 * later commit() refuse to write. Commit failures are counted each time but logged once per spell.
 */
#include "platform/services/StoredSettings.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"

namespace nd {

namespace {

enum class ReadStatus { Ok, Missing, Failed };

ReadStatus readWholeFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) {
        // No file yet is the normal first start, not an error. Other causes, such as denied
        // permission, mean there may be a file worth protecting.
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        error = std::error_code(errno, std::generic_category()).message();
        return ReadStatus::Failed;
    }
    char buffer[8192];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, got);
    // fread returns 0 both at the end and on an error; only ferror tells them apart. The error
    // text is taken before fclose can change errno.
    const bool failed = std::ferror(stream) != 0;
    if (failed) error = std::error_code(errno, std::generic_category()).message();
    std::fclose(stream);
    return failed ? ReadStatus::Failed : ReadStatus::Ok;
}

std::filesystem::path corruptPath(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    return aside;
}

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path file) : file_(std::move(file)) {
    // Without a path the object works in memory only, and commit() reports failure.
    if (file_.empty()) return;
    removeStaleTemporaries();
    load();
}

// A missing key gives the default without storing it.
int StoredSettings::getInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void StoredSettings::setInt(std::string_view key, int value) {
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
    if (file_.empty()) {
        Log::get().error("cannot commit settings: no settings file was opened");
        ++failedCommits_;
        return false;
    }
    // Checked before any writing. This path never resets `failing_`, so its error is logged once
    // however often commit() is called.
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
        // After three failed commits and one that works, the log holds one error and this one
        // message, while `failedCommits_` has risen by 3.
        if (failing_) Log::get().info("settings saved again to " + file_.string());
        failing_ = false;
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
    // The new file is loaded before the assignment. The object itself stays the same, so
    // references from earlier calls remain valid and see the new settings.
    instance() = StoredSettings(std::move(file));
    return instance();
}

StoredSettings& StoredSettings::instance() {
    // Starts with an empty path, so reads before open() give defaults.
    static StoredSettings settings{std::filesystem::path()};
    return settings;
}

void StoredSettings::load() {
    std::string text;
    std::string error;
    switch (readWholeFile(file_, text, error)) {
        case ReadStatus::Missing:
            return;
        case ReadStatus::Failed:
            // Unlike a missing file, this one may hold good data, so saving is blocked.
            guarded_ = true;
            Log::get().error("cannot read settings file " + file_.string() + ": " + error +
                             "; defaults apply and nothing is saved over it");
            return;
        case ReadStatus::Ok:
            break;
    }
    SettingsParse parsed = parseSettings(text);
    if (parsed.ok()) {
        values_ = std::move(parsed.values);
    } else {
        // Entries parsed before the problem are dropped with `parsed`; a corrupt file is never
        // used in part.
        moveAside(parsed.error);
    }
}

void StoredSettings::moveAside(std::string_view reason) {
    loadedCorrupt_ = true;
    std::string line =
        "settings file " + file_.string() + " is corrupt (" + std::string(reason) + "); ";
    // "<file>.corrupt" (an older corrupt file there is replaced), else the first free
    // "<file>.corrupt.N"; a file that cannot be moved at all is left alone and guarded.
    std::error_code ec;
    std::filesystem::path aside = corruptPath(file_);
    std::filesystem::rename(file_, aside, ec);
    // Kept because later attempts overwrite `ec`, and the first cause is the one to report.
    std::string firstFailure = ec ? ec.message() : "";
    for (int n = 1; ec && n <= kCorruptNames; ++n) {
        aside = corruptPath(file_);
        aside += "." + std::to_string(n);
        std::error_code exists;
        // symlink_status doesn't follow links, so even a dangling link counts as a taken name and
        // is not replaced.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, exists))) continue;
        std::filesystem::rename(file_, aside, ec);
    }
    if (ec) {
        guarded_ = true;
        Log::get().error(line + "could not move it aside: " + firstFailure +
                         "; defaults apply and nothing is saved over it");
        return;
    }
    // `guarded_` stays false here: the old file is out of the way, so the next commit() may create
    // a new one.
    Log::get().error(line + "moved it to " + aside.string() + "; defaults apply");
}

// Left behind only by a commit that crashed before its rename.
void StoredSettings::removeStaleTemporaries() const {
    const std::string prefix = file_.filename().string() + std::string(kTemporarySuffix);
    const std::filesystem::path parent = file_.parent_path();
    std::error_code ec;
    std::filesystem::directory_iterator entries(parent.empty() ? "." : parent, ec);
    // A directory that can't be opened sets `ec` and skips the loop. Failed removals are ignored,
    // as leftovers don't stop the settings from loading.
    for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
        if (entries->path().filename().string().starts_with(prefix)) {
            std::error_code ignored;
            std::filesystem::remove(entries->path(), ignored);
        }
    }
}

}  // namespace nd
