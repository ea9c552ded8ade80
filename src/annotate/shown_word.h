// SPDX-License-Identifier: GPL-3.0-or-later
// ShownWord: one word of the text as the annotation shows it, made once per
// distinct word: folded, spelled the dictionaries' way, analysed, put in its
// listing form and measured. ShownWords keeps those of the words met
// recently, keyed by the word exactly as it stands in the text: every step
// from the word's bytes to what is shown depends only on those bytes and on
// settings and tables fixed for the run, so the kept one is the one those
// steps would give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/reading.h"
#include "annotate/run_context.h"
#include "util/bounded_map.h"
#include "util/memory_budget.h"
#include "util/short_string.h"

namespace morvelin::annotate {

struct ShownWord {
    // The listing's word and analysis padded to their common width, side by
    // side, made the first time the word is listed and kept here, beside the
    // key of the word's record, when they fit (most words): a word met again
    // is listed without reading another block. Longer ones are kept in
    // ViewRecord.
    mutable util::ShortString<64> PaddedPair;
    std::int64_t WordWidth = 0;  // of the word in the source line
    std::int64_t AnalysisWidth = 0;
    bool Recognised = false;
    std::string Analysis;        // the listing form: the analysis, or the word with its unknown mark
    std::string Form;            // the word as analysed (folded and spelled; of a long word, its first part)
    analysis::Reading Reading;   // empty for a word not recognised
    // What the view made of the word the first time, kept with it so that a
    // word met again costs the view no second look-up (its record, its block).
    mutable std::string ViewRecord;
};

// The shown words of the recent past: at most 8192, in the memory of the
// whole word caches' budget (some 400 bytes each; a view's record, as JSON
// writes with its other readings, may take as much again). A run keeps no
// other cache of words (the analysis keeps readings only in the harnesses),
// so the share of the readings is theirs too: a text that cycles through a
// few thousand words keeps them all, rather than emptying the store on
// every round and making each word anew.
class ShownWords {
public:
    static constexpr std::size_t WordCapacity = 8192;
    static constexpr std::size_t ByteCapacity =
        util::kWordCacheBudget - util::BoundedMap<ShownWord>::SlotBytes(WordCapacity);

    ShownWords() : map_(WordCapacity, ByteCapacity) {}

    // The kept word, or null; valid until the next Add.
    const ShownWord* Find(std::string_view word) const { return map_.Find(word); }
    // Keeps a word not kept yet, dropping the older half of the store first
    // when the younger is full.
    void Add(std::string_view word, ShownWord&& shown) {
        const std::size_t bytes = util::BoundedMap<ShownWord>::EntryOverhead() + util::HeapBytesOfText(word.size()) +
                                  util::HeapBytes(shown.Analysis) + util::HeapBytes(shown.Form) +
                                  util::HeapBytes(shown.Reading.Word) + util::HeapBytes(shown.Reading.Parts) +
                                  util::HeapBytes(shown.ViewRecord);
        map_.Add(word, std::move(shown), bytes);
    }
    std::size_t Size() const { return map_.Size(); }

private:
    util::BoundedMap<ShownWord> map_;
};

// Folds, spells and analyses one word (its reading, its listing form,
// both widths). A word longer than a short string holds is not analysed: it
// is unknown, shown whole and listed by its first characters.
ShownWord ShowWord(RunContext& run, std::string_view word, bool utf8);

// Whether the word begins with a capital letter (A to Z, or one of the six
// accented capitals in UTF-8, or in the x-spelling Cx...).
bool BeginsCapitalised(std::string_view word);

// The shown word as an unknown one: the word with its mark, no reading.
ShownWord AsUnknown(const ShownWord& shown, std::string_view word, const util::MarkText& mark);

}  // namespace morvelin::annotate
