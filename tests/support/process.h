#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/pinned.h"

namespace support {

/// A child process, its two output streams read as one. It does not outlive this object, nor the
/// test if that crashes.
class Process : base::Pinned {
public:
    /// Generous, since it is only ever used up by a test that fails.
    static constexpr std::chrono::seconds patience{60};

    /// `environment` holds "NAME=value" entries on top of the test's own, or "NAME" to unset one.
    explicit Process(const std::vector<std::string>& command,
                     const std::vector<std::string>& environment = {});
    ~Process();

    int id() const { return id_; }
    /// All that has been read so far.
    const std::string& output() const { return output_; }

    /// Reads on to the next line that holds `text`, and gives that line; nothing if none comes.
    std::optional<std::string> await_line(std::string_view text,
                                          std::chrono::milliseconds limit = patience);
    /// Of all its threads so far, in the kernel too.
    std::chrono::duration<double> processor_time() const;
    /// The most that it has had resident.
    double peak_mebibytes() const;

    void signal(int number) const;
    /// Its exit code, or 128 plus the signal that ended it. It is killed when patience runs out.
    int wait();

private:
    using Deadline = std::chrono::steady_clock::time_point;

    /// False at the end of the output, or of the time.
    bool read_more(Deadline deadline);

    int id_ = -1;
    int pipe_ = -1;
    std::string output_;
    std::size_t searched_ = 0;
    std::optional<int> status_;
};

}  // namespace support
