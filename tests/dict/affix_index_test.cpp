// SPDX-License-Identifier: GPL-3.0-or-later
// The affix index against the whole table: for random tables (empty affixes
// and both kinds mixed in any order) and words, the candidates are exactly
// the affixes that the word has at their edge, in table order, those longer
// than the letters the index keys by as well.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dict/affix_index.h"
#include "dict/affix_table.h"

using namespace morvelin::dict;

namespace {

TEST(AffixIndex, GivesTheAffixesAtTheWordsEdgesInTableOrder) {
    std::mt19937 random(5);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::string letters = "aeijnos";
    for (int table = 0; table < 50; ++table) {
        AffixTable affixes;
        for (std::size_t n = pick(AffixTable::Capacity + 1); n > 0; --n) {
            std::string text;
            for (std::size_t length = pick(6); length > 0; --length) text += letters[pick(letters.size())];
            affixes.Add(AffixEntry{text, {}, AffixAny, pick(2) == 0 ? SuffixKind : PrefixKind, 0});
        }
        const AffixIndex index(affixes);
        for (int w = 0; w < 50; ++w) {
            std::string word;
            for (std::size_t length = pick(7); length > 0; --length) word += letters[pick(letters.size())];
            // Most words end or begin with an affix of the table, long ones too.
            if (affixes.Count() > 0 && w % 3 != 0) {
                const std::string_view affix = affixes.At(1 + static_cast<int>(pick(static_cast<std::size_t>(affixes.Count())))).Affix.View();
                word = w % 3 == 1 ? word + std::string(affix) : std::string(affix) + word;
            }
            std::vector<std::int16_t> expected;
            for (std::int16_t position = 1; position <= affixes.Count(); ++position) {
                const std::string_view affix = affixes.At(position).Affix.View();
                if (affix.empty()) continue;
                if (affixes.At(position).Kind == SuffixKind ? word.ends_with(affix) : word.starts_with(affix))
                    expected.push_back(position);
            }
            std::vector<std::int16_t> found;
            for (AffixSet matching = index.Matching(word); !matching.Empty();)
                found.push_back(static_cast<std::int16_t>(matching.TakeFirst()));
            EXPECT_EQ(found, expected) << word;
        }
        EXPECT_TRUE(index.Current());
    }
    AffixTable grown;
    const AffixIndex index(grown);
    grown.Add(AffixEntry{"o", {}, AffixAny, SuffixKind, 0});
    EXPECT_FALSE(index.Current());
}

}  // namespace
