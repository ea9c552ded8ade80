// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the translations by their script.
#include "dict/gloss_language.h"

#include "util/utf8.h"

namespace morvelin::dict {

namespace {

// A Cyrillic letter: the UTF-8 lead bytes D0 and D1, or (in text that is not
// UTF-8) a CP866 letter, 80..AF or E0..EF.
bool HoldsCyrillic(std::string_view text) {
    // One pass notes both kinds of byte; only when they disagree does the
    // answer depend on whether the text is UTF-8 (a Russian UTF-8 text has
    // both: its lead bytes and continuation bytes of 80..AF).
    bool utf8Letter = false;
    bool cp866Letter = false;
    for (std::size_t at = util::FirstNonAscii(text); at < text.size() && !(utf8Letter && cp866Letter); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        utf8Letter = utf8Letter || byte == 0xD0 || byte == 0xD1;
        cp866Letter = cp866Letter || (byte >= 0x80 && (byte <= 0xAF || (byte >= 0xE0 && byte <= 0xEF)));
    }
    if (utf8Letter == cp866Letter) return utf8Letter;
    return util::IsValidUtf8(text) ? utf8Letter : cp866Letter;
}

}  // namespace

bool HasCyrillicGlosses(const RootDictionary& dictionary) {
    int cyrillic = 0;
    int other = 0;
    for (int position = 1; position <= dictionary.RootCount(); ++position) {
        const std::string_view translation = dictionary.At(position).Translation.View();
        if (translation.empty()) continue;
        if (HoldsCyrillic(translation)) ++cyrillic;
        else ++other;
    }
    return cyrillic > other;
}

}  // namespace morvelin::dict
