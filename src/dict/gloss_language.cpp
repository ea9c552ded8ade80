// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the translations by their script.
#include "dict/gloss_language.h"

#include "util/utf8.h"

namespace morvelin::dict {

namespace {

// A Cyrillic letter: the UTF-8 lead bytes D0 and D1, or (in text that is not
// UTF-8) a CP866 letter, 80..AF or E0..EF.
bool HoldsCyrillic(std::string_view text) {
    const bool utf8 = util::IsValidUtf8(text);
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (utf8 ? (byte == 0xD0 || byte == 0xD1) : (byte >= 0x80 && (byte <= 0xAF || (byte >= 0xE0 && byte <= 0xEF))))
            return true;
    }
    return false;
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
