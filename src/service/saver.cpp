/*
 * Commits waiting rows from `tick` and keeps one flag, `failing_`, that sets the pace and decides
 * what is news. The outcome of each of those commits goes to `set_failing`, and a player who
 * arrives during trouble hears of it through `welcome`. `finish` uses neither timers nor flag and
 * lets the error of its last attempt out.
 */
#include "service/saver.h"

#include <fmt/core.h>

#include "base/file.h"

namespace service {
namespace {

constexpr int last_attempts = 100;

constexpr std::string_view trouble =
    "The service cannot save at the moment. Your progress is lost if it stops before it can.";
constexpr std::string_view relief = "The service is saving again. Nothing was lost.";

}  // namespace

void Saver::welcome(Player& player) const {
    if (failing_) player.tell(trouble);
}

void Saver::tick() {
    const bool hurried = std::exchange(hurried_, false);
    if (context_.database.unsaved_rows() == 0) return;
    // While failing, only the one-second retry counts, and a hurry is spent without effect.
    if (failing_ ? !retry_.due(context_.now) : !commit_.due(context_.now) && !hurried) return;
    try {
        context_.database.commit();
        set_failing(false, "saving again");
    } catch (const base::FileError& error) {
        set_failing(true, fmt::format("cannot save, and will keep trying: {}", error.what()));
    }
}

void Saver::finish() {
    for (int attempt = 1;; ++attempt) {
        try {
            return context_.database.commit();
        } catch (const base::FileError&) {
            if (attempt == last_attempts) throw;
        }
    }
}

void Saver::set_failing(bool failing, std::string_view log_line) {
    // An unchanged outcome stops here, so ten failed retries in a row give one log line and one
    // notice.
    if (std::exchange(failing_, failing) == failing) return;
    context_.log(log_line);
    for (Player* player : context_.players) player->tell(failing ? trouble : relief);
}

}  // namespace service
