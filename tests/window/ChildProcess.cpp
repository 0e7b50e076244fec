/*
 * Starts a program in a forked child, waits for it with a time limit and kills it if need be.
 * m_status is the state all methods share: once it is set the child has been reaped, and its
 * process number is neither signalled nor waited for again. runTool() builds on this, sending the
 * output to a temporary file and reading it back.
 */
#include "tests/window/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};
/// As a shell answers for a command it cannot run.
constexpr int kCannotStart = 127;

// Keyed by the name before '=', so a later entry replaces an earlier one: "LANG=C" in `over`
// displaces the test's own LANG.
std::vector<std::string> mergeEnvironment(const std::vector<std::string>& over)
{
    std::map<std::string, std::string> variables;
    const auto add = [&](const std::string& entry) { variables[entry.substr(0, entry.find('='))] = entry; };
    for (char** entry = environ; *entry; ++entry)
        add(*entry);
    for (const std::string& entry : over)
        add(entry);
    std::vector<std::string> merged;
    merged.reserve(variables.size());
    for (const auto& [name, entry] : variables)
        merged.push_back(entry);
    return merged;
}

// The pointers lead into the strings themselves, so `texts` must stay alive and unchanged while
// they are used. The closing null is what exec takes as the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A program ended by SIGKILL, signal 9, gives 137.
int decodeStatus(int status) { return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status); }

} // namespace

ChildProcess::ChildProcess(const Options& options)
{
    // Everything is made ready before the fork: in between it and the exec only plain system calls are safe.
    std::vector<std::string> arguments = options.arguments;
    std::vector<std::string> environment = mergeEnvironment(options.environment);
    const std::vector<char*> argv = pointersTo(arguments);
    const std::vector<char*> envp = pointersTo(environment);
    const std::string output = options.output.empty() ? "/dev/null" : options.output.string();
    const pid_t parent = getpid();

    m_pid = fork();
    // The parent leaves here, also when fork failed and m_pid is -1; isStarted() then answers
    // false.
    if (m_pid != 0)
        return;
    // A test that crashes or is stopped for taking too long leaves nothing running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers only a parent that dies after prctl; if it was gone before,
    // getppid() already names another process.
    if (getppid() != parent)
        _exit(kCannotStart);
    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int printed = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The copies made by dup2 stay open across the exec while the originals close. The passed
    // descriptor comes last because `input` or `printed` may itself be number 3.
    if (input < 0 || printed < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(printed, STDOUT_FILENO) < 0 ||
        dup2(printed, STDERR_FILENO) < 0 || (options.passedFd >= 0 && dup2(options.passedFd, 3) < 0))
        _exit(kCannotStart);
    // Returns only on failure. The program is looked for on the PATH of the test, not on one given
    // in envp.
    execvpe(argv.front(), argv.data(), envp.data());
    // _exit runs none of the exit handlers and flushes none of the buffers copied from the test.
    _exit(kCannotStart);
}

ChildProcess::~ChildProcess() { end(); }

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!m_status && m_pid > 0) {
        int status = 0;
        // Asked before the deadline is looked at, so even a patience of zero notices a child that
        // has ended.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            m_status = decodeStatus(status);
        else if (std::chrono::steady_clock::now() >= deadline)
            break;
        else
            std::this_thread::sleep_for(kPollInterval);
    }
    return m_status;
}

void ChildProcess::signal(int number) const
{
    // After the child is reaped the system may give its number to another process.
    if (m_pid > 0 && !m_status)
        ::kill(m_pid, number);
}

void ChildProcess::end()
{
    if (m_pid <= 0 || m_status)
        return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    if (waitpid(m_pid, &status, 0) == m_pid)
        m_status = decodeStatus(status);
}

std::optional<std::string> runTool(const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& environment, std::chrono::milliseconds patience)
{
    // mkstemp writes the chosen name into this array, so it cannot be a constant.
    char pattern[] = "/tmp/plowreel-tool-XXXXXX";
    const int file = mkstemp(pattern);
    if (file < 0)
        return std::nullopt;
    close(file);
    ChildProcess tool({.arguments = arguments, .environment = environment, .output = pattern});
    const std::optional<int> status = tool.waitForExit(patience);
    std::ifstream stream(pattern);
    std::string printed((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    unlink(pattern);
    // Without a status, when the time ran out, this is true as well. The tool is then still
    // running and is killed by its destructor on return.
    if (status != 0)
        return std::nullopt;
    return printed;
}
