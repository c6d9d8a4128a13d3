// Message boxes, prompts and error boxes. A blocking one holds up the frame until it is answered;
// closing the window meanwhile, like a fatal error box, throws `GameEnded`.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "base/pinned.h"
#include "platform/events.h"

namespace platform {

/// Unwinds to the frame loop, which runs the game-end events. Games never catch it.
struct GameEnded {
    /// The text of the fatal error box, if that was the cause.
    std::optional<std::string> error;
};

struct Dialog {
    enum class Kind { message, prompt, error, fatal_error };

    Kind kind = Kind::message;
    /// Of a message or a prompt's title, "#" starts a new line; an error shows as it is.
    std::string text;
    /// What a prompt holds at first, and gives when it is cancelled.
    std::string default_answer;
    bool masked = false;
};

/// Whoever shows dialogs and gets them answered.
class DialogHost : base::Pinned {
public:
    virtual ~DialogHost() = default;

    /// Returns with the answer.
    virtual std::string run(const Dialog& dialog) = 0;
    /// Returns at once; the answers come from `take_answer`, in the order of opening.
    virtual void open(const Dialog& dialog) = 0;
    virtual std::optional<std::string> take_answer() = 0;

    /// Whether an open dialog has taken the event from the game.
    virtual bool intercept(const Event&) { return false; }
    /// Draws the open dialog over the frame; false when there is none.
    virtual bool draw() { return false; }
    /// Whether `draw` will draw one.
    virtual bool showing() const { return false; }
};

enum class Echo { shown, masked };

class Dialogs : base::Pinned {
public:
    explicit Dialogs(DialogHost& host) : host_(host) {}

    void message(std::string text);
    std::string prompt(std::string title, std::string default_answer = {}, Echo echo = Echo::shown);
    /// The game goes on; the answer reaches the asker's `on_prompt_answer` in a later frame.
    void prompt_async(InstanceId asker, std::string title, std::string default_answer = {});

    void error(std::string text);
    [[noreturn]] void fatal_error(std::string text);

private:
    friend class Runtime;

    DialogHost& host_;
    std::deque<InstanceId> askers_;
};

}  // namespace platform
