// SPDX-License-Identifier: GPL-3.0-or-later
// Word analysis: a word is explained as a chain of prefixes, a root (or a
// compound) and a chain of suffixes, found by a depth-first removal of affixes
// under their position marks and levels; exact roots are tried in a first
// pass, compounds in a second.
//
// Without a trace file the analyser is free to skip work whose outcome it
// already knows: within one word it remembers the search states that failed
// (the outcome of a state depends only on the remaining stem, the two limits,
// whether a suffix was removed, whether anything was removed and the pass,
// never on the chain texts), and across words it keeps a bounded cache from
// analysed form (with the limits) to result. With a trace file every step is
// taken and written, for every occurrence of every word, up to a bound of
// lines per word: past it one line tells that the trace of the word was cut,
// and the word is finished the remembering way, with the same result.
//
// The search keeps the affixes removed on the current path in one stack of
// the analyser, not in chain texts of every step, so that the deepest word
// (255 one-byte affixes) needs only a small stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "analysis/analyser.h"
#include "analysis/root_lookup.h"
#include "analysis/word_cache.h"
#include "dict/affix_table.h"
#include "platform/text_file.h"
#include "util/short_string.h"

namespace morvelin::analysis {

// Removes one affix when its kind, text, level and (for a suffix) position
// mark allow it, and returns what remains of the word (a part of it). A suffix
// marked AffixOuter can only be the word-final one (noSuffixYet), one marked
// AffixInner only one further in; an entry with an empty affix never matches.
std::optional<std::string_view> TryStripAffix(std::string_view word, const dict::AffixEntry& entry,
                                              std::int16_t prefixLimit, std::int16_t suffixLimit, bool noSuffixYet);

class WordAnalyser : public Analyser {
public:
    // Distinct words whose result is kept; the cache is emptied when it is full.
    static constexpr std::size_t CacheCapacity = WordCache::WordCapacity;

    // Trace lines of one word before its trace is cut.
    static constexpr std::size_t DefaultTraceLineLimit = 100000;

    // With a trace file (debug mode) every step of the search is written to
    // it, at most traceLineLimit lines (and the cut line) for one word.
    WordAnalyser(const RootLookup& lookup, const dict::AffixTable& affixes, platform::TextFile* trace,
                 std::size_t traceLineLimit = DefaultTraceLineLimit);

    AnalysisResult AnalyseWord(const util::Text& word, std::int16_t PrefixLimit, std::int16_t SuffixLimit) override;

    std::size_t CachedWords() const { return cache_.Words(); }

private:

    // A search state: the stem (a part of the word being analysed) and the
    // conditions its outcome depends on, packed: the two limits, whether no
    // suffix and whether nothing at all was removed, and the lookup kind.
    struct SearchState {
        std::string_view Stem;
        std::uint64_t Conditions;
        bool operator==(const SearchState&) const = default;
    };
    struct SearchStateHash {
        std::size_t operator()(const SearchState& state) const {
            return std::hash<std::string_view>{}(state.Stem) ^ (state.Conditions * 0x9E3779B97F4A7C15u);
        }
    };

    // True when a root was found (in foundRoot_); the removed affixes of the
    // successful path are then left on the stack.
    bool StripAffixes(std::string_view word, std::int16_t prefixLimit, std::int16_t suffixLimit, bool exactOnly);
    bool StripFurther(std::string_view word, std::int16_t prefixLimit, std::int16_t suffixLimit, bool exactOnly);
    bool LookupStem(std::string_view stem, std::uint8_t usage, bool exactOnly);
    SearchState StateOf(std::string_view stem, std::int16_t prefixLimit, std::int16_t suffixLimit, bool noSuffixYet,
                        bool untouched, bool exactOnly) const;
    // The chains of the removed affixes: "a-b-" and "-c-d".
    util::Text PrefixChain() const;
    util::Text SuffixChain() const;
    void WriteWordLine(std::string_view word, bool exactOnly);
    void WriteRootLine();
    void WriteTraceLine(const util::Text& line);
    void ForgetFailedStates();

    const RootLookup& lookup_;
    const dict::AffixTable& affixes_;
    platform::TextFile* trace_;
    std::size_t traceLineLimit_;
    util::MarkText traceIndent_;
    bool tracing_ = false;          // this word's steps are still written
    std::size_t traceLines_ = 0;    // lines written for this word

    std::vector<const dict::AffixEntry*> removed_;  // the current path, outermost first
    std::size_t suffixesRemoved_ = 0;
    util::Text foundRoot_;

    std::unordered_set<SearchState, SearchStateHash> failed_;  // states of this word that failed
    WordCache cache_;  // results of words analysed with both limits 0
};

}  // namespace morvelin::analysis
