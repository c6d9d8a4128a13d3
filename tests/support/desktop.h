#pragma once

#include <string>
#include <vector>

#include "platform/image.h"
#include "support/files.h"
#include "support/process.h"

namespace support {

/// An X display of the test's own (Xvfb), worked by real key and mouse events (xdotool).
class Desktop {
public:
    explicit Desktop(base::Size size = {1920, 1080});

    /// For a program that is to open its window here.
    std::vector<std::string> environment() const;

    /// Waits for the window with this title; what follows acts on it.
    void find_window(const std::string& title);
    base::Size window_size() const;
    void resize_window(base::Size size) const;

    /// In the window's pixels.
    void click(base::Vec2 point) const;
    /// By its X name, such as "Return".
    void tap(const std::string& key) const;
    void type(const std::string& text) const;
    /// Any other command; gives its output.
    std::string xdotool(std::vector<std::string> words) const;

    /// What the window shows.
    platform::Image screenshot() const { return screenshot(window_area()); }
    /// Any part of the screen.
    platform::Image screenshot(const base::Rect& area) const;

private:
    base::Rect window_area() const;

    TempDir folder_;
    Process server_;
    std::string display_;
    std::string window_;
};

}  // namespace support
