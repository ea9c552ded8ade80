// SPDX-License-Identifier: GPL-3.0-or-later
// The tokenizer of the annotation: a line is cut into runs of separators and
// words; a line too long to hold is annotated in pieces that end after a
// separator. Widths are characters of a UTF-8 line, bytes of any other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "util/utf8.h"

namespace morvelin::annotate {

// Letters A-Z, a-z and the three characters ' ^ ~.
constexpr bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '^' || c == '~';
}

// Takes the next separator run and the word after it off the front of the
// line (a view of the line read, shortened in place); both results are views
// into the line, empty when there is nothing. In a line read as UTF-8
// (`utf8`) the Latin letters U+00C0..U+017F belong to words too; every other
// character beyond ASCII, and every byte of 80 hex or more in any other
// line, is a separator.
void SplitNextToken(std::string_view& line, std::string_view& separators, std::string_view& word,
                    bool utf8 = false);

// Where the annotated piece of an unfinished line ends: after the text's
// last separator, so that no word is cut; a text without one is a single
// word, cut at its end (before a character the read limit cut short).
std::size_t PieceEnd(std::string_view text);

// The width of a piece of a line: characters of a UTF-8 line, else bytes.
inline std::int64_t PieceWidth(std::string_view piece, bool utf8) {
    return static_cast<std::int64_t>(utf8 ? util::CountCharacters(piece) : piece.size());
}

}  // namespace morvelin::annotate
