// A page of text as characters (code points), read from position 1 on as
// the game counts them; every position outside the page reads the empty
// character 0, so a look-ahead past the end never finds a mark.
#pragma once

#include <string>
#include <string_view>

namespace qm {

class PageChars {
public:
    PageChars() = default;
    explicit PageChars(std::string_view utf8);
    char32_t at(double pos) const;
    int length() const { return int(chars_.size()); }
    const std::u32string& chars() const { return chars_; }

private:
    std::u32string chars_;
};

// The value of a digit character, -1 for anything else.
int digit_value(char32_t c);

}  // namespace qm
