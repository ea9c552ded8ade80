// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 decisions and the letters of UTF-8 words: the line rule, widths,
// boundary-safe cuts, the x-spelling and the simple lower-casing; and the
// character capacities of ShortString.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/letters.h"
#include "util/short_string.h"
#include "util/utf8.h"

using namespace morvelin::util;

TEST(Utf8Test, DecidesWhichTextsAreUtf8) {
    struct Case {
        std::string text;
        bool valid;
        bool utf8Text;
    };
    const std::vector<Case> cases = {
        {"plain ASCII", true, false},
        {"", true, false},
        {"ĉu", true, true},
        {"При", true, true},
        {"— 😀", true, true},
        {"\x8f\xe0\xa8\xa2\xa5\xe2", false, false},   // CP866 "Привет"
        {"\xc0\xaf", false, false},                   // overlong "/"
        {"\xed\xa0\x80", false, false},               // a surrogate
        {"\xf4\x90\x80\x80", false, false},           // above U+10FFFF
        {"\xc4", false, false},                       // cut short
        {"\xd0" "A\xd0\xb0", false, false},            // a lead byte without its continuation
        {"\xdf\xbf\xc2\x80", true, true},             // the last and first two-byte characters
        {"\xe0\xa7\xa0", true, true},                 // CP866 "раз" happens to be UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
        EXPECT_EQ(IsUtf8Text(c.text), c.utf8Text) << c.text;
    }
}

TEST(Utf8Test, WidthsCountCharactersOfValidUtf8AndBytesOfTheRest) {
    EXPECT_EQ(TextWidth("Ĉu vi ŝatas"), 11u);
    EXPECT_EQ(TextWidth("[собака]-o"), 10u);
    EXPECT_EQ(TextWidth("\x8f\xe0\xa8"), 3u);  // not UTF-8: bytes
    EXPECT_EQ(TextWidth("abc"), 3u);
    EXPECT_EQ(TextWidth("[кот~€]-et-o"), 12u);         // ASCII between characters of two and three bytes
    EXPECT_EQ(TextWidth("[собака]-o\xd0"), 17u);      // a cut character at the end: the bytes
    EXPECT_EQ(TextWidth("[соб\xbf]-o"), 11u);         // a stray continuation byte
}

TEST(Utf8Test, CutsNeverSplitACharacter) {
    const std::string text = "aĉ—z";  // 7 bytes, 4 characters
    EXPECT_EQ(FitCharacters(text, 2, 255), 3u);
    EXPECT_EQ(FitCharacters(text, 3, 5), 3u);  // the dash does not fit in 5 bytes
    EXPECT_EQ(FitCharacters(text, 9, 255), 7u);
    EXPECT_EQ(DropIncompleteTail("ab\xc4"), "ab");
    EXPECT_EQ(DropIncompleteTail("ab\xe2\x80"), "ab");
    EXPECT_EQ(DropIncompleteTail("abĉ"), "abĉ");
    EXPECT_EQ(DropIncompleteTail("ab\x8f"), "ab\x8f");          // a stray byte is no begun character
    EXPECT_EQ(DropIncompleteTail("ab\xe0\x41"), "ab\xe0\x41");  // nor is a lead before ASCII
}

TEST(Utf8Test, ShortStringsCountCharactersOfUtf8Text) {
    // 20 letters ĉ: 16 characters stay, 32 bytes.
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "ĉ";
    const RootText root(twenty);
    EXPECT_EQ(root.Size(), 32u);
    EXPECT_TRUE(IsValidUtf8(root));
    // A translation whose 32nd character is Russian: cut after it, not inside it.
    const std::string translation = std::string(31, 'a') + "жж";
    EXPECT_EQ(TranslationText(translation).View(), std::string(31, 'a') + "ж");
    // Other bytes count one each, as always.
    EXPECT_EQ(RootText(std::string(20, '\x8f')).Size(), 16u);
    // A 255-byte text cuts UTF-8 before the character that does not fit.
    Text line(std::string(254, 'a'));
    line.Append("ĉ");
    EXPECT_EQ(line.Size(), 254u);
    line.Append("b");
    EXPECT_EQ(line.Size(), 255u);
}

TEST(LettersTest, XSpellingOfTheSixLettersAndTheirCapitals) {
    Text word("ĉĝĥĵŝŭ ĈĜĤĴŜŬ");
    EXPECT_TRUE(ToXSpelling(word));
    EXPECT_EQ(word, "cxgxhxjxsxux CxGxHxJxSxUx");
    Text other("Kraków");
    EXPECT_FALSE(ToXSpelling(other));
    EXPECT_EQ(other, "Kraków");
}

TEST(LettersTest, SimpleLowerCasingOfLatinLetters) {
    struct Case {
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"ĈU", "ĉu"},
        {"ŜŬ", "ŝŭ"},
        {"ÀÞ×", "àþ×"},
        {"ß", "ß"},
        {"İ", "i"},
        {"Ÿ", "ÿ"},
        {"Łł", "łł"},
        {"Žſ", "žſ"},
        {"Пп", "Пп"},  // Cyrillic is no letter here
    };
    for (const Case& c : cases) EXPECT_EQ(LowerLetters(c.in), c.out) << c.in;
}
