/*
 * Writes lines to stderr, if echo and level allow it, and to a file while one is open; one shared
 * instance holds the settings and the file handle.
 */
#include "platform/core/Log.h"

#include "platform/core/RegularFile.h"

namespace nd {

namespace {
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

Log& Log::get() {
    static Log log;
    return log;
}

void Log::write(LogLevel level, std::string_view line) {
    // Kept whatever the echo settings, so errors() includes lines that stderr did not show.
    if (level == LogLevel::Error) errors_.emplace_back(line);
    if (echo_ && level >= minEcho_)
        std::fprintf(stderr, "%s: %.*s\n", prefix(level), int(line.size()), line.data());
    if (file_) {
        std::fprintf(file_, "%s: %.*s\n", prefix(level), int(line.size()), line.data());
        // Flushed after each line, so lines already written are not lost in the stream's buffer if
        // the process crashes.
        std::fflush(file_);
    }
}

bool Log::openFile(const std::string& path) {
    closeFile();
    std::string error;
    file_ = openRegularFileForAppend(path, error);
    if (!file_) {
        std::fprintf(stderr, "error: cannot open log file %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

void Log::closeFile() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace nd
