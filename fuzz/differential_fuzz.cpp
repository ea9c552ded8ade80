// SPDX-License-Identifier: GPL-3.0-or-later
// Differential fuzz target: for a random small dictionary, affix table and
// words (all drawn from the fuzz bytes), the analysis with its failure memo
// and word cache gives exactly the result of the literal search (the one a
// trace file gets, which remembers nothing). The literal search is
// exponential, so words and tables stay small enough for it to finish.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/caching_analyser.h"
#include "analysis/root_lookup.h"
#include "analysis/rules_search.h"
#include "dict/affix_table.h"
#include "dict/root_dictionary.h"
#include "fuzz_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;
using namespace morvelin::analysis;

namespace {

class ByteSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    unsigned Next() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::string Letters(unsigned maxLength) {
        static constexpr std::string_view kAlphabet = "aeiojnst";
        std::string text;
        unsigned length = 1 + Next() % maxLength;
        for (unsigned i = 0; i < length; ++i) text += kAlphabet[Next() % kAlphabet.size()];
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteSource bytes(data, size);
    RootDictionary dictionary;
    std::vector<RootEntry> roots(bytes.Next() % 14);
    std::vector<RootText> texts(roots.size());  // what the entries view, the root its own translation
    for (std::size_t i = 0; i < roots.size(); ++i) {
        RootEntry& root = roots[i];
        texts[i] = RootText(bytes.Letters(4));
        root.Root = texts[i];
        root.Translation = texts[i];
        root.Usage = static_cast<std::uint8_t>(1 + bytes.Next() % 3);
    }
    std::sort(roots.begin(), roots.end(), [](const RootEntry& a, const RootEntry& b) {
        int byText = CompareBytes(a.Root, b.Root);
        return byText != 0 ? byText < 0 : a.Usage < b.Usage;
    });
    for (const RootEntry& root : roots) dictionary.Append(root);

    AffixTable affixes;
    const unsigned suffixCount = bytes.Next() % 5;
    const unsigned affixCount = suffixCount + bytes.Next() % 3;
    for (unsigned i = 0; i < affixCount; ++i) {
        AffixEntry entry;
        entry.Affix = RootText(bytes.Letters(2));
        entry.Kind = i < suffixCount ? SuffixKind : PrefixKind;
        entry.Level = static_cast<std::int16_t>(bytes.Next() % 4);
        entry.Mark = static_cast<std::uint8_t>(bytes.Next() % 3);
        affixes.Add(entry);
    }
    const bool noCompounds = bytes.Next() % 2;

    RootLookup lookup(dictionary, "aeo", noCompounds);
    RulesSearch search(lookup, affixes);
    CachingAnalyser remembering(search);
    TextFile trace;
    trace.CreateForWriting("/dev/null");
    FileTraceSink sink(trace);
    RulesSearch literal(lookup, affixes, {true, &sink});
    const RootLookup searched(dictionary, "aeo", noCompounds, false);
    RulesSearch literalSearched(searched, affixes, {true, &sink});
    while (!bytes.Empty()) {
        Text word(bytes.Letters(7));
        for (int twice = 0; twice < 2; ++twice) {  // the second time comes from the cache
            const Reading fast = remembering.Analyse(word);
            const Reading slow = literal.Analyse(word);
            if (BracketedForm(FormOf(fast)) != BracketedForm(FormOf(slow)) || fast.Parts.size() != slow.Parts.size())
                __builtin_trap();
            const Reading unindexed = literalSearched.Analyse(word);
            if (BracketedForm(FormOf(unindexed)) != BracketedForm(FormOf(slow)) ||
                unindexed.Parts.size() != slow.Parts.size())
                __builtin_trap();
        }
    }
    return 0;
}
