/*
 * Checks a web address and hands it to a replaceable launcher that starts the browser. openUrl
 * first asks urlRefusal for a reason to refuse, then calls whatever launcher() holds, which is
 * spawnDetached unless setProcessLauncher replaced it. On the desktop spawnDetached starts a child
 * without waiting and records its pid, and reapLaunchedProcesses later collects the children that
 * have exited. In the web build the page opens the address itself and there are no children to
 * track.
 */
#include "platform/services/UrlOpener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/Log.h"

namespace nd {

namespace {

constexpr std::string_view kScheme = "https://";

// The cast is needed because isxdigit is undefined for the negative values a plain char can hold.
bool isHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Characters RFC 3986 allows in a URI, apart from '%' which starts an escape.
bool isAddressCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=").find(c) != std::string_view::npos;
}

std::string_view hostOf(std::string_view url) {
    std::string_view authority = url.substr(kScheme.size());
    authority = authority.substr(0, authority.find_first_of("/?#"));
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    // A bracketed IPv6 host contains colons itself, so it is cut after ']': "[::1]:443" gives
    // "[::1]". Without a ']' npos + 1 wraps to 0, and the empty result is refused as no host.
    if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.rfind(':'));
}

bool startsWithScheme(std::string_view url) {
    if (url.size() < kScheme.size()) return false;
    return std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

// The address as it may appear in a log line: anything unprintable as \xHH.
std::string printable(std::string_view text) {
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7f) {
            out += ch;
        } else {
            constexpr std::string_view hex = "0123456789abcdef";
            out.append("\\x").append(1, hex[c >> 4]).append(1, hex[c & 0xf]);
        }
    }
    return out;
}

// openUrl calls this object and setProcessLauncher assigns to it; as a function-local static it is
// built on first use.
ProcessLauncher& launcher() {
    static ProcessLauncher current = spawnDetached;
    return current;
}

#ifndef __EMSCRIPTEN__
// Children started but not yet reaped: spawnDetached adds them, reapLaunchedProcesses removes
// them.
std::vector<pid_t>& launchedProcesses() {
    static std::vector<pid_t> pids;
    return pids;
}

// Owns the two posix_spawn objects for one launch. Copying is deleted because each must be
// destroyed exactly once.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;

    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
        // Available in glibc from 2.34 on; closes the child's descriptors from 3 up and leaves the
        // standard three.
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
        posix_spawnattr_init(&attributes);
        // The game may ignore or block signals; the started program should not inherit that.
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        // An ignored signal stays ignored across exec, so these are put back to their default
        // action.
        for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaddset(&defaults, signal);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // Without these flags posix_spawn disregards both signal sets.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};
#endif

}  // namespace

std::string urlRefusal(std::string_view url) {
    if (!startsWithScheme(url)) return "not an https:// address";
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%') {
            if (i + 2 >= url.size() || !isHexDigit(url[i + 1]) || !isHexDigit(url[i + 2]))
                return "'%' not followed by two hex digits";
        } else if (!isAddressCharacter(url[i])) {
            return "character not allowed in an address";
        }
    }
    if (hostOf(url).empty() || hostOf(url) == "[]") return "no host";
    return {};
}

bool openUrl(std::string_view url) {
    const std::string refusal = urlRefusal(url);
    if (!refusal.empty()) {
        Log::get().error("openUrl refused " + printable(url) + ": " + refusal);
        return false;
    }
    if (launcher()({"xdg-open", std::string(url)})) return true;
    // Logged as it stands, since an address that passed urlRefusal holds nothing but printable
    // ASCII.
    Log::get().error("openUrl could not start the browser for " + std::string(url));
    return false;
}

void setProcessLauncher(ProcessLauncher replacement) {
    // Calling an empty std::function throws, so the default takes its place.
    launcher() = replacement ? std::move(replacement) : ProcessLauncher(spawnDetached);
}

#ifdef __EMSCRIPTEN__
// In the browser the page itself opens the address, in a tab of its own that cannot reach back
// into the game's page; there are no other programs to start.
bool spawnDetached(const std::vector<std::string>& argv) {
    // Matches the argument list openUrl builds, so openUrl needs no web variant of its own.
    if (argv.size() == 2 && argv[0] == "xdg-open") {
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"
        EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); },
               argv[1].c_str());
#pragma clang diagnostic pop
        return true;
    }
    Log::get().error("cannot start " + (argv.empty() ? std::string("nothing") : argv[0]) +
                     ": a page starts no programs");
    return false;
}

std::size_t reapLaunchedProcesses() { return 0; }
#else
bool spawnDetached(const std::vector<std::string>& argv) {
    // Collecting finished children at each launch keeps zombies from piling up when nobody else
    // calls the reaper.
    reapLaunchedProcesses();
    if (argv.empty()) return false;
    std::vector<char*> pointers;
    for (const std::string& argument : argv)
        pointers.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawnp finds the end of the arguments by this null. The other pointers borrow from
    // argv, which outlives the call.
    pointers.push_back(nullptr);
    SpawnSetup setup;
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, pointers[0], &setup.actions, &setup.attributes,
                                    pointers.data(), environ);
    // posix_spawnp returns the error number itself, so the message is built from result and not
    // from errno.
    if (result != 0) {
        Log::get().error("cannot start " + argv[0] + ": " +
                         std::error_code(result, std::generic_category()).message());
        return false;
    }
    launchedProcesses().push_back(pid);
    return true;
}

std::size_t reapLaunchedProcesses() {
    std::vector<pid_t>& pids = launchedProcesses();
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        // waitpid gives 0 for a child still running, which stays listed. A finished child gives
        // its pid, and an error such as ECHILD means there is nothing left to wait for; after
        // EINTR the pid is kept for the next call.
        return done == pid || (done < 0 && errno != EINTR);
    });
    return pids.size();
}

#endif

}  // namespace nd
