/*
 * Runs an Xvfb server as a child process and works its windows through xdotool, one process for
 * each command. The constructor learns the display number from the server's output, and the
 * commands get it through `environment()`. Window commands also need the id that `find_window`
 * stores, so that call comes first. Screenshots don't go through xdotool but read the screen file
 * that the server keeps in the temporary folder.
 */
#include "support/desktop.h"

#include <gtest/gtest.h>

#include "base/file.h"
#include "base/text.h"

namespace support {
namespace {

using std::to_string;

std::string whole(double number) {
    return to_string(base::nearest(number));
}

}  // namespace

// The second "sh" only fills `$0`, so that `$@` starts at "Xvfb". `exec` puts the server in the
// shell's place, where signals to the child reach it. Its errors are dropped because `Process`
// reads both streams as one, and the first line must be the display number.
Desktop::Desktop(base::Size size)
    : server_({"sh", "-c", R"(exec "$@" 2>/dev/null)", "sh", "Xvfb", "-displayfd", "1", "-noreset",
               "-fbdir", folder_.path(), "-screen", "0",
               to_string(size.width) + "x" + to_string(size.height) + "x24"}) {
    const auto number = server_.await_line("");
    if (!number) throw std::runtime_error("Xvfb did not start");
    display_ = "DISPLAY=:" + *number;
}

std::vector<std::string> Desktop::environment() const {
    const auto known_leaks = source_dir() / "tests/support/known_leaks.txt";
    // An entry without "=" is unset, so a program can't find the tester's own Wayland session.
    return {display_, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11",
            "LSAN_OPTIONS=suppressions=" + known_leaks.string()};
}

std::string Desktop::xdotool(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    Process process(words, environment());
    EXPECT_EQ(process.wait(), 0) << "xdotool " << words[1] << ": " << process.output();
    return process.output();
}

void Desktop::find_window(const std::string& title) {
    window_ = base::trim(xdotool({"search", "--sync", "--onlyvisible", "--name", title}));
    xdotool({"windowfocus", "--sync", window_});
}

base::Rect Desktop::window_area() const {
    const std::string geometry = xdotool({"getwindowgeometry", "--shell", window_});
    const auto field = [&](const std::string& name) {
        // The newline ties the name to the start of a line. For "X" the match is "\nX=", and 1 + 2
        // characters are skipped to reach the number.
        return std::stod(geometry.substr(geometry.find('\n' + name + '=') + name.size() + 2));
    };
    return base::Rect::at({field("X"), field("Y")}, {field("WIDTH"), field("HEIGHT")});
}

base::Size Desktop::window_size() const {
    const base::Rect area = window_area();
    return {base::nearest(area.width()), base::nearest(area.height())};
}

void Desktop::resize_window(base::Size size) const {
    // From the top left corner, a window no larger than the screen lies wholly on it.
    xdotool({"windowmove", window_, "0", "0", "windowsize", "--sync", window_,
             to_string(size.width), to_string(size.height)});
}

void Desktop::click(base::Vec2 point) const {
    xdotool({"mousemove", "--window", window_, whole(point.x), whole(point.y), "click", "1"});
}

void Desktop::tap(const std::string& key) const {
    xdotool({"key", key});
}

void Desktop::type(const std::string& text) const {
    xdotool({"type", "--", text});
}

platform::Image Desktop::screenshot(const base::Rect& area) const {
    const int left = base::nearest(area.left);
    const int top = base::nearest(area.top);

    // Xvfb keeps its screen in an XWD file, which ends with the rows of blue, green, red, unused.
    const std::string dump = base::read_file(folder_.path() / "Xvfb_screen0");
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(dump.at(at)); };
    // Header fields are big-endian words of four bytes, of which the lower two are read: field 12
    // comes from bytes 50 and 51.
    const auto field = [&](std::size_t index) {
        return byte(index * 4 + 2) << 8 | byte(index * 4 + 3);
    };
    const std::size_t pitch = field(12);
    // Counting back from the end avoids having to know how long the part before the rows is.
    const std::size_t first_row = dump.size() - pitch * field(5);

    platform::Image image({base::nearest(area.width()), base::nearest(area.height())});
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            const std::size_t at = first_row + (top + y) * pitch + (left + x) * 4;
            image.at(x, y) = {byte(at + 2), byte(at + 1), byte(at), 255};
        }
    }
    return image;
}

}  // namespace support
