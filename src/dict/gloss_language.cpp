// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the translations by their script.
#include "dict/gloss_language.h"

#include <array>
#include <cstdint>

#include "util/utf8.h"

namespace morvelin::dict {

namespace {

// A Cyrillic letter: the UTF-8 lead bytes D0 and D1, or (in text that is not
// UTF-8) a CP866 letter, 80..AF or E0..EF.
// The kinds of byte a Cyrillic letter may hold: a UTF-8 lead byte (D0, D1)
// and a CP866 letter (80..AF, E0..EF).
constexpr std::uint8_t kUtf8Letter = 1;
constexpr std::uint8_t kCp866Letter = 2;
constexpr std::array<std::uint8_t, 256> kLetterKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    kinds[0xD0] = kinds[0xD1] = kUtf8Letter;
    for (std::size_t byte = 0x80; byte <= 0xAF; ++byte) kinds[byte] = kCp866Letter;
    for (std::size_t byte = 0xE0; byte <= 0xEF; ++byte) kinds[byte] = kCp866Letter;
    return kinds;
}();

bool HoldsCyrillic(std::string_view text) {
    // One pass notes both kinds of byte; only when they disagree does the
    // answer depend on whether the text is UTF-8 (a Russian UTF-8 text has
    // both: its lead bytes and continuation bytes of 80..AF).
    std::uint8_t seen = 0;
    for (std::size_t at = util::FirstNonAscii(text); at < text.size() && seen != (kUtf8Letter | kCp866Letter); ++at)
        seen |= kLetterKinds[static_cast<unsigned char>(text[at])];
    if (seen == 0 || seen == (kUtf8Letter | kCp866Letter)) return seen != 0;
    return util::IsValidUtf8(text) ? (seen & kUtf8Letter) != 0 : (seen & kCp866Letter) != 0;
}

}  // namespace

bool HasCyrillicGlosses(const RootDictionary& dictionary) {
    // The count stops once the entries left cannot change the answer: the
    // more frequent kind of gloss is decided halfway through the table.
    int cyrillic = 0;
    int other = 0;
    const int count = dictionary.RootCount();
    for (int position = 1; position <= count; ++position) {
        const int left = count - position + 1;
        if (cyrillic > other + left || other >= cyrillic + left) break;
        const std::string_view translation = dictionary.At(position).Translation.View();
        if (translation.empty()) continue;
        if (HoldsCyrillic(translation)) ++cyrillic;
        else ++other;
    }
    return cyrillic > other;
}

}  // namespace morvelin::dict
