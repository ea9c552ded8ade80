// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar mode's search: a forward dynamic programme over the positions
// of the word and the points of the shape table. Every step consumes at
// least one letter, so when a position is taken up its cells are final; each
// is extended by every affix that begins there and by every root text that
// begins there, each such text looked up once.
#include "analysis/grammar_analyser.h"

#include <algorithm>
#include <bit>
#include <string>

#include "dict/root_dictionary.h"

namespace morvelin::analysis {

namespace {

std::vector<std::string_view> TextsOf(const std::vector<GrammarAffix>& affixes) {
    std::vector<std::string_view> texts;
    for (const GrammarAffix& affix : affixes) texts.push_back(affix.Text.View());
    return texts;
}

bool IsPrefix(MorphemeKind kind) { return IsPrefixKind(kind); }

bool IsEnding(MorphemeKind kind) {
    switch (kind) {
        case MorphemeKind::NominalEnding:
        case MorphemeKind::AdverbEnding:
        case MorphemeKind::VerbEnding:
        case MorphemeKind::Elision:
        case MorphemeKind::Plural:
        case MorphemeKind::Accusative:
        case MorphemeKind::DirectionEnding:
        case MorphemeKind::AdjectiveEnding: return true;
        default: return false;
    }
}

}  // namespace

GrammarAnalyser::GrammarAnalyser(const RootLookup& lookup, const WordGrammar& grammar, TraceSink* trace)
    : lookup_(lookup), grammar_(grammar), trace_(trace), affixTrie_(TextsOf(grammar.Affixes)) {
    // The steps from each point by the kind of morpheme they take, each list
    // in the order of the point's steps.
    std::size_t kinds = 0;
    for (const std::vector<ShapeStep>& steps : grammar_.StepsFrom)
        for (const ShapeStep& step : steps) kinds = std::max(kinds, static_cast<std::size_t>(step.Kind) + 1);
    for (std::size_t point = 0; point < stepsByKind_.size(); ++point) {
        stepsByKind_[point].resize(kinds);
        for (const ShapeStep& step : grammar_.StepsFrom[point]) {
            stepsByKind_[point][static_cast<std::size_t>(step.Kind)].push_back(&step);
            const auto kind = static_cast<unsigned>(step.Kind);
            kindsFrom_[point] |= kind < 64 ? KindSet{1} << kind : 0;
        }
    }
    for (const GrammarAffix& affix : grammar_.Affixes)
        affixFacts_.push_back({affix.Cost, static_cast<std::uint16_t>(affix.Text.Size()), affix.Kind});
    affixesHere_.reserve(grammar_.Affixes.size());
    // The root steps from each point in their order, with what each asks.
    for (std::size_t point = 0; point < rootSteps_.size(); ++point) {
        for (const ShapeStep* step : StepsOf(static_cast<WordPoint>(point), MorphemeKind::Root)) {
            rootSteps_[point].push_back({step, step->To == WordPoint::WholeRoot || step->To == WordPoint::BareStem,
                                         TakesAffixes(step->Need) ? dict::RootWithAffixes : dict::RootAlone});
            const auto need = static_cast<unsigned>(step->Need);
            if (need < 32) askedNeeds_ |= NeedSet{1} << need;
        }
    }
    for (std::size_t kind = 0; kind < prefixKind_.size(); ++kind)
        prefixKind_[kind] = IsPrefix(static_cast<MorphemeKind>(kind));
    for (int point = 0; point < WordPointCount; ++point)
        if (IsAccepting(static_cast<WordPoint>(point))) acceptingPoints_ |= PointSet{1} << static_cast<unsigned>(point);
    needsOfText_.resize(lookup_.TextCount());
    for (const char vowel : grammar_.LinkingVowels.View()) linkingVowel_[static_cast<unsigned char>(vowel)] = true;
}

Reading GrammarAnalyser::Analyse(const util::Text& word) {
    if (trace_ != nullptr) trace_->WriteLine(word);
    const GrammarReading found = Read(word);
    if (trace_ != nullptr) {
        if (found.PartCount == 0) trace_->WriteLine(" = (none)");
        else TraceReading('=', word, found);
    }
    return ReadingOf(word, found);
}

GrammarReading GrammarAnalyser::Read(std::string_view word) {
    word = word.substr(0, util::Text::Capacity);  // as every word of the annotation
    if (keepEndings_) {
        lastEndings_.clear();
        endings_ = &lastEndings_;
    }
    Search(word);
    endings_ = nullptr;
    if (keepEndings_) lastWord_ = word;
    return BestReadingSearched(static_cast<int>(word.size()));
}

// The best of the readings that reach the end of the word last searched.
GrammarReading GrammarAnalyser::BestReadingSearched(int end) const {
    int best = -1;
    for (PointSet points = reached_[static_cast<std::size_t>(end)] & acceptingPoints_; points != 0;
         points &= points - 1) {
        const int point = std::countr_zero(points);
        const Cell& cell = At(end, static_cast<WordPoint>(point));
        if (best < 0 || cell.Cost < At(end, static_cast<WordPoint>(best)).Cost) best = point;
    }
    if (best < 0 || end == 0) return {};
    return ReadingTo(end, static_cast<WordPoint>(best));
}

// Every step that ended a reading at the word's end is kept during the
// search; each, with the best way to the cell it left from, is a reading the
// grammar allows. The best of them is the chosen one; the next few differ
// from it and from each other.
// The word just analysed (the views ask right after the reading) is not
// searched again: from the first question on, every search keeps its endings
// with its word, and its cells are the last search's.
std::vector<Reading> GrammarAnalyser::OtherReadings(const util::Text& word, std::size_t most) {
    const std::string_view searched = word.View().substr(0, util::Text::Capacity);
    keepEndings_ = true;
    if (!lastWord_ || *lastWord_ != searched) {
        TraceSink* const trace = trace_;  // this search is never traced
        trace_ = nullptr;
        Read(word);
        trace_ = trace;
    }
    const GrammarReading best = BestReadingSearched(static_cast<int>(searched.size()));
    // Sorted in place: sorting them again for the same word keeps their order.
    std::vector<Ending>& endings = lastEndings_;
    std::stable_sort(endings.begin(), endings.end(),
                     [](const Ending& a, const Ending& b) { return a.Cost < b.Cost; });
    std::vector<Reading> others;
    std::vector<std::string> seen;
    const auto partsOf = [&](const GrammarReading& reading) {
        std::string key;
        for (int i = 0; i < reading.PartCount; ++i) {
            const GrammarPart& part = reading.Parts[static_cast<std::size_t>(i)];
            key += static_cast<char>(part.Kind);
            key += static_cast<char>(part.Begin);
            key += static_cast<char>(part.Length);
        }
        return key;
    };
    if (best.PartCount > 0) seen.push_back(partsOf(best));
    for (const Ending& ending : endings) {
        if (others.size() >= most) break;
        GrammarReading reading = ReadingTo(ending.Position, ending.Point);
        reading.Parts[static_cast<std::size_t>(reading.PartCount++)] = ending.Last;
        reading.Cost = ending.Cost;
        const std::string key = partsOf(reading);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        others.push_back(ReadingOf(word, reading));
    }
    return others;
}

// Position by position, every point reached there is extended by the affixes
// and the roots that begin at the position.
void GrammarAnalyser::Search(std::string_view word) {
    const int end = static_cast<int>(word.size());
    std::fill_n(reached_.begin(), end + 1, 0);
    At(0, WordPoint::Start) = Cell{};
    reached_[0] = PointSet{1} << static_cast<unsigned>(WordPoint::Start);
    rootsPosition_ = -1;
    for (int position = 0; position < end; ++position) {
        // Every step takes at least one letter: the points reached here are final.
        const PointSet reached = reached_[static_cast<std::size_t>(position)];
        if (reached == 0) continue;
        FindAffixesAt(word, position);
        for (PointSet points = reached; points != 0; points &= points - 1) {
            const auto point = static_cast<WordPoint>(std::countr_zero(points));
            StepAffixes(word, position, point);
            if (grammar_.TakesRoot[static_cast<std::size_t>(point)]) StepRoots(word, position, point);
        }
    }
}

void GrammarAnalyser::StepAffixes(std::string_view word, int position, WordPoint point) {
    const std::string_view rest = word.substr(static_cast<std::size_t>(position));
    if (linkingVowel_[static_cast<unsigned char>(rest.front())]) {
        // a is an adjective's ending, which makes the compound an adjective.
        const MorphemeKind link = rest.front() == 'a' ? MorphemeKind::AdjectiveLink : MorphemeKind::Link;
        for (const ShapeStep* step : StepsOf(point, link)) StepTo(word, position, point, 1, link, 0, 0, *step);
    }
    const KindSet kinds = kindsFrom_[static_cast<std::size_t>(point)];
    for (const std::uint16_t number : affixesHere_) {
        const AffixHere& affix = affixFacts_[number];
        const auto kind = static_cast<unsigned>(affix.Kind);
        if (kind < 64 && ((kinds >> kind) & 1u) == 0) continue;  // no step from the point takes it
        for (const ShapeStep* step : StepsOf(point, affix.Kind))
            StepTo(word, position, point, affix.Length, affix.Kind, 0, affix.Cost, *step);
    }
}

// A root step needs of the root what its row says; a root that makes the
// whole word (after its prefixes) must reach the end of the word. Two roots
// at most, but for a compound whose first member is two numerals joined
// (du-dek~jar-a). With compounds switched off (/c) no second root is taken.
void GrammarAnalyser::StepRoots(std::string_view word, int position, WordPoint point) {
    const ReadingCost& before = At(position, point).Cost;
    if ((before.Compound != 0 && point != WordPoint::NumeralPair) || (lookup_.NoCompounds() && before.RootLetters != 0))
        return;
    FindRootsAt(word, position);
    const int end = static_cast<int>(word.size());
    for (int i = 0; i < rootLengthCount_; ++i) {
        const int length = rootLengths_[static_cast<std::size_t>(i)];
        const std::uint8_t usage = rootsHere_[static_cast<std::size_t>(length)].Usage;
        const bool alone = (usage & dict::RootAlone) != 0;
        const bool withAffixes = (usage & dict::RootWithAffixes) != 0;
        if (!alone && !withAffixes) continue;
        const std::string_view root = word.substr(static_cast<std::size_t>(position), static_cast<std::size_t>(length));
        // A root text the index numbers is asked each need once in the run:
        // its needs depend on its text and usages only.
        const std::uint32_t text = rootsHere_[static_cast<std::size_t>(length)].Text;
        Needs& needs = text != 0 && text <= needsOfText_.size() ? needsOfText_[text - 1]
                                                                : needsHere_[static_cast<std::size_t>(length)];
        if (!needs.Known) KnowNeeds(needs, root, alone, withAffixes);
        for (const RootStep& rootStep : rootSteps_[static_cast<std::size_t>(point)]) {
            if (rootStep.EndsTheWord && position + length != end) continue;
            const auto need = static_cast<unsigned>(rootStep.Step->Need);
            const bool meets = need < 32 ? ((needs.Met >> need) & 1u) != 0
                                         : RootMeetsNeed(rootStep.Step->Need, root, alone, withAffixes) &&
                                               !grammar_.BuildsRoot(root);
            if (!meets) continue;
            StepTo(word, position, point, length, MorphemeKind::Root, rootStep.Usage, 0, *rootStep.Step);
        }
    }
}

// Keeps the step when it is the best way yet to its cell; with a trace,
// every step that completes a reading of the whole word is written.
// Inlined where it is called, the steps being the search's innermost work.
[[gnu::always_inline]] inline void GrammarAnalyser::StepTo(std::string_view word, int position, WordPoint point,
                                                           int length, MorphemeKind kind, std::uint8_t usage,
                                                           std::int32_t affixCost, const ShapeStep& step) {
    const WordPoint to = step.To;
    ReadingCost cost = At(position, point).Cost;
    cost.Morphemes = static_cast<std::int16_t>(cost.Morphemes + 1 + step.ExtraMorphemes);
    if (kind == MorphemeKind::Root && point == WordPoint::Stem)
        cost.Morphemes = static_cast<std::int16_t>(cost.Morphemes + MarkedBareJoin(word, position));
    if (kind == MorphemeKind::Root) {
        if (cost.RootLetters != 0) cost.Compound = 1;  // a second root
        cost.RootLetters = static_cast<std::int16_t>(cost.RootLetters - length);
    } else if (prefixKind_[static_cast<std::size_t>(kind)]) {
        cost.PrefixLetters = static_cast<std::int16_t>(cost.PrefixLetters + length);
    }
    cost.AffixCost += affixCost;

    const int next = position + length;
    Cell& cell = At(next, to);
    if ((endings_ != nullptr || trace_ != nullptr) && next == static_cast<int>(word.size()) &&
        ((acceptingPoints_ >> static_cast<unsigned>(to)) & 1u) != 0)
        NoteReadingEnded(word, position, point, {kind, static_cast<std::uint8_t>(position),
                                                 static_cast<std::uint8_t>(length), usage}, cost);
    PointSet& reachedNext = reached_[static_cast<std::size_t>(next)];
    const PointSet bit = PointSet{1} << static_cast<unsigned>(to);
    if ((reachedNext & bit) != 0 && !(cost < cell.Cost)) return;
    reachedNext |= bit;
    cell = {cost, static_cast<std::uint8_t>(position), point, kind, usage};
}

// A first root that ends in i and takes affixes only (histori, patri, the
// nouns in -io) joins the second root through its ending (histori-o~libr-o)
// or a suffix; joined bare it is a marked shape, one morpheme more, so that
// it yields to its shorter root with a suffix in i as short (patr-in-et-o,
// not patri~net-o; patr-ig-ant-a, not patri~gant-a). Short grammatical
// words join bare as ever (pli~sent-ig-i).
int GrammarAnalyser::MarkedBareJoin(std::string_view word, int position) const {
    if (position == 0 || word[static_cast<std::size_t>(position - 1)] != 'i') return 0;
    const int begin = At(position, WordPoint::Stem).FromPosition;
    const std::string_view root = word.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(position - begin));
    return lookup_.FindRoot(root, dict::RootAlone) == nullptr ? 1 : 0;
}

// A step that ends a reading at the word's end: kept while other readings
// are searched, written with a trace.
void GrammarAnalyser::NoteReadingEnded(std::string_view word, int position, WordPoint point, const GrammarPart& last,
                                       const ReadingCost& cost) {
    if (endings_ != nullptr) endings_->push_back({position, point, last, cost});
    if (trace_ != nullptr) {
        GrammarReading considered = ReadingTo(position, point);
        considered.Parts[static_cast<std::size_t>(considered.PartCount++)] = last;
        considered.Cost = cost;
        TraceReading('?', word, considered);
    }
}

// The affixes that begin at the position, in the grammar's order.
void GrammarAnalyser::FindAffixesAt(std::string_view word, int position) {
    affixesHere_.clear();
    affixTrie_.AppendBeginning(word.substr(static_cast<std::size_t>(position)), affixesHere_);
}

// The needs that the root steps ask, each asked of the root once: its
// needs depend on its text and usages only. A root that the grammar builds
// of its own parts (duon) meets none.
void GrammarAnalyser::KnowNeeds(Needs& needs, std::string_view root, bool alone, bool withAffixes) const {
    needs.Known = true;
    needs.Met = 0;
    if (grammar_.BuildsRoot(root)) return;
    for (NeedSet asked = askedNeeds_; asked != 0; asked &= asked - 1) {
        const int need = std::countr_zero(asked);
        if (RootMeetsNeed(static_cast<RootNeed>(need), root, alone, withAffixes)) needs.Met |= NeedSet{1} << need;
    }
}

void GrammarAnalyser::FindRootsAt(std::string_view word, int position) {
    if (rootsPosition_ == position) return;
    rootsPosition_ = position;
    // Only the lengths answered are written, and only those with roots are kept.
    const int answered = lookup_.FindRootsFrom(word.substr(static_cast<std::size_t>(position)), rootsHere_);
    rootLengthCount_ = 0;
    for (int length = 1; length <= answered; ++length) {
        const auto at = static_cast<std::size_t>(length);
        if (rootsHere_[at].Usage == 0) continue;
        rootLengths_[static_cast<std::size_t>(rootLengthCount_++)] = static_cast<std::uint8_t>(length);
        needsHere_[at] = {};
    }
}

std::string_view GrammarAnalyser::AffixDescription(std::string_view text, MorphemeKind kind, bool wordFinal) const {
    for (const std::uint16_t number : affixTrie_.Equal(text))
        if (grammar_.Affixes[number].Kind == kind) return grammar_.Affixes[number].Description(wordFinal);
    return {};
}

// Follows the steps back from the cell to the start of the word.
GrammarReading GrammarAnalyser::ReadingTo(int position, WordPoint point) const {
    GrammarReading reading;
    reading.Cost = At(position, point).Cost;
    while (position > 0) {
        const Cell& cell = At(position, point);
        reading.Parts[static_cast<std::size_t>(reading.PartCount++)] = {
            cell.Kind, cell.FromPosition, static_cast<std::uint8_t>(position - cell.FromPosition), cell.Usage};
        position = cell.FromPosition;
        point = cell.FromPoint;
    }
    std::reverse(reading.Parts.begin(), reading.Parts.begin() + reading.PartCount);
    return reading;
}

// The affixes that belong to one root of a compound stay with it: the
// suffixes after the first root, and the prefixes before the second, are of
// the stem's first and second share ([sing-ist~colleague]-o,
// [self~mal-good]-a); the prefixes before the first root and the suffixes
// after the last stand outside.
Reading GrammarAnalyser::ReadingOf(std::string_view word, const GrammarReading& found) const {
    Reading reading;
    word = word.substr(0, util::Text::Capacity);
    if (found.PartCount == 0) return reading;
    reading.Word = word;
    reading.Parts.reserve(static_cast<std::size_t>(found.PartCount));
    const int roots = found.Cost.Compound != 0 ? 2 : 1;
    int rootsSeen = 0;
    for (int i = 0; i < found.PartCount; ++i) {
        const GrammarPart& part = found.Parts[static_cast<std::size_t>(i)];
        const std::string_view text = word.substr(part.Begin, part.Length);
        Morpheme morpheme;
        morpheme.Begin = part.Begin;
        morpheme.Length = part.Length;
        if (part.Kind == MorphemeKind::Root) {
            ++rootsSeen;
            morpheme.Kind = PartKind::Root;
            morpheme.Share = rootsSeen == 1 ? StemShare::First : StemShare::Second;
            if (const dict::RootEntry* entry = lookup_.FindRoot(text, part.Usage)) morpheme.Gloss = entry->Translation;
        } else if (part.Kind == MorphemeKind::Link || part.Kind == MorphemeKind::InfinitiveLink ||
                   part.Kind == MorphemeKind::AdjectiveLink) {
            morpheme.Kind = PartKind::Link;
            morpheme.Share = StemShare::First;
        } else if (prefixKind_[static_cast<std::size_t>(part.Kind)]) {
            morpheme.Kind = PartKind::Prefix;
            morpheme.Share = rootsSeen == 0 ? StemShare::Outside : StemShare::Second;
            morpheme.Gloss = AffixDescription(text, part.Kind, false);
        } else {
            morpheme.Kind = IsEnding(part.Kind) ? PartKind::Ending : PartKind::Suffix;
            morpheme.Share = rootsSeen < roots ? StemShare::First : StemShare::Outside;
            morpheme.Gloss = AffixDescription(text, part.Kind, i + 1 == found.PartCount);
        }
        reading.Parts.push_back(morpheme);
    }
    return reading;
}

// " ? " for a reading considered, " = " for the one chosen: the listing form,
// the morphemes joined by "'", and the cost {morphemes compound affix-cost
// root-letters prefix-letters}.
void GrammarAnalyser::TraceReading(char mark, std::string_view word, const GrammarReading& reading) {
    const ReadingForm form = FormOf(ReadingOf(word, reading));
    util::Text line = " ";
    line += mark;
    line += ' ';
    line += form.Prefixes.View();
    line += '[';
    line += form.Stem.View();
    line += ']';
    line += form.Suffixes.View();
    line += ' ';
    for (int i = 0; i < reading.PartCount; ++i) {
        const GrammarPart& part = reading.Parts[static_cast<std::size_t>(i)];
        if (i > 0) line += '\'';
        line += word.substr(part.Begin, part.Length);
    }
    line += " {";
    line += std::to_string(reading.Cost.Morphemes);
    line += ' ';
    line += std::to_string(reading.Cost.Compound);
    line += ' ';
    line += std::to_string(reading.Cost.AffixCost);
    line += ' ';
    line += std::to_string(-reading.Cost.RootLetters);
    line += ' ';
    line += std::to_string(reading.Cost.PrefixLetters);
    line += '}';
    trace_->WriteLine(line);
}

}  // namespace morvelin::analysis
