#include "platform/dialogs.h"

namespace platform {

void Dialogs::message(std::string text) {
    host_.run({Dialog::Kind::message, std::move(text)});
}

std::string Dialogs::prompt(std::string title, std::string default_answer, Echo echo) {
    return host_.run(
        {Dialog::Kind::prompt, std::move(title), std::move(default_answer), echo == Echo::masked});
}

void Dialogs::prompt_async(InstanceId asker, std::string title, std::string default_answer) {
    askers_.push_back(asker);
    host_.open({Dialog::Kind::prompt, std::move(title), std::move(default_answer)});
}

void Dialogs::error(std::string text) {
    host_.run({Dialog::Kind::error, std::move(text)});
}

void Dialogs::fatal_error(std::string text) {
    try {
        host_.run({Dialog::Kind::fatal_error, text});
    } catch (const GameEnded&) {
        // Closing the window is as good as closing the box, and the error remains the cause.
    }
    throw GameEnded{std::move(text)};
}

}  // namespace platform
