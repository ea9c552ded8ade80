// SPDX-License-Identifier: GPL-3.0-or-later
// Affix stripping: the word is tried as a root; otherwise one affix at a time
// is removed (suffixes before prefixes, in table order) and the remainder is
// tried again, depth first. The first analysis found wins; the exact pass
// runs before the pass that also accepts compounds.
#include "analysis/rules_search.h"

#include <utility>

#include "util/cp866.h"

namespace morvelin::analysis {

namespace {

// Whether a suffix's position mark lets it be removed: AffixOuter only as the
// word-final suffix, AffixInner only further in, AffixAny anywhere.
bool MarkAllows(std::uint8_t mark, bool noSuffixYet) {
    switch (mark) {
        case dict::AffixAny: return true;
        case dict::AffixOuter: return noSuffixYet;
        case dict::AffixInner: return !noSuffixYet;
        default: return false;
    }
}

}  // namespace

namespace {

// TryStripAffix of an affix that the word is known to have at its edge.
inline std::optional<std::string_view> StripMatched(std::string_view word, const dict::AffixEntry& entry,
                                                    std::int16_t prefixLimit, std::int16_t suffixLimit,
                                                    bool noSuffixYet) {
    const std::size_t length = entry.Affix.Size();
    if (entry.Kind == dict::SuffixKind) {
        if (entry.Level < suffixLimit || !MarkAllows(entry.Mark, noSuffixYet)) return std::nullopt;
        return word.substr(0, word.size() - length);
    }
    if (entry.Level < prefixLimit) return std::nullopt;
    return word.substr(length);
}

}  // namespace

std::optional<std::string_view> TryStripAffix(std::string_view word, const dict::AffixEntry& entry,
                                              std::int16_t prefixLimit, std::int16_t suffixLimit, bool noSuffixYet) {
    const std::string_view affix = entry.Affix.View();
    if (affix.empty()) return std::nullopt;  // it would match every word without shortening it
    const bool atEdge = entry.Kind == dict::SuffixKind ? word.ends_with(affix) : word.starts_with(affix);
    if (!atEdge) return std::nullopt;
    return StripMatched(word, entry, prefixLimit, suffixLimit, noSuffixYet);
}

RulesSearch::RulesSearch(const RootLookup& lookup, const dict::AffixTable& affixes, SearchOptions options)
    : lookup_(lookup),
      affixes_(affixes),
      affixIndex_(affixes),
      plain_(options.Plain),
      trace_(options.Plain ? options.Trace : nullptr),
      traceLineLimit_(options.TraceLineLimit) {
    for (int position = 1; position <= affixes_.Count(); ++position)
        glosses_.push_back(AffixGloss(affixes_.At(position).Description));
}

// The entries are those of the table, side by side: an entry's place is its
// distance from the first.
std::string_view RulesSearch::GlossOf(const dict::AffixEntry& entry) const {
    const auto place = static_cast<std::size_t>(&entry - &affixes_.At(1));
    return place < glosses_.size() ? glosses_[place] : AffixGloss(entry.Description);
}

Reading RulesSearch::Search(std::string_view word, std::int16_t prefixLimit, std::int16_t suffixLimit) {
    traceIndent_.Clear();
    tracing_ = plain_;
    traceLines_ = 0;
    traceBytes_ = 0;
    traceRoom_ = trace_ != nullptr ? trace_->Room() / 2 : 0;
    removed_.clear();
    suffixesRemoved_ = 0;
    word = word.substr(0, util::Text::Capacity);
    word_ = word;
    failed_.Clear(word);
    // A word whose trace was cut before: one line names it, the search is
    // the remembering one.
    if (tracing_ && trace_ != nullptr && cutWords_.contains(std::string(word))) {
        WriteCutLine(word);
        tracing_ = false;
    }
    if (StripAffixes(word, prefixLimit, suffixLimit, true) || StripAffixes(word, prefixLimit, suffixLimit, false))
        return ReadingFound(word);
    return {};
}

// The word is tried first (as a root usable alone while nothing has been
// removed); then StripFurther removes one more affix.
bool RulesSearch::StripAffixes(std::string_view word, std::int16_t prefixLimit, std::int16_t suffixLimit,
                                bool exactOnly) {
    WriteWordLine(word, exactOnly);
    if (tracing_) traceIndent_ = " ";
    if (LookupStem(word, removed_.empty() ? dict::RootAlone : dict::RootWithAffixes, exactOnly)) {
        WriteRootLine();
        return true;
    }
    if (!tracing_ && HasFailed(word, prefixLimit, suffixLimit, exactOnly)) return false;
    return StripFurther(word, prefixLimit, suffixLimit, exactOnly);
}

// The word is no root: every affix that may be removed is removed in turn and
// the remainder looked up, then searched further; a branch that fails takes
// its affix off the stack again. Once nothing is traced, a state that failed
// before is not searched again (a remainder's state is asked before it is
// searched, the word's own by StripAffixes), and a remainder whose lookup
// was just made goes straight to StripFurther (its own lookup would be the
// same one, with RootWithAffixes). Every state is searched completely before it is
// remembered as failed, traced or not, so the result is the literal search's.
bool RulesSearch::StripFurther(std::string_view word, std::int16_t prefixLimit, std::int16_t suffixLimit,
                                bool exactOnly) {
    // The affixes that the word has at its edges, taken in table order.
    dict::AffixSet candidates = CandidatesOf(word);
    while (!candidates.Empty()) {
        const dict::AffixEntry& entry = affixes_.At(candidates.TakeFirst());
        const std::string_view rest = RestToSearch(word, entry, prefixLimit, suffixLimit, exactOnly);
        if (rest.empty()) continue;

        const bool suffix = entry.Kind == dict::SuffixKind;
        PushRemoved(&entry);
        if (suffix) ++suffixesRemoved_;
        if (LookupStem(rest, dict::RootWithAffixes, exactOnly)) {
            WriteWordLine(rest, exactOnly);
            WriteRootLine();
            return true;
        }
        const std::int16_t deeperPrefixLimit = suffix ? prefixLimit : entry.Level;
        const std::int16_t deeperSuffixLimit = suffix ? entry.Level : suffixLimit;
        const bool found = tracing_ ? StripAffixes(rest, deeperPrefixLimit, deeperSuffixLimit, exactOnly)
                                    : StripFurther(rest, deeperPrefixLimit, deeperSuffixLimit, exactOnly);
        if (found) return true;
        removed_.pop_back();
        if (suffix) --suffixesRemoved_;
    }
    // The state is made again rather than kept through the deeper searches.
    if (!tracing_) MarkFailed(word, prefixLimit, suffixLimit, exactOnly);
    return false;
}

// The helpers of a step, out of line: what they hold and their growth paths
// would otherwise widen the step's frame, of which the deepest word stacks
// one for every affix removed (255 of them fit a stack of 64 KB).
[[gnu::noinline]] std::string_view RulesSearch::RestToSearch(std::string_view word, const dict::AffixEntry& entry,
                                                             std::int16_t prefixLimit, std::int16_t suffixLimit,
                                                             bool exactOnly) const {
    const bool noSuffixYet = suffixesRemoved_ == 0;
    // The affix index gave only affixes that the word has at their edge.
    const std::optional<std::string_view> rest =
        affixIndex_.Current() ? StripMatched(word, entry, prefixLimit, suffixLimit, noSuffixYet)
                              : TryStripAffix(word, entry, prefixLimit, suffixLimit, noSuffixYet);
    if (!rest || rest->empty()) return {};
    const bool suffix = entry.Kind == dict::SuffixKind;
    const std::int16_t deeperPrefixLimit = suffix ? prefixLimit : entry.Level;
    const std::int16_t deeperSuffixLimit = suffix ? entry.Level : suffixLimit;
    if (!tracing_ &&
        failed_.Contains(*rest,
                         ConditionsOf(deeperPrefixLimit, deeperSuffixLimit, noSuffixYet && !suffix, false, exactOnly)))
        return {};
    return *rest;
}
// The state of the word as the step sees it (the stacks are the same at its
// start and at its end).
[[gnu::noinline]] bool RulesSearch::HasFailed(std::string_view word, std::int16_t prefixLimit,
                                              std::int16_t suffixLimit, bool exactOnly) const {
    return failed_.Contains(word,
                            ConditionsOf(prefixLimit, suffixLimit, suffixesRemoved_ == 0, removed_.empty(), exactOnly));
}
[[gnu::noinline]] void RulesSearch::MarkFailed(std::string_view word, std::int16_t prefixLimit,
                                               std::int16_t suffixLimit, bool exactOnly) {
    failed_.Add(word, ConditionsOf(prefixLimit, suffixLimit, suffixesRemoved_ == 0, removed_.empty(), exactOnly));
}
[[gnu::noinline]] void RulesSearch::PushRemoved(const dict::AffixEntry* entry) { removed_.push_back(entry); }
[[gnu::noinline]] dict::AffixSet RulesSearch::CandidatesOf(std::string_view word) const {
    if (affixIndex_.Current()) return affixIndex_.Matching(word);
    dict::AffixSet every;  // a table that grew since: every affix is tried
    for (int position = 1; position <= affixes_.Count(); ++position) every.Add(position);
    return every;
}

// The second pass runs only once the first has failed, and meets only stems
// that the first looked up with the same usage: the stem is no root with a
// translation, so with compounds only the split remains to be tried.
bool RulesSearch::LookupStem(std::string_view stem, std::uint8_t usage, bool exactOnly) {
    if (exactOnly || lookup_.NoCompounds()) found_ = RootMatch{lookup_.FindRoot(stem, usage)};
    else found_ = lookup_.SplitCompound(stem, usage);
    stem_ = stem;
    return found_.Found();
}

// Stems are keyed by their text: the same text met at another place of the
// word fares the same. With compounds switched off both passes look up
// alike and share their states.
std::uint64_t RulesSearch::ConditionsOf(std::int16_t prefixLimit, std::int16_t suffixLimit, bool noSuffixYet,
                                        bool untouched, bool exactOnly) const {
    const bool exactLookups = exactOnly || lookup_.NoCompounds();
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(prefixLimit)) |
           (static_cast<std::uint64_t>(static_cast<std::uint16_t>(suffixLimit)) << 16) |
           (static_cast<std::uint64_t>(noSuffixYet) << 32) | (static_cast<std::uint64_t>(untouched) << 33) |
           (static_cast<std::uint64_t>(exactLookups) << 34);
}

// Built the way the chains grow: each prefix appended, each suffix put in
// front, every text keeping its first 255 bytes.
util::Text RulesSearch::PrefixChain() const {
    util::Text chain;
    for (const dict::AffixEntry* entry : removed_)
        if (entry->Kind != dict::SuffixKind) chain.Append(entry->Affix.View()).Append('-');
    return chain;
}

util::Text RulesSearch::SuffixChain() const {
    util::Text chain;
    for (auto entry = removed_.rbegin(); entry != removed_.rend(); ++entry)
        if ((*entry)->Kind == dict::SuffixKind) chain.Append('-').Append((*entry)->Affix.View());
    return chain;
}

// The removed prefixes are at the word's front, outermost first; the removed
// suffixes at its end, the outermost last; the stem between them is the root
// or the compound's first root, its linking vowel and its second root.
Reading RulesSearch::ReadingFound(std::string_view word) const {
    Reading reading;
    reading.Word = word;
    reading.Parts.reserve(removed_.size() + 3);  // the affixes, the roots and a linking vowel
    const auto add = [&](PartKind kind, StemShare share, std::size_t begin, std::size_t length, std::string_view gloss) {
        reading.Parts.push_back({kind, share, static_cast<std::uint8_t>(begin), static_cast<std::uint8_t>(length), gloss});
    };
    std::size_t at = 0;
    for (const dict::AffixEntry* entry : removed_) {
        if (entry->Kind == dict::SuffixKind) continue;
        add(PartKind::Prefix, StemShare::Outside, at, entry->Affix.Size(), GlossOf(*entry));
        at += entry->Affix.Size();
    }
    const std::size_t stemEnd = at + stem_.size();
    if (found_.Second == nullptr) {
        add(PartKind::Root, StemShare::First, at, stem_.size(), found_.First->Translation);
    } else {
        add(PartKind::Root, StemShare::First, at, found_.FirstLength, found_.First->Translation);
        at += found_.FirstLength;
        if (found_.Linked) add(PartKind::Link, StemShare::First, at++, 1, {});
        add(PartKind::Root, StemShare::Second, at, stemEnd - at, found_.Second->Translation);
    }
    // The suffixes in word order: the innermost (the last removed) first. A
    // suffix is an ending when it and every suffix after it are endings.
    at = stemEnd;
    const std::size_t firstSuffix = reading.Parts.size();
    for (auto entry = removed_.rbegin(); entry != removed_.rend(); ++entry) {
        if ((*entry)->Kind != dict::SuffixKind) continue;
        add(PartKind::Suffix, StemShare::Outside, at, (*entry)->Affix.Size(), GlossOf(**entry));
        at += (*entry)->Affix.Size();
    }
    for (std::size_t i = reading.Parts.size(); i > firstSuffix; --i) {
        Morpheme& part = reading.Parts[i - 1];
        if (!IsEndingText(reading.TextOf(part))) break;
        part.Kind = PartKind::Ending;
    }
    return reading;
}

void RulesSearch::WriteWordLine(std::string_view word, bool exactOnly) {
    if (!tracing_ || trace_ == nullptr) return;
    util::Text line = traceIndent_;
    if (!exactOnly) line += '~';
    line += PrefixChain().View();
    line += word;
    line += SuffixChain().View();
    WriteTraceLine(line);
}

// The stack's prefixes, the root or compound found, the stack's suffixes:
// the reading the search is about to return, in its bracketed form.
void RulesSearch::WriteRootLine() {
    if (!tracing_ || trace_ == nullptr) return;
    Reading reading;
    reading.Parts.push_back({PartKind::Root, StemShare::First, 0, 0, found_.First->Translation});
    if (found_.Second != nullptr) reading.Parts.push_back({PartKind::Root, StemShare::Second, 0, 0, found_.Second->Translation});
    util::Text line = traceIndent_;
    line += PrefixChain().View();
    line += '[';
    line += FormOf(reading).Stem.View();
    line += ']';
    line += SuffixChain().View();
    WriteTraceLine(line);
}

// Past the bound of the word or of the run, the cut line takes the place of
// the next line and the rest of the word is not traced.
void RulesSearch::WriteTraceLine(const util::Text& line) {
    traceBytes_ += static_cast<std::int64_t>(line.Size()) + 2;
    if (++traceLines_ <= traceLineLimit_ && traceBytes_ <= traceRoom_) {
        trace_->WriteLine(line);
        return;
    }
    WriteCutLine(traceIndent_);
    tracing_ = false;
    if (cutWords_.size() < CutWordCapacity) cutWords_.emplace(word_);
}

void RulesSearch::WriteCutLine(std::string_view before) {
    static constexpr auto kTraceCut = util::Cp866("*** ТРАССА СЛОВА УРЕЗАНА ***");
    std::string cut(before);  // a word of 255 bytes and the cut text
    if (!cut.empty() && cut.back() != ' ') cut += ' ';
    cut += kTraceCut.View();
    trace_->WriteLine(cut);
}



}  // namespace morvelin::analysis
