// SPDX-License-Identifier: GPL-3.0-or-later
// The gloss script of a dictionary: Cyrillic in UTF-8 or in CP866 bytes,
// and texts whose bytes would be Cyrillic only in the other encoding.
#include "dict/gloss_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvelin::dict;

namespace {

// A table of one root per translation, the translations as given.
bool CyrillicOf(const std::vector<std::string>& translations) {
    RootDictionary dictionary;
    for (const std::string& translation : translations)
        dictionary.Insert(RootEntry{"r", translation, RootWithAffixes});
    return HasCyrillicGlosses(dictionary);
}

}  // namespace

TEST(GlossLanguageTest, TellsCyrillicTranslationsInEitherEncoding) {
    struct Case {
        std::vector<std::string> translations;
        bool cyrillic;
    };
    const std::vector<Case> cases = {
        {{"собака", "кот"}, true},                          // UTF-8
        {{"\x8f\xe0\xa8\xa2\xa5\xe2"}, true},               // CP866 "Привет", not UTF-8
        {{"dog", "cat"}, false},
        {{"собака", "dog", "cat"}, false},                  // outnumbered by ASCII
        {{"Ĉu", "café"}, false},                            // Latin letters in UTF-8
        {{"\xd0\xb0\xd0\xb1"}, true},                       // only D0 and letters past AF: "аб"
        {{"\xd0\x41"}, false},                              // D0 in a text that is not UTF-8
        {{"\xc3\xa9\xe0"}, true},                           // not UTF-8: E0 is a CP866 letter
        {{"\xe0\xa7\xa0"}, false},                          // CP866 bytes that are valid UTF-8 (U+09E0)
        {{"", "собака"}, true},                             // an empty translation does not count
        // The count may end early, yet every gloss that could turn it counts.
        {{"собака", "dog"}, false},                         // a tie is not a majority
        {{"dog", "cat", "собака", "кот", "мышь"}, true},    // decided by the last one
        {{"собака", "кот", "dog"}, true},
        {{"dog", "собака", "", "", "кот"}, true},
        {{"собака", "dog", "cat", "", ""}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CyrillicOf(c.translations), c.cyrillic) << c.translations.front();
}
