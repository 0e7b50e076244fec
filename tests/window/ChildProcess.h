#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// A program started from a test. It is killed, if it still runs, when this ends.
class ChildProcess {
public:
    struct Options {
        std::vector<std::string> arguments;   ///< The first is the program, looked for on PATH.
        std::vector<std::string> environment; ///< "NAME=value", over those of the test.
        std::filesystem::path output;         ///< Takes both standard output and error; empty for none.
        int passedFd = -1;                    ///< Handed on as descriptor 3.
    };

    explicit ChildProcess(const Options& options);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    bool isStarted() const { return m_pid > 0; }
    pid_t getPid() const { return m_pid; }

    /// Its exit status once it has ended, as a shell gives it (128 and the signal for a signal); none while it runs.
    std::optional<int> waitForExit(std::chrono::milliseconds patience);

    void signal(int number) const;

    /// Kills it, if it still runs, and waits for it.
    void end();

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

/// Runs a short program to its end and answers what it printed, or nothing if it failed or took over `patience`.
std::optional<std::string> runTool(const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& environment,
                                   std::chrono::milliseconds patience = std::chrono::seconds(10));
