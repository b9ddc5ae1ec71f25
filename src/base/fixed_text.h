#pragma once
// A text field of fixed width, blank-padded on the right, as the case record,
// the reference record and the files hold them.
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace calcorin {

template <std::size_t Width>
struct fixed_text {
    static constexpr std::size_t width = Width;
    std::array<char, Width> chars;

    fixed_text() { chars.fill(' '); }
    fixed_text(std::string_view text) { assign(text); }       // NOLINT: implicit on purpose
    fixed_text(const std::string& text) { assign(text); }     // NOLINT
    fixed_text(const char* text) { assign(text); }            // NOLINT

    // Takes the first Width characters of text, padding with blanks: each
    // character of the field is written once, the text's as one block and
    // the blanks after it as another. A text as wide as the field or wider,
    // as the text lines of a case file are, fills it alone.
    void assign(std::string_view text) {
        if (text.size() >= Width) {
            std::memmove(chars.data(), text.data(), Width);
            return;
        }
        if (!text.empty()) std::memmove(chars.data(), text.data(), text.size());
        std::memset(chars.data() + text.size(), ' ', Width - text.size());
    }
    void clear() { chars.fill(' '); }

    // The whole field, trailing blanks included.
    std::string str() const { return std::string(chars.begin(), chars.end()); }
    // The field without its trailing blanks.
    std::string trimmed() const {
        std::size_t n = Width;
        while (n > 0 && chars[n - 1] == ' ') --n;
        return std::string(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(n));
    }
    bool blank() const {
        for (char c : chars)
            if (c != ' ') return false;
        return true;
    }
    char operator[](std::size_t i) const { return chars[i]; }
    char& operator[](std::size_t i) { return chars[i]; }

    bool operator==(const fixed_text&) const = default;
};

}  // namespace calcorin
