// ASCII case folding of words, switches and configuration keys: only the
// capitals A-Z change; every other byte, CP866 letters included, stays.
#pragma once

#include <cstddef>
#include <string_view>

#include "util/short_string.h"

namespace morvelin::util {

constexpr char LowerChar(char c) {
    return static_cast<char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
}

// The text (its first 255 bytes) with every capital A-Z lowered.
inline Text LowerString(std::string_view text) {
    Text lowered(text);
    for (std::size_t i = 0; i < lowered.Size(); ++i) lowered[i] = LowerChar(lowered[i]);
    return lowered;
}

}  // namespace morvelin::util
