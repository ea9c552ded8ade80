// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' search: a word is explained as a chain of prefixes, a root (or a
// compound) and a chain of suffixes, found by a depth-first removal of affixes
// under their position marks and levels; exact roots are tried in a first
// pass, compounds in a second.
//
// The remembering search (the default) skips work whose outcome it already
// knows: within one word it remembers the search states that failed (the
// outcome of a state depends only on the remaining stem, the two limits,
// whether a suffix was removed, whether anything was removed and the pass,
// never on the chain texts). The plain search, an option of its own (the
// debug mode and the tests that compare the two use it), takes every step;
// with a trace every step is written, up to a bound of lines per word and
// half of the room the run's trace has left (TraceSink::Room): past it one
// line tells
// that the trace of the word was cut, and the word is finished the
// remembering way, with the same result. A word whose trace was cut is, when
// it comes again, traced by that line after the word alone and searched the
// remembering way. Words met again without a trace are the cache's business
// (CachingAnalyser), not the search's.
//
// The search keeps the affixes removed on the current path in one stack of
// the analyser, not in chain texts of every step, so that the deepest word
// (255 one-byte affixes) needs only a small stack; the helpers of a step are
// kept out of its frame for the same reason (the deepest word runs in 64 KB).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "analysis/analyser.h"
#include "analysis/failed_states.h"
#include "analysis/reading.h"
#include "analysis/root_lookup.h"
#include "analysis/trace_sink.h"
#include "dict/affix_index.h"
#include "dict/affix_table.h"
#include "util/short_string.h"

namespace morvelin::analysis {

// Removes one affix when its kind, text, level and (for a suffix) position
// mark allow it, and returns what remains of the word (a part of it). A suffix
// marked AffixOuter can only be the word-final one (noSuffixYet), one marked
// AffixInner only one further in; an entry with an empty affix never matches.
std::optional<std::string_view> TryStripAffix(std::string_view word, const dict::AffixEntry& entry,
                                              std::int16_t prefixLimit, std::int16_t suffixLimit, bool noSuffixYet);

// How the rules' search goes: remembering (the default) or plain, and
// whether the plain search writes its steps.
struct SearchOptions {
    // Trace lines of one word before its trace is cut.
    static constexpr std::size_t DefaultTraceLineLimit = 100000;

    bool Plain = false;          // every step taken, nothing remembered
    TraceSink* Trace = nullptr;  // the plain search's steps are written here
    std::size_t TraceLineLimit = DefaultTraceLineLimit;  // lines of one word, then the cut line
};

class RulesSearch : public Analyser {
public:
    RulesSearch(const RootLookup& lookup, const dict::AffixTable& affixes, SearchOptions options = {});

    // The reading of the word with both limits 0.
    Reading Analyse(const util::Text& word) override { return Search(word, 0, 0); }

    // The first reading found with the limits, the lowest levels of
    // prefixes and suffixes that may be removed.
    Reading Search(std::string_view word, std::int16_t prefixLimit, std::int16_t suffixLimit);

private:

    // True when a root was found (in found_); the removed affixes of the
    // successful path are then left on the stack.
    bool StripAffixes(std::string_view word, std::int16_t prefixLimit, std::int16_t suffixLimit, bool exactOnly);
    bool StripFurther(std::string_view word, std::int16_t prefixLimit, std::int16_t suffixLimit, bool exactOnly);
    bool LookupStem(std::string_view stem, std::uint8_t usage, bool exactOnly);
    // What remains of the word once the entry's affix is taken off, when
    // that is allowed and leaves a state not known to fail; else empty.
    std::string_view RestToSearch(std::string_view word, const dict::AffixEntry& entry, std::int16_t prefixLimit,
                                  std::int16_t suffixLimit, bool exactOnly) const;
    // Whether the word's state is known to have failed; remembering it.
    bool HasFailed(std::string_view word, std::int16_t prefixLimit, std::int16_t suffixLimit, bool exactOnly) const;
    void MarkFailed(std::string_view word, std::int16_t prefixLimit, std::int16_t suffixLimit, bool exactOnly);
    void PushRemoved(const dict::AffixEntry* entry);
    // The affixes that the word has at its edges.
    dict::AffixSet CandidatesOf(std::string_view word) const;
    // What the outcome of a stem's search depends on besides the stem,
    // packed: the two limits, whether no suffix and whether nothing at all
    // was removed, and the lookup kind.
    std::uint64_t ConditionsOf(std::int16_t prefixLimit, std::int16_t suffixLimit, bool noSuffixYet, bool untouched,
                               bool exactOnly) const;
    // The chains of the removed affixes, as the trace shows a state: "a-b-" and "-c-d".
    util::Text PrefixChain() const;
    util::Text SuffixChain() const;
    // The gloss of an affix: its description without the weight.
    std::string_view GlossOf(const dict::AffixEntry& entry) const;
    // The reading of the word: the removed affixes around the root or compound found.
    Reading ReadingFound(std::string_view word) const;
    void WriteWordLine(std::string_view word, bool exactOnly);
    void WriteRootLine();
    void WriteTraceLine(const util::Text& line);
    // The cut line after `before` (the indent, or the word alone).
    void WriteCutLine(std::string_view before);

    const RootLookup& lookup_;
    const dict::AffixTable& affixes_;
    dict::AffixIndex affixIndex_;
    // By table position - 1: the glosses of the affixes held at the start (the
    // entries of a table do not change; one added later is glossed when read).
    std::vector<std::string_view> glosses_;
    bool plain_;
    TraceSink* trace_;
    std::size_t traceLineLimit_;
    util::MarkText traceIndent_;
    bool tracing_ = false;          // this word's steps are still all taken (and written, with a trace)
    std::size_t traceLines_ = 0;    // lines written for this word
    std::int64_t traceBytes_ = 0;   // bytes written for this word
    std::int64_t traceRoom_ = 0;    // what this word's trace may take
    std::string_view word_;         // the word being searched
    // The words whose trace was cut (at most CutWordCapacity of them).
    static constexpr std::size_t CutWordCapacity = 4096;
    std::unordered_set<std::string> cutWords_;

    std::vector<const dict::AffixEntry*> removed_;  // the current path, outermost first
    std::size_t suffixesRemoved_ = 0;
    RootMatch found_;
    std::string_view stem_;  // the stem found as a root or compound

    FailedStates failed_;  // states of this word that failed
};

}  // namespace morvelin::analysis
