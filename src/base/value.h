// What is stored, synced or written in markup is either a real or a text. `Value` owns one;
// `ValueView` passes one without copying. Both convert implicitly from numbers and texts.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace base {

template <class T>
concept Number = std::is_arithmetic_v<T>;

class ValueView {
public:
    constexpr ValueView() = default;
    constexpr ValueView(Number auto real) : real_(static_cast<double>(real)) {}
    constexpr ValueView(std::string_view text) : text_(text), is_text_(true) {}
    constexpr ValueView(const char* text) : ValueView(std::string_view(text)) {}
    ValueView(const std::string& text) : ValueView(std::string_view(text)) {}

    constexpr bool is_real() const { return !is_text_; }
    constexpr bool is_text() const { return is_text_; }

    /// The number, or 0 for a text.
    constexpr double real() const { return real_; }
    /// The text, or "" for a number.
    constexpr std::string_view text() const { return text_; }

    /// As `real`, but a text that spells a number counts as that number.
    double to_real() const;
    /// As `text`, but a number is written out.
    std::string to_text() const;

private:
    double real_ = 0;
    std::string_view text_;
    bool is_text_ = false;
};

constexpr bool operator==(ValueView a, ValueView b) {
    return a.is_text() == b.is_text() && a.real() == b.real() && a.text() == b.text();
}

class Value {
public:
    Value() = default;
    Value(Number auto real) : content_(static_cast<double>(real)) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(const char* text) : content_(std::string(text)) {}
    explicit Value(ValueView view) : Value(view.is_text() ? Value(view.text()) : view.real()) {}

    ValueView view() const {
        const auto* text = std::get_if<std::string>(&content_);
        return text ? ValueView(*text) : ValueView(std::get<double>(content_));
    }
    operator ValueView() const { return view(); }

    bool is_real() const { return view().is_real(); }
    bool is_text() const { return view().is_text(); }
    double real() const { return view().real(); }
    std::string_view text() const { return view().text(); }
    double to_real() const { return view().to_real(); }
    std::string to_text() const { return view().to_text(); }

private:
    std::variant<double, std::string> content_;
};

}  // namespace base
