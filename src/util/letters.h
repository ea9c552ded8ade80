// SPDX-License-Identifier: GPL-3.0-or-later
// The letters of UTF-8 words: which characters beyond ASCII belong to a
// word (the Latin letters U+00C0..U+017F, the six Esperanto letters among
// them), their x-spelling (ĉ is written cx in the dictionaries) and their
// simple lower-casing. Lines taken byte by byte never come here.
#pragma once

#include <cstddef>
#include <string_view>

#include "util/short_string.h"

namespace morvelin::util {

// The length of the letter that starts at `at` in a UTF-8 text: 2 for the
// Latin letters U+00C0..U+017F (but the signs U+00D7 and U+00F7, times and
// divided by), 0 for every other character. The byte at `at` is not ASCII.
constexpr std::size_t LatinLetterLength(std::string_view utf8, std::size_t at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0xC3 || lead > 0xC5 || at + 1 >= utf8.size()) return 0;
    const auto next = static_cast<unsigned char>(utf8[at + 1]);
    if (lead == 0xC3 && (next == 0x97 || next == 0xB7)) return 0;
    return 2;
}

// Rewrites ĉ ĝ ĥ ĵ ŝ ŭ into cx gx hx jx sx ux and the capitals into Cx Gx Hx
// Jx Sx Ux, in place (both spellings take two bytes). True when anything
// changed.
bool ToXSpelling(Text& text);

// The text with A-Z and the capitals among U+00C0..U+017F turned into small
// letters by Unicode's simple mapping; every other byte stays.
Text LowerLetters(std::string_view utf8);

}  // namespace morvelin::util
