/*
 * Decodes a page into code points once and answers 1-based lookups, cutting fractions and giving 0
 * for NaN or positions outside.
 */
#include "dialogue/page_chars.h"

#include "runtime/utf8.h"

namespace qm {

PageChars::PageChars(std::string_view utf8) : chars_(rt::utf8_decode(utf8)) {}

char32_t PageChars::at(double pos) const {
    if (!(pos >= 1) || pos > double(chars_.size())) return 0;
    return chars_[size_t(pos) - 1];
}

int digit_value(char32_t c) { return c >= U'0' && c <= U'9' ? int(c - U'0') : -1; }

}  // namespace qm
