// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar mode of the analysis: among all readings of a word that the
// word grammar allows, the best one. The choice, in this order: fewer
// morphemes; then a reading with one root before a compound; then the lower
// cost of the affixes (a common affix costs little); then more letters in
// the roots; then fewer letters in prefixes.
//
// The search is a dynamic programme over the positions of the word: for each
// position and each point of the shape table it keeps the best way there, so
// every root text is looked up at most once (and none that no root begins
// with) and the work grows with the word's length times the number of
// affixes, never with the number of readings.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <cstddef>
#include <optional>
#include <string>
#include <span>
#include <vector>

#include "analysis/affix_trie.h"
#include "analysis/analyser.h"
#include "analysis/reading.h"
#include "analysis/root_lookup.h"
#include "analysis/trace_sink.h"
#include "analysis/word_grammar.h"
#include "util/short_string.h"

namespace morvelin::analysis {

// How a reading compares with another: lower is better, field by field.
struct ReadingCost {
    std::int16_t Morphemes = 0;
    std::int16_t Compound = 0;     // 1 for a compound
    std::int32_t AffixCost = 0;    // the sum of the affixes' costs
    std::int16_t RootLetters = 0;  // counted negatively: more is better
    std::int16_t PrefixLetters = 0;  // the letters in prefixes
    auto operator<=>(const ReadingCost&) const = default;
};

// One morpheme of a reading found by the search: its kind and where it
// stands in the word.
struct GrammarPart {
    MorphemeKind Kind;
    std::uint8_t Begin;
    std::uint8_t Length;
    std::uint8_t Usage;  // for a root: the usage it was found with
};

// A reading as the search finds it: its morphemes in word order. Empty when
// the word has none.
struct GrammarReading {
    std::array<GrammarPart, util::Text::Capacity> Parts;  // the first PartCount are set
    int PartCount = 0;
    ReadingCost Cost;
};

class GrammarAnalyser : public Analyser, public AlternativeReadings {
public:
    // With a trace every reading considered and the one chosen are written to it.
    GrammarAnalyser(const RootLookup& lookup, const WordGrammar& grammar, TraceSink* trace = nullptr);

    // The best reading of the word.
    Reading Analyse(const util::Text& word) override;

    // The readings the grammar allows besides the best one, best first, at
    // most `most`: the best reading through each of the other ways into the
    // word's end. Never traced; the word analysed last is not searched again.
    std::vector<Reading> OtherReadings(const util::Text& word, std::size_t most) override;

    // The best reading of the word's first 255 bytes as the search found it (never traced).
    GrammarReading Read(std::string_view word);

    // The search's reading as the record the views and the listing read.
    Reading ReadingOf(std::string_view word, const GrammarReading& found) const;

private:
    // The best way found to one point at one position, and the step it came by.
    struct Cell {
        ReadingCost Cost;
        std::uint8_t FromPosition = 0;
        WordPoint FromPoint = WordPoint::Start;
        MorphemeKind Kind = MorphemeKind::Root;
        std::uint8_t Usage = 0;
    };

    void Search(std::string_view word);
    void StepAffixes(std::string_view word, int position, WordPoint point);
    void StepRoots(std::string_view word, int position, WordPoint point);
    void StepTo(std::string_view word, int position, WordPoint point, int length, MorphemeKind kind,
                std::uint8_t usage, std::int32_t affixCost, const ShapeStep& step);
    void NoteReadingEnded(std::string_view word, int position, WordPoint point, const GrammarPart& last,
                          const ReadingCost& cost);
    void FindRootsAt(std::string_view word, int position);
    void FindAffixesAt(std::string_view word, int position);
    int MarkedBareJoin(std::string_view word, int position) const;
    struct Needs;
    void KnowNeeds(Needs& needs, std::string_view root, bool alone, bool withAffixes) const;
    // The description of the grammar's affix of that text and kind
    // (WordGrammar::DescriptionOf), found among those of that text.
    std::string_view AffixDescription(std::string_view text, MorphemeKind kind, bool wordFinal) const;
    GrammarReading ReadingTo(int position, WordPoint point) const;
    GrammarReading BestReadingSearched(int end) const;
    void TraceReading(char mark, std::string_view word, const GrammarReading& reading);

    // The points reached at a position, a bit for each.
    using PointSet = std::uint64_t;
    static_assert(WordPointCount <= 64, "a point set holds every point");
    bool Reached(int position, WordPoint point) const {
        return (reached_[static_cast<std::size_t>(position)] & (PointSet{1} << static_cast<unsigned>(point))) != 0;
    }
    // The steps from the point that take a morpheme of the kind, in order.
    std::span<const ShapeStep* const> StepsOf(WordPoint point, MorphemeKind kind) const {
        const auto& byKind = stepsByKind_[static_cast<std::size_t>(point)];
        const auto k = static_cast<std::size_t>(kind);
        return k < byKind.size() ? std::span<const ShapeStep* const>(byKind[k]) : std::span<const ShapeStep* const>();
    }

    Cell& At(int position, WordPoint point) {
        return cells_[static_cast<std::size_t>(position)][static_cast<std::size_t>(point)];
    }
    const Cell& At(int position, WordPoint point) const {
        return cells_[static_cast<std::size_t>(position)][static_cast<std::size_t>(point)];
    }

    const RootLookup& lookup_;
    const WordGrammar& grammar_;
    TraceSink* trace_;
    std::array<std::array<Cell, WordPointCount>, util::Text::Capacity + 1> cells_{};  // valid where reached
    std::array<PointSet, util::Text::Capacity + 1> reached_{};
    std::array<std::vector<std::vector<const ShapeStep*>>, WordPointCount> stepsByKind_{};
    // A root step from a point: whether the root must end the word there,
    // and the usage its translation is looked up with.
    struct RootStep {
        const ShapeStep* Step;
        bool EndsTheWord;
        std::uint8_t Usage;
    };
    std::array<std::vector<RootStep>, WordPointCount> rootSteps_{};
    RootLookup::RootsByLength rootsHere_{};  // by length, for the position searched
    // Of a root: whether the needs the root steps ask (the first 32 kinds
    // of need; a later one is asked each time) were asked, and those it meets.
    using NeedSet = std::uint32_t;
    struct Needs {
        bool Known = false;
        NeedSet Met = 0;
    };
    NeedSet askedNeeds_ = 0;
    std::array<Needs, util::RootText::Capacity + 1> needsHere_{};  // of the roots there, by length
    std::vector<Needs> needsOfText_;  // by the number of a root text, when the lookup numbers them
    std::array<bool, 256> linkingVowel_{};
    int rootsPosition_ = -1;
    // The grammar's affixes by their texts, and the numbers (places in the
    // grammar's list) of those that begin at the position searched.
    AffixTrie affixTrie_;
    std::vector<std::uint16_t> affixesHere_;
    struct AffixHere {
        std::int32_t Cost;
        std::uint16_t Length;
        MorphemeKind Kind;
    };
    std::vector<AffixHere> affixFacts_;  // by number: what a step needs of the affix
    // The kinds of morpheme that some step from each point takes, a bit for
    // each of the first 64 (a later kind is always tried).
    using KindSet = std::uint64_t;
    std::array<KindSet, WordPointCount> kindsFrom_{};
    PointSet acceptingPoints_ = 0;  // the points at which a reading may end the word
    std::array<bool, 256> prefixKind_{};  // by morpheme kind: a prefix of some kind
    // The lengths of the roots at the position searched (usage not 0), shortest first.
    std::array<std::uint8_t, util::RootText::Capacity> rootLengths_{};
    int rootLengthCount_ = 0;
    // The ways into the word's end that completed a reading, kept while
    // OtherReadings searches.
    struct Ending {
        int Position;
        WordPoint Point;
        GrammarPart Last;
        ReadingCost Cost;
    };
    std::vector<Ending>* endings_ = nullptr;
    // Once other readings were asked for, every search keeps its endings
    // here, with its word: the other readings of the word just analysed come
    // from its own search.
    bool keepEndings_ = false;
    std::vector<Ending> lastEndings_;
    std::optional<std::string> lastWord_;
};

}  // namespace morvelin::analysis
