// Tables for the analysis tests, built in memory: a root dictionary (entries
// given in sorted order) with its search index, and an affix table (suffixes
// listed before prefixes, as the loader stores them).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/word_analysis.h"
#include "dict/affix_table.h"
#include "dict/root_dictionary.h"
#include "dict/sorted_index.h"
#include "platform/text_file.h"
#include "support/test_support.h"

struct RootRow {
    std::string Root;
    std::string Translation;
    std::uint8_t Usage;
};

struct AffixRow {
    std::string Affix;
    std::uint8_t Kind;
    std::uint8_t Mark;
    std::int16_t Level;
};

// Roots is not copyable: its index refers to its dictionary.
struct Roots {
    explicit Roots(const std::vector<RootRow>& entries) {
        for (const RootRow& row : entries) {
            Dictionary.Storage.push_back(RootEntry{row.Root, row.Translation, row.Usage});
            Dictionary.Entries.push_back(&Dictionary.Storage.back());
        }
        for (std::size_t i = 1; i < Dictionary.Entries.size(); ++i)
            EXPECT_LE(CompareRootEntries(*Dictionary.Entries[i - 1], *Dictionary.Entries[i]), 0)
                << "fixture roots out of order at " << i;
    }
    Roots(const Roots&) = delete;
    Roots& operator=(const Roots&) = delete;

    RootDictionary Dictionary;
    RootIndex Index{Dictionary};
};

inline AffixTable MakeAffixes(const std::vector<AffixRow>& entries) {
    AffixTable table;
    for (const AffixRow& row : entries) {
        AffixEntry& entry = table.Entries[static_cast<std::size_t>(table.AffixCount++)];
        entry.Affix = row.Affix;
        entry.Kind = row.Kind;
        entry.Mark = row.Mark;
        entry.Level = row.Level;
        if (row.Kind == SuffixKind) ++table.SuffixCount;
        else ++table.PrefixCount;
    }
    return table;
}

// Analyses the words in order with a trace file and returns what the file
// holds; the results go to *results when asked for.
inline std::string TraceOf(const RootLookup& lookup, const AffixTable& affixes, const std::vector<std::string>& words,
                           std::vector<AnalysisResult>* results = nullptr) {
    ScratchDir scratch;
    TextFile trace;
    EXPECT_EQ(trace.CreateForWriting(scratch.File("debug.log")), 0);
    WordAnalyser analyser(lookup, affixes, &trace);
    for (const std::string& word : words) {
        AnalysisResult result = analyser.AnalyseWord(word, 0, 0);
        if (results != nullptr) results->push_back(result);
    }
    trace.Close();
    return scratch.Read("debug.log");
}
