#pragma once
// The engine's log: every line goes to stderr and, once a file is opened, to the log file in the
// data directory. Error-level lines are also kept in memory so the automation driver can read
// them back.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace nd {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static Log& get();

    void info(std::string_view line) { write(LogLevel::Info, line); }
    void warning(std::string_view line) { write(LogLevel::Warning, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }
    void write(LogLevel level, std::string_view line);

    // Opens (appends to) the log file; returns false and logs to stderr when it cannot.
    bool openFile(const std::string& path);
    void closeFile();

    // Every error line so far, oldest first. Never shrinks while the process runs except by
    // clearErrors(), which tests use between cases.
    const std::vector<std::string>& errors() const { return errors_; }
    void clearErrors() { errors_.clear(); }

    void setEchoToStderr(bool on) { echo_ = on; }
    void setMinimumEchoLevel(LogLevel level) { minEcho_ = level; }

private:
    Log() = default;
    std::FILE* file_ = nullptr;
    bool echo_ = true;
    LogLevel minEcho_ = LogLevel::Info;
    std::vector<std::string> errors_;
};

}  // namespace nd
