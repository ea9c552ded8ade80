// SPDX-License-Identifier: GPL-3.0-or-later
// The tokenizer of the annotation: a line is cut into runs of separators and
// words; a line too long to hold is annotated in pieces that end after a
// separator. Widths are characters of a UTF-8 line, bytes of any other.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "util/letters.h"
#include "util/utf8.h"

namespace morvelin::annotate {

// Letters A-Z, a-z and the three characters ' ^ ~.
constexpr bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '^' || c == '~';
}

namespace tokenizer {

// What a byte may begin, looked up once per byte of the text.
enum ByteClass : std::uint8_t {
    Separator,
    WordByte,     // an ASCII word character
    LatinLead,    // C3..C5 hex: in a UTF-8 line, the first byte of a Latin letter or sign
};

inline constexpr std::array<ByteClass, 256> kByteClasses = [] {
    std::array<ByteClass, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<char>(b);
        if (IsWordChar(c)) table[static_cast<std::size_t>(b)] = WordByte;
        else if (b >= 0xC3 && b <= 0xC5) table[static_cast<std::size_t>(b)] = LatinLead;
    }
    return table;
}();

// Of eight bytes read as one word: a mask with the top bit of each byte that
// is an ASCII word character (IsWordChar). A byte of 80 hex or more is none.
constexpr std::uint64_t WordByteMask(std::uint64_t bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kTops = 0x8080808080808080u;
    constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7Fu;
    // Each byte's top bit set where the byte is zero, without borrows between bytes.
    const auto zeros = [](std::uint64_t v) { return ~(((v & kLows) + kLows) | v | kLows); };
    const std::uint64_t low = (bytes | 0x20 * kOnes) & kLows;  // A-Z as a-z, ^ as ~
    const std::uint64_t letters = ((low + 0x1F * kOnes) & ~(low + 0x05 * kOnes)) & kTops;  // 61..7A hex
    const std::uint64_t signs = zeros(low ^ (0x7E * kOnes)) | zeros(bytes ^ (0x27 * kOnes));  // ^ ~ and '
    return (letters | signs) & ~bytes & kTops;
}

// The length of the word character at `at`: 1 for an ASCII one, 2 for a Latin
// letter of a UTF-8 line, 0 for a separator.
inline std::size_t WordCharacterLength(std::string_view line, std::size_t at, bool utf8) {
    switch (kByteClasses[static_cast<unsigned char>(line[at])]) {
        case WordByte: return 1;
        case LatinLead: return utf8 ? util::LatinLetterLength(line, at) : 0;
        default: return 0;
    }
}

}  // namespace tokenizer

// Takes the next separator run and the word after it off the front of the
// line (a view of the line read, shortened in place); both results are views
// into the line, empty when there is nothing. In a line read as UTF-8
// (`utf8`) the Latin letters U+00C0..U+017F belong to words too; every other
// character beyond ASCII, and every byte of 80 hex or more in any other
// line, is a separator. Inline: the annotation loop calls it for every word.
[[gnu::always_inline]] inline void SplitNextToken(std::string_view& line, std::string_view& separators,
                                                  std::string_view& word, bool utf8 = false) {
    using namespace tokenizer;
    const auto classOf = [&](std::size_t at) { return kByteClasses[static_cast<unsigned char>(line[at])]; };
    // Runs of ASCII bytes go in one tight loop; a lead byte of C3..C5 is
    // looked at more closely only in a UTF-8 line.
    std::size_t wordStart = 0;
    for (;;) {
        while (wordStart < line.size() && classOf(wordStart) == Separator) ++wordStart;
        if (wordStart == line.size() || WordCharacterLength(line, wordStart, utf8) != 0) break;
        ++wordStart;  // a lead byte that begins no letter here
    }
    std::size_t wordEnd = wordStart;
    for (;;) {
        // Eight bytes at a time while they are there, then byte by byte.
        std::uint64_t others = 0;
        for (; wordEnd + 8 <= line.size(); wordEnd += 8) {
            std::uint64_t bytes;
            std::memcpy(&bytes, line.data() + wordEnd, 8);
            others = ~WordByteMask(bytes) & 0x8080808080808080u;
            if (others != 0) break;
        }
        if (others != 0) {  // the first byte read is the lowest on a little-endian machine
            const int before = std::endian::native == std::endian::little ? std::countr_zero(others)
                                                                           : std::countl_zero(others);
            wordEnd += static_cast<std::size_t>(before) / 8;
        } else {
            while (wordEnd < line.size() && classOf(wordEnd) == WordByte) ++wordEnd;
            if (wordEnd == line.size()) break;
        }
        if (classOf(wordEnd) != LatinLead) break;
        const std::size_t length = WordCharacterLength(line, wordEnd, utf8);
        if (length == 0) break;
        wordEnd += length;
    }
    separators = line.substr(0, wordStart);
    word = line.substr(wordStart, wordEnd - wordStart);
    line.remove_prefix(wordEnd);
}



// Where the annotated piece of an unfinished line ends: after the text's
// last separator, so that no word is cut; a text without one is a single
// word, cut at its end (before a character the read limit cut short).
std::size_t PieceEnd(std::string_view text);

// The width of a piece of a line: characters of a UTF-8 line, else bytes.
inline std::int64_t PieceWidth(std::string_view piece, bool utf8) {
    // A piece of one byte (a blank, mostly) is one character in either line.
    return static_cast<std::int64_t>(utf8 && piece.size() > 1 ? util::CountCharacters(piece) : piece.size());
}

}  // namespace morvelin::annotate
