// UTF-8 decoding and encoding; invalid bytes decode to U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace rt {

std::u32string utf8_decode(std::string_view s);
std::string utf8_encode(std::u32string_view s);
std::string utf8_encode(char32_t c);

}  // namespace rt
