// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar mode's search: a forward dynamic programme over the positions
// of the word and the points of the shape table. Every step consumes at
// least one letter, so when a position is taken up its cells are final; each
// is extended by every affix that begins there and by every root text that
// begins there, each such text looked up once.
#include "analysis/best_reading.h"

#include <algorithm>
#include <string>

#include "dict/root_dictionary.h"

namespace morvelin::analysis {

namespace {

bool IsPrefix(MorphemeKind kind) { return kind == MorphemeKind::Prefix || kind == MorphemeKind::InLawPrefix; }

bool IsSuffixSide(MorphemeKind kind) {
    return !IsPrefix(kind) && kind != MorphemeKind::Root && kind != MorphemeKind::Link;
}

}  // namespace

GrammarAnalyser::GrammarAnalyser(const RootLookup& lookup, const WordGrammar& grammar, platform::TextFile* trace)
    : lookup_(lookup), grammar_(grammar), trace_(trace) {}

AnalysisResult GrammarAnalyser::AnalyseWord(const util::Text& word, std::int16_t, std::int16_t) {
    if (WordCache::Entry hit; trace_ == nullptr && cache_.Find(word, hit))
        return {util::Text(hit.Root), util::Text(hit.PrefixChain), util::Text(hit.SuffixChain)};

    if (trace_ != nullptr) trace_->WriteLine(word);
    const Reading reading = Read(word);
    const AnalysisResult result = ListingForm(word, reading);
    if (trace_ != nullptr) {
        if (reading.PartCount == 0) trace_->WriteLine(" = (none)");
        else TraceReading('=', word, reading);
    } else {
        cache_.Add(word, {result.Root, result.PrefixChain, result.SuffixChain});
    }
    return result;
}

Reading GrammarAnalyser::Read(std::string_view word) {
    word = word.substr(0, util::Text::Capacity);  // as every word of the annotation
    Search(word);
    const int end = static_cast<int>(word.size());
    int best = -1;
    for (int point = 0; point < WordPointCount; ++point) {
        const Cell& cell = At(end, static_cast<WordPoint>(point));
        if (!cell.Reached || !IsAccepting(static_cast<WordPoint>(point))) continue;
        if (best < 0 || cell.Cost < At(end, static_cast<WordPoint>(best)).Cost) best = point;
    }
    if (best < 0 || end == 0) return {};
    return ReadingTo(end, static_cast<WordPoint>(best));
}

// Position by position, every point reached there is extended by the affixes
// and the roots that begin at the position.
void GrammarAnalyser::Search(std::string_view word) {
    const int end = static_cast<int>(word.size());
    for (int position = 0; position <= end; ++position)
        cells_[static_cast<std::size_t>(position)].fill(Cell{});
    At(0, WordPoint::Start).Reached = true;
    rootsPosition_ = -1;
    for (int position = 0; position < end; ++position) {
        for (int point = 0; point < WordPointCount; ++point) {
            if (!At(position, static_cast<WordPoint>(point)).Reached) continue;
            StepAffixes(word, position, static_cast<WordPoint>(point));
            if (grammar_.TakesRoot[static_cast<std::size_t>(point)])
                StepRoots(word, position, static_cast<WordPoint>(point));
        }
    }
}

void GrammarAnalyser::StepAffixes(std::string_view word, int position, WordPoint point) {
    const std::vector<ShapeStep>& steps = grammar_.StepsFrom[static_cast<std::size_t>(point)];
    const std::string_view rest = word.substr(static_cast<std::size_t>(position));
    for (const ShapeStep& step : steps) {
        if (step.Kind == MorphemeKind::Link && grammar_.LinkingVowels.View().find(rest.front()) != std::string_view::npos)
            StepTo(word, position, point, 1, MorphemeKind::Link, 0, 0, step.To);
    }
    for (const GrammarAffix& affix : grammar_.Affixes) {
        if (rest.front() != affix.Text[0] || !rest.starts_with(affix.Text.View())) continue;
        for (const ShapeStep& step : steps) {
            if (step.Kind != affix.Kind) continue;
            StepTo(word, position, point, static_cast<int>(affix.Text.Size()), affix.Kind, 0, affix.Cost, step.To);
        }
    }
}

// A root step needs of the root what its row says; a root that makes the
// whole word (after its prefixes) must reach the end of the word. With
// compounds switched off (/c) no second root is taken.
void GrammarAnalyser::StepRoots(std::string_view word, int position, WordPoint point) {
    const ReadingCost& before = At(position, point).Cost;
    if (before.Compound != 0 || (lookup_.NoCompounds() && before.RootLetters != 0)) return;  // two roots at most
    FindRootsAt(word, position);
    const int end = static_cast<int>(word.size());
    const int longest = std::min(static_cast<int>(util::RootText::Capacity), end - position);
    for (int length = 1; length <= longest; ++length) {
        const RootFound found = rootsHere_[static_cast<std::size_t>(length)];
        if (!found.Alone && !found.WithAffixes) continue;
        const std::string_view root = word.substr(static_cast<std::size_t>(position), static_cast<std::size_t>(length));
        for (const ShapeStep& step : grammar_.StepsFrom[static_cast<std::size_t>(point)]) {
            if (step.Kind != MorphemeKind::Root) continue;
            const bool fits = RootMeetsNeed(step.Need, root, found.Alone, found.WithAffixes);
            if (!fits || (step.To == WordPoint::WholeRoot && position + length != end)) continue;
            const bool withAffixes = step.Need == RootNeed::WithAffixes || step.Need == RootNeed::AloneAndWithAffixes ||
                                     step.Need == RootNeed::Kinship || step.Need == RootNeed::Quantity;
            const std::uint8_t usage = withAffixes ? dict::RootWithAffixes : dict::RootAlone;
            StepTo(word, position, point, length, MorphemeKind::Root, usage, 0, step.To);
        }
    }
}

// Keeps the step when it is the best way yet to its cell; with a trace,
// every step that completes a reading of the whole word is written.
void GrammarAnalyser::StepTo(std::string_view word, int position, WordPoint point, int length, MorphemeKind kind,
                             std::uint8_t usage, std::int32_t affixCost, WordPoint to) {
    ReadingCost cost = At(position, point).Cost;
    ++cost.Morphemes;
    if (kind == MorphemeKind::Root) {
        if (cost.RootLetters != 0) cost.Compound = 1;  // a second root
        cost.RootLetters = static_cast<std::int16_t>(cost.RootLetters - length);
    } else if (IsPrefix(kind)) {
        cost.PrefixLetters = static_cast<std::int16_t>(cost.PrefixLetters + length);
    }
    cost.AffixCost += affixCost;

    const int next = position + length;
    Cell& cell = At(next, to);
    if (trace_ != nullptr && next == static_cast<int>(word.size()) && IsAccepting(to)) {
        Reading considered = ReadingTo(position, point);
        considered.Parts[static_cast<std::size_t>(considered.PartCount++)] = {
            kind, static_cast<std::uint8_t>(position), static_cast<std::uint8_t>(length), usage};
        considered.Cost = cost;
        TraceReading('?', word, considered);
    }
    if (cell.Reached && !(cost < cell.Cost)) return;
    cell = {true, cost, static_cast<std::uint8_t>(position), point, kind, usage};
}

void GrammarAnalyser::FindRootsAt(std::string_view word, int position) {
    if (rootsPosition_ == position) return;
    rootsPosition_ = position;
    const int longest = std::min(static_cast<int>(util::RootText::Capacity), static_cast<int>(word.size()) - position);
    rootsHere_.fill({});
    for (int length = 1; length <= longest; ++length) {
        const std::string_view text = word.substr(static_cast<std::size_t>(position), static_cast<std::size_t>(length));
        const RootLookup::RootsFound found = lookup_.FindRoots(text);
        rootsHere_[static_cast<std::size_t>(length)] = {(found.Usage & dict::RootAlone) != 0,
                                                        (found.Usage & dict::RootWithAffixes) != 0};
        if (!found.Longer) break;  // no root continues with the next letter
    }
}

// Follows the steps back from the cell to the start of the word.
Reading GrammarAnalyser::ReadingTo(int position, WordPoint point) const {
    Reading reading;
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

// Prefixes "a-b-", the root's translation (two joined by "~" for a compound;
// the linking vowel is not shown) and the suffixes and ending "-c-d". The
// affixes that belong to one root of a compound stay with it inside the
// brackets: [sing-ist~colleague]-o, [self~mal-good]-a.
AnalysisResult GrammarAnalyser::ListingForm(std::string_view word, const Reading& reading) const {
    const int roots = reading.Cost.Compound != 0 ? 2 : 1;
    AnalysisResult result;
    int rootsSeen = 0;
    bool joined = false;  // the "~" before the second root's part is written
    for (int i = 0; i < reading.PartCount; ++i) {
        const ReadingPart& part = reading.Parts[static_cast<std::size_t>(i)];
        const std::string_view text = word.substr(part.Begin, part.Length);
        const bool prefix = IsPrefix(part.Kind);
        if (rootsSeen == 1 && !joined && (prefix || part.Kind == MorphemeKind::Root)) {
            result.Root += '~';  // the second root's share begins
            joined = true;
        }
        if (prefix) {
            util::Text& chain = rootsSeen == 0 ? result.PrefixChain : result.Root;
            chain += text;
            chain += '-';
        } else if (part.Kind == MorphemeKind::Root) {
            result.Root += lookup_.LookupRoot(text, part.Usage).View();
            ++rootsSeen;
        } else if (IsSuffixSide(part.Kind)) {
            util::Text& chain = rootsSeen < roots ? result.Root : result.SuffixChain;
            chain += '-';
            chain += text;
        }
    }
    return result;
}

// " ? " for a reading considered, " = " for the one chosen: the listing form,
// the morphemes joined by "'", and the cost {morphemes compound affix-cost
// root-letters prefix-letters}.
void GrammarAnalyser::TraceReading(char mark, std::string_view word, const Reading& reading) {
    const AnalysisResult form = ListingForm(word, reading);
    util::Text line = " ";
    line += mark;
    line += ' ';
    line += form.PrefixChain.View();
    line += '[';
    line += form.Root.View();
    line += ']';
    line += form.SuffixChain.View();
    line += ' ';
    for (int i = 0; i < reading.PartCount; ++i) {
        const ReadingPart& part = reading.Parts[static_cast<std::size_t>(i)];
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
