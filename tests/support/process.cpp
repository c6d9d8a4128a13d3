/*
 * Runs a command as a child with its output on a pipe, which is read only while a caller waits.
 * `await_line` and `wait` both go through `read_more`, which adds to `output_`, while `searched_`
 * marks where the next unseen line begins. A child that fills the pipe therefore stalls until one
 * of them is called.
 */
#include "support/process.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

using std::chrono::steady_clock;

Process::Process(const std::vector<std::string>& command,
                 const std::vector<std::string>& environment) {
    std::vector<std::string> words{"env"};
    for (const std::string& entry : environment) {
        // `env` takes its options before the assignments, so unset entries go to the front: "A=1"
        // and "B" become `env --unset=B A=1`.
        const bool unset = entry.find('=') == std::string::npos;
        words.insert(unset ? words.begin() + 1 : words.end(), unset ? "--unset=" + entry : entry);
    }
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // These pointers lead into `words`, which must not change from here on.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Close-on-exec drops the pipe's own descriptors in the child; the copies made by `dup2` stay
    // open.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // `_exit` leaves out the exit handlers and buffers copied from the test. 127 is also the
        // shell's code for a command not found.
        _exit(127);
    }
    // The end of the output only shows once no writer is left, so the parent gives up its own
    // copy.
    close(ends[1]);
    pipe_ = ends[0];
}

Process::~Process() {
    signal(SIGTERM);
    wait();
    close(pipe_);
}

bool Process::read_more(Deadline deadline) {
    const auto left = (deadline - steady_clock::now()) / std::chrono::milliseconds(1);
    pollfd request{.fd = pipe_, .events = POLLIN};
    if (left < 0 || poll(&request, 1, static_cast<int>(left)) <= 0) return false;
    char buffer[4096];
    const auto count = read(pipe_, buffer, sizeof buffer);
    if (count > 0) output_.append(buffer, count);
    return count > 0;
}

std::optional<std::string> Process::await_line(std::string_view text,
                                               std::chrono::milliseconds limit) {
    const Deadline deadline = steady_clock::now() + limit;
    for (;;) {
        const auto end = output_.find('\n', searched_);
        // A last line without a newline is never matched, though it stays in `output_`.
        if (end == std::string::npos) {
            if (!read_more(deadline)) return std::nullopt;
            continue;
        }
        std::string line = output_.substr(searched_, end - searched_);
        searched_ = end + 1;
        if (line.find(text) != std::string::npos) return line;
    }
}

std::chrono::duration<double> Process::processor_time() const {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(id_, &clock);
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double Process::peak_mebibytes() const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    // If the field isn't there, the stream has failed and the result stays 0.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

void Process::signal(int number) const {
    // Once the child has been reaped, its id may belong to another process.
    if (!status_) kill(id_, number);
}

int Process::wait() {
    if (status_) return *status_;
    // Reading to the end first lets a child blocked on a full pipe finish.
    const Deadline deadline = steady_clock::now() + patience;
    while (read_more(deadline)) {
    }
    // `read_more` rounds down to milliseconds and can give up just before the deadline, hence the
    // margin of a second.
    if (steady_clock::now() + std::chrono::seconds(1) > deadline) signal(SIGKILL);
    int status = 0;
    waitpid(id_, &status, 0);
    // A child ended by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *status_;
}

}  // namespace support
