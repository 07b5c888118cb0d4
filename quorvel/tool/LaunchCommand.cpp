/*
 * Runs one program as the host would: it parses the options, opens the window listener when a
 * window is named, then forks and execs the program. The parent loops, checking the child with
 * waitpid(WNOHANG) and waiting up to 20 ms on the listener's socket, and prints a line for each
 * event read, until the child ends. A final drain picks up datagrams still queued. The program's
 * end is then reported, and the status returned is the low byte of the last posted lParam, or else
 * the program's own status.
 */
#include "quorvel/tool/LaunchCommand.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/text/TerminalText.h"
#include "quorvel/tool/HostWindowEventLine.h"
#include "quorvel/tool/HostWindowListener.h"
#include "quorvel/tool/LaunchOptions.h"

namespace quorvel {
namespace {

// Returned by the parent when it cannot set up or watch the program; 126 and 127 are exit codes of
// the child after exec fails.
constexpr int kCannotHost = 125;
constexpr int kCannotExecute = 126;
constexpr int kNotFound = 127;

// Printable form of a datagram that was not understood, for the log line.
std::string Escaped(const std::string& bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Backslash is escaped too, so an escape in the output cannot be mistaken for literal
        // bytes: byte 0x0A gives "\x0a" (0x0A >> 4 = 0, 0x0A & 0xF = 10 = 'a').
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            text.push_back(c);
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            text += "\\x";
            text.push_back(kHex[byte >> 4]);
            text.push_back(kHex[byte & 0xF]);
        }
    }
    return text;
}

// Runs only in the forked child and never returns: the process either becomes the program or
// exits.
[[noreturn]] void StartProgram(const LaunchOptions& options) {
    if (options.store) setenv("QUORVEL_STORE", options.store->c_str(), 1);
    // The words are copied because execvp needs mutable char pointers; argv points into this copy,
    // which lives until exec.
    std::vector<std::string> words = options.program;
    if (const auto line = options.CommandLine()) words.push_back(*line);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // errno is saved at once, because building the message below may change it.
    const int error = errno;
    const std::string message = "quorvel-host: cannot start " +
                                ferrolin::TerminalText(options.program[0]) + ": " +
                                std::strerror(error) + "\n";
    (void)!write(STDERR_FILENO, message.data(), message.size());
    // _exit skips flushing the copies of the parent's stream buffers that the child inherited;
    // ENOENT gives 127, any other error (such as EACCES) gives 126.
    _exit(error == ENOENT ? kNotFound : kCannotExecute);
}

}  // namespace

int RunLaunch(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    const auto options = ParseLaunchOptions(words);
    if (!options) {
        err << "quorvel-host launch: " << ferrolin::TerminalText(options.Why()) << '\n';
        return kCannotHost;
    }
    std::optional<HostWindowListener> listener;
    if (options->window) {
        listener.emplace();
        if (auto opened = listener->Open(*options->window); !opened) {
            err << "quorvel-host: " << ferrolin::TerminalText(opened.Why()) << '\n';
            return kCannotHost;
        }
    }
    // Flushed before fork so text still buffered is not written twice, once by each process.
    out.flush();
    err.flush();
    const pid_t child = fork();
    if (child < 0) {
        err << "quorvel-host: fork: " << std::strerror(errno) << '\n';
        return kCannotHost;
    }
    if (child == 0) StartProgram(*options);

    // Each Post overwrites this, so only the last posted lParam counts.
    std::optional<long long> posted;
    // Reads until Poll finds nothing waiting; an unparsed datagram is logged and skipped without
    // stopping the drain.
    auto drain = [&] {
        while (listener) {
            const auto received = listener->Poll();
            if (!received) return;
            if (!received->event) {
                err << "quorvel-host: ignored datagram \"" << Escaped(received->datagram) << "\"\n";
                continue;
            }
            // std::endl flushes, so each event line appears as it arrives.
            out << HostWindowEventLine(*options->window, *received->event) << std::endl;
            if (received->event->kind == ferrolin::HostWindowEventKind::Post) {
                posted = received->event->lParam;
            }
        }
    };
    int status = 0;
    for (;;) {
        // With WNOHANG this returns 0 while the child still runs.
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) {
            err << "quorvel-host: waitpid: " << std::strerror(errno) << '\n';
            return kCannotHost;
        }
        if (listener) {
            pollfd ready{listener->Fd(), POLLIN, 0};
            // Waits at most 20 ms for a datagram, which bounds how long the child's end goes
            // unnoticed; the result is not checked, since drain and waitpid find out what happened
            // anyway.
            poll(&ready, 1, 20);
        } else {
            // Nothing to listen to: just wait for the program.
            if (waitpid(child, &status, 0) == child) break;
        }
        drain();
    }
    // Datagrams sent just before the program ended are still queued.
    drain();
    int programStatus = 0;
    // When the status is neither an exit nor a signal, programStatus stays 0 and no line is
    // printed.
    if (WIFEXITED(status)) {
        programStatus = WEXITSTATUS(status);
        out << "program exited with status " << programStatus << std::endl;
    } else if (WIFSIGNALED(status)) {
        // Signal 9, for example, gives 128 + 9 = 137.
        programStatus = 128 + WTERMSIG(status);
        out << "program killed by signal " << WTERMSIG(status) << std::endl;
    }
    // Only the low byte fits an exit status: lParam 300 gives 300 & 0xFF = 44, and -1 gives 255.
    return posted ? static_cast<int>(*posted & 0xFF) : programStatus;
}

}  // namespace quorvel
