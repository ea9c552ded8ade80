// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting lines into separators and words, byte class by byte class.
#include "annotate/tokenizer.h"

#include <array>

#include "util/letters.h"

namespace morvelin::annotate {

namespace {

// What a byte may begin, looked up once per byte of the text.
enum ByteClass : std::uint8_t {
    Separator,
    WordByte,     // an ASCII word character
    LatinLead,    // C3..C5 hex: in a UTF-8 line, the first byte of a Latin letter or sign
};

constexpr std::array<ByteClass, 256> kByteClasses = [] {
    std::array<ByteClass, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<char>(b);
        if (IsWordChar(c)) table[static_cast<std::size_t>(b)] = WordByte;
        else if (b >= 0xC3 && b <= 0xC5) table[static_cast<std::size_t>(b)] = LatinLead;
    }
    return table;
}();

// The length of the word character at `at`: 1 for an ASCII one, 2 for a Latin
// letter of a UTF-8 line, 0 for a separator.
std::size_t WordCharacterLength(std::string_view line, std::size_t at, bool utf8) {
    switch (kByteClasses[static_cast<unsigned char>(line[at])]) {
        case WordByte: return 1;
        case LatinLead: return utf8 ? util::LatinLetterLength(line, at) : 0;
        default: return 0;
    }
}

}  // namespace

std::size_t PieceEnd(std::string_view text) {
    const std::string_view whole = util::DropIncompleteTail(text);
    const bool utf8 = util::IsUtf8Text(whole);
    std::size_t end = whole.size();
    while (end > 0) {
        std::size_t start = end - 1;
        if (utf8)
            while (start > 0 && util::IsContinuationByte(whole[start])) --start;
        if (WordCharacterLength(whole, start, utf8) == 0) return end;
        end = start;
    }
    return whole.size();
}

void SplitNextToken(std::string_view& line, std::string_view& separators, std::string_view& word, bool utf8) {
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
        while (wordEnd < line.size() && classOf(wordEnd) == WordByte) ++wordEnd;
        if (wordEnd == line.size() || classOf(wordEnd) != LatinLead) break;
        const std::size_t length = WordCharacterLength(line, wordEnd, utf8);
        if (length == 0) break;
        wordEnd += length;
    }
    separators = line.substr(0, wordStart);
    word = line.substr(wordStart, wordEnd - wordStart);
    line.remove_prefix(wordEnd);
}

}  // namespace morvelin::annotate
