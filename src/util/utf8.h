// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 as the program meets it in Linux texts: whether a line is UTF-8
// text, how many characters a piece holds and where a text can be cut
// without splitting a character. Pure code on bytes; no locale is consulted.
// The letters themselves are in letters.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <string_view>

namespace morvelin::util {

// True for the bytes 80..BF hex that continue a UTF-8 character.
constexpr bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of the UTF-8 character that a lead byte begins (1 for
// ASCII), 0 for a byte that cannot begin one.
constexpr std::size_t Utf8LengthOfLead(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whether the second byte suits the lead byte: a continuation byte, narrowed
// where the lead alone would allow overlong forms, surrogates or code points
// above U+10FFFF.
constexpr bool SecondByteFits(unsigned char lead, unsigned char second) {
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    return second >= low && second <= high;
}

// The length of the well-formed UTF-8 character at `at` (1 for ASCII), 0
// when the bytes there are not one or the end of the text cuts it.
constexpr std::size_t Utf8CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = Utf8LengthOfLead(lead);
    if (length <= 1) return length;
    if (at + length > text.size()) return 0;
    if (!SecondByteFits(lead, static_cast<unsigned char>(text[at + 1]))) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!IsContinuationByte(text[at + k])) return 0;
    return length;
}

// True when a two-byte character (the letters of Latin, Greek and Cyrillic
// scripts) is at `at`: the quick test before Utf8CharacterLength, which it
// agrees with.
constexpr bool TwoByteCharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    return lead >= 0xC2 && lead <= 0xDF && at + 1 < text.size() && IsContinuationByte(text[at + 1]);
}

// The position of the first byte of 80 hex or more, or the text's size.
// Eight bytes are tested at a time.
constexpr std::size_t FirstNonAscii(std::string_view text, std::size_t from = 0) {
    std::size_t i = from;
    if (!std::is_constant_evaluated()) {
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, text.data() + i, 8);
            if ((eight & 0x8080808080808080u) != 0) break;
        }
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return i;
    return text.size();
}

// True when every byte is below 80 hex.
constexpr bool IsAscii(std::string_view text) { return FirstNonAscii(text) == text.size(); }

// True when the bytes are well-formed UTF-8. ASCII text is valid UTF-8.
constexpr bool IsValidUtf8(std::string_view text) {
    std::size_t at = FirstNonAscii(text);
    while (at < text.size()) {
        // A run of ASCII is skipped at once; characters of other scripts
        // (Cyrillic, say) follow one another without one.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            at = FirstNonAscii(text, at);
            continue;
        }
        const std::size_t length = TwoByteCharacterAt(text, at) ? 2 : Utf8CharacterLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// The rule by which a line is read as UTF-8: valid UTF-8 holding at least one
// character outside ASCII. Every other text is taken byte by byte.
constexpr bool IsUtf8Text(std::string_view text) {
    const std::size_t first = FirstNonAscii(text);
    return first < text.size() && IsValidUtf8(text.substr(first));
}

// The characters of valid UTF-8 text (its bytes that start a character).
constexpr std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8) if (!IsContinuationByte(c)) ++count;
    return count;
}

// The width of a text in the listing: one per character when it is valid
// UTF-8, one per byte otherwise.
constexpr std::size_t TextWidth(std::string_view text) {
    std::size_t at = FirstNonAscii(text);
    std::size_t characters = at;
    while (at < text.size()) {
        const std::size_t length = TwoByteCharacterAt(text, at) ? 2 : Utf8CharacterLength(text, at);
        if (length == 0) return text.size();  // not UTF-8: its bytes
        at += length;
        ++characters;
    }
    return characters;
}

// The byte length of the longest start of valid UTF-8 text that holds at most
// maxCharacters whole characters in at most maxBytes bytes.
constexpr std::size_t FitCharacters(std::string_view utf8, std::size_t maxCharacters, std::size_t maxBytes) {
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < utf8.size() && characters < maxCharacters) {
        std::size_t next = end + 1;
        while (next < utf8.size() && IsContinuationByte(utf8[next])) ++next;
        if (next > maxBytes) break;
        end = next;
        ++characters;
    }
    return end;
}

// The text without a last character that is begun but cut short (at most
// three bytes): what stays of UTF-8 text when a read stopped inside one.
// Any other ending stays as it is.
constexpr std::string_view DropIncompleteTail(std::string_view text) {
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const std::size_t start = text.size() - back;
        if (IsContinuationByte(text[start])) continue;
        const auto lead = static_cast<unsigned char>(text[start]);
        const std::size_t needed = Utf8LengthOfLead(lead);
        if (needed <= back) return text;  // ASCII, a stray byte or a whole character
        if (back >= 2 && !SecondByteFits(lead, static_cast<unsigned char>(text[start + 1]))) return text;
        return text.substr(0, start);
    }
    return text;
}

}  // namespace morvelin::util
