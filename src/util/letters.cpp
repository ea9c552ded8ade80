// SPDX-License-Identifier: GPL-3.0-or-later
// The x-spelling of the six Esperanto letters and the simple lower-casing of
// the Latin letters, on the two-byte UTF-8 forms of U+00C0..U+017F.
#include "util/letters.h"

#include "util/ascii_case.h"

namespace morvelin::util {

namespace {

// The ASCII letter whose x-spelling a two-byte character stands for, or 0.
// The small letters are U+0109 U+011D U+0125 U+0135 U+015D U+016D; each
// capital is the code point before its small letter.
char XSpellingBase(unsigned char lead, unsigned char next) {
    if (lead == 0xC4) {
        switch (next) {
            case 0x88: return 'C';
            case 0x89: return 'c';
            case 0x9C: return 'G';
            case 0x9D: return 'g';
            case 0xA4: return 'H';
            case 0xA5: return 'h';
            case 0xB4: return 'J';
            case 0xB5: return 'j';
            default: return 0;
        }
    }
    if (lead == 0xC5) {
        switch (next) {
            case 0x9C: return 'S';
            case 0x9D: return 's';
            case 0xAC: return 'U';
            case 0xAD: return 'u';
            default: return 0;
        }
    }
    return 0;
}

// Unicode's simple lower-case mapping on U+00C0..U+017F.
char32_t LowerLatin(char32_t code) {
    if ((code >= 0xC0 && code <= 0xDE && code != 0xD7)) return code + 0x20;
    if (code == 0x130) return U'i';
    if (code == 0x178) return 0xFF;
    const bool evenCapitals = (code >= 0x100 && code <= 0x137 && code != 0x131) || (code >= 0x14A && code <= 0x177);
    if (evenCapitals) return code % 2 == 0 ? code + 1 : code;
    const bool oddCapitals = (code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E);
    if (oddCapitals) return code % 2 == 1 ? code + 1 : code;
    return code;
}

}  // namespace

bool ToXSpelling(Text& text) {
    bool changed = false;
    for (std::size_t i = 0; i + 1 < text.Size(); ++i) {
        const char base = XSpellingBase(text.Byte(i), text.Byte(i + 1));
        if (base == 0) continue;
        text[i] = base;
        text[i + 1] = 'x';
        changed = true;
        ++i;
    }
    return changed;
}

Text LowerLetters(std::string_view utf8) {
    Text lowered(utf8);
    for (std::size_t i = 0; i < lowered.Size(); ++i) {
        if (lowered.Byte(i) < 0x80) {
            lowered[i] = LowerChar(lowered[i]);
            continue;
        }
        if (LatinLetterLength(lowered, i) != 2) continue;
        const char32_t code = (static_cast<char32_t>(lowered.Byte(i) & 0x1F) << 6) | (lowered.Byte(i + 1) & 0x3F);
        const char32_t lower = LowerLatin(code);
        if (lower < 0x80) {  // only U+0130, whose small letter is the ASCII i
            lowered.Erase(i, 1);
            lowered[i] = static_cast<char>(lower);
            continue;
        }
        lowered[i] = static_cast<char>(0xC0 | (lower >> 6));
        lowered[i + 1] = static_cast<char>(0x80 | (lower & 0x3F));
        ++i;
    }
    return lowered;
}

}  // namespace morvelin::util
