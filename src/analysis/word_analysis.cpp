// Affix stripping: the word is tried as a root; otherwise one affix at a time
// is removed (suffixes before prefixes, in table order) and the remainder is
// tried again, depth first. The first analysis found wins; the exact pass
// runs before the pass that also accepts compounds.
#include "analysis/word_analysis.h"

#include <utility>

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

// A failed-state set that grew large for one long word is dropped rather
// than cleared, so that the next words do not pay for its buckets.
constexpr std::size_t KeptFailedBuckets = 1024;

}  // namespace

std::optional<std::string_view> TryStripAffix(std::string_view word, const dict::AffixEntry& entry,
                                              std::int16_t prefixLimit, std::int16_t suffixLimit, bool noSuffixYet) {
    const std::string_view affix = entry.Affix.View();
    if (affix.empty()) return std::nullopt;  // it would match every word without shortening it
    if (entry.Kind == dict::SuffixKind) {
        if (!word.ends_with(affix) || entry.Level < suffixLimit || !MarkAllows(entry.Mark, noSuffixYet))
            return std::nullopt;
        return word.substr(0, word.size() - affix.size());
    }
    if (!word.starts_with(affix) || entry.Level < prefixLimit) return std::nullopt;
    return word.substr(affix.size());
}

WordAnalyser::WordAnalyser(const RootLookup& lookup, const dict::AffixTable& affixes, platform::TextFile* trace)
    : lookup_(lookup), affixes_(affixes), trace_(trace) {}

// Without a trace the result depends only on the word and the two limits (the
// tables are read-only): a repeated word (with both limits 0, as the
// annotation asks) is answered from the bounded cache. With a trace every word
// is searched and written out again.
AnalysisResult WordAnalyser::AnalyseWord(const util::Text& word, std::int16_t PrefixLimit, std::int16_t SuffixLimit) {
    const bool cached = trace_ == nullptr && PrefixLimit == 0 && SuffixLimit == 0;
    if (WordCache::Entry hit; cached && cache_.Find(word, hit))
        return {util::Text(hit.Root), util::Text(hit.PrefixChain), util::Text(hit.SuffixChain)};

    AnalysisResult result;
    traceIndent_.Clear();
    ForgetFailedStates();
    result.Root = StripAffixes(word, result.PrefixChain, result.SuffixChain, PrefixLimit, SuffixLimit, true);
    if (result.Root.Empty())
        result.Root = StripAffixes(word, result.PrefixChain, result.SuffixChain, PrefixLimit, SuffixLimit, false);

    if (cached) cache_.Add(word, {result.Root, result.PrefixChain, result.SuffixChain});
    return result;
}

// The word itself is tried first (as a root usable alone while nothing has
// been removed); then StripFurther removes one more affix.
util::Text WordAnalyser::StripAffixes(std::string_view word, util::Text& prefixChain, util::Text& suffixChain,
                                      std::int16_t prefixLimit, std::int16_t suffixLimit, bool exactOnly) {
    if (trace_ != nullptr) {
        WriteWordLine(word, prefixChain, suffixChain, exactOnly);
        traceIndent_ = " ";
    }
    const bool untouched = prefixChain.Empty() && suffixChain.Empty();
    util::Text root = LookupStem(word, untouched ? dict::RootAlone : dict::RootWithAffixes, exactOnly);
    if (!root.Empty()) {
        if (trace_ != nullptr) WriteRootLine(root, prefixChain, suffixChain);
        return root;
    }
    return StripFurther(word, prefixChain, suffixChain, prefixLimit, suffixLimit, exactOnly);
}

// The word is no root: every affix that may be removed is removed in turn and
// the remainder looked up, then searched further. The chains change only on
// success. Without a trace a state that failed before is not searched again,
// and a remainder whose lookup was just made goes straight to StripFurther
// (its own lookup would be the same one, with RootWithAffixes).
util::Text WordAnalyser::StripFurther(std::string_view word, util::Text& prefixChain, util::Text& suffixChain,
                                      std::int16_t prefixLimit, std::int16_t suffixLimit, bool exactOnly) {
    const bool remember = trace_ == nullptr;
    const bool noSuffixYet = suffixChain.Empty();
    const bool untouched = noSuffixYet && prefixChain.Empty();
    const SearchState state = StateOf(word, prefixLimit, suffixLimit, noSuffixYet, untouched, exactOnly);
    if (remember && failed_.contains(state)) return {};

    for (int position = 1; position <= affixes_.Count(); ++position) {
        const dict::AffixEntry& entry = affixes_.At(position);
        const std::optional<std::string_view> rest =
            TryStripAffix(word, entry, prefixLimit, suffixLimit, noSuffixYet);
        if (!rest || rest->empty()) continue;

        const bool suffix = entry.Kind == dict::SuffixKind;
        const std::int16_t deeperPrefixLimit = suffix ? prefixLimit : entry.Level;
        const std::int16_t deeperSuffixLimit = suffix ? entry.Level : suffixLimit;
        if (remember && failed_.contains(StateOf(*rest, deeperPrefixLimit, deeperSuffixLimit,
                                                 noSuffixYet && !suffix, false, exactOnly)))
            continue;

        util::Text trialPrefixChain = prefixChain;
        util::Text trialSuffixChain = suffixChain;
        if (suffix) {
            trialSuffixChain = "-";
            trialSuffixChain += entry.Affix.View();
            trialSuffixChain += suffixChain.View();
        } else {
            trialPrefixChain += entry.Affix.View();
            trialPrefixChain += '-';
        }

        util::Text root = LookupStem(*rest, dict::RootWithAffixes, exactOnly);
        if (!root.Empty()) {
            prefixChain = trialPrefixChain;
            suffixChain = trialSuffixChain;
            if (trace_ != nullptr) {
                WriteWordLine(*rest, prefixChain, suffixChain, exactOnly);
                WriteRootLine(root, prefixChain, suffixChain);
            }
            return root;
        }
        root = remember ? StripFurther(*rest, trialPrefixChain, trialSuffixChain, deeperPrefixLimit,
                                       deeperSuffixLimit, exactOnly)
                        : StripAffixes(*rest, trialPrefixChain, trialSuffixChain, deeperPrefixLimit,
                                       deeperSuffixLimit, exactOnly);
        if (!root.Empty()) {
            prefixChain = trialPrefixChain;
            suffixChain = trialSuffixChain;
            return root;
        }
    }
    if (remember) failed_.insert(state);
    return {};
}

util::Text WordAnalyser::LookupStem(std::string_view stem, std::uint8_t usage, bool exactOnly) const {
    return exactOnly ? lookup_.LookupRoot(stem, usage) : lookup_.LookupRootOrCompound(stem, usage);
}

// Stems are keyed by their text: the same text met at another place of the
// word fares the same. With compounds switched off both passes look up
// alike and share their states.
WordAnalyser::SearchState WordAnalyser::StateOf(std::string_view stem, std::int16_t prefixLimit,
                                                std::int16_t suffixLimit, bool noSuffixYet, bool untouched,
                                                bool exactOnly) const {
    const bool exactLookups = exactOnly || lookup_.NoCompounds();
    return {stem, static_cast<std::uint64_t>(static_cast<std::uint16_t>(prefixLimit)) |
                      (static_cast<std::uint64_t>(static_cast<std::uint16_t>(suffixLimit)) << 16) |
                      (static_cast<std::uint64_t>(noSuffixYet) << 32) | (static_cast<std::uint64_t>(untouched) << 33) |
                      (static_cast<std::uint64_t>(exactLookups) << 34)};
}

void WordAnalyser::WriteWordLine(std::string_view word, const util::Text& prefixChain, const util::Text& suffixChain,
                                 bool exactOnly) {
    util::Text line = traceIndent_;
    if (!exactOnly) line += '~';
    line += prefixChain.View();
    line += word;
    line += suffixChain.View();
    trace_->WriteLine(line);
}

void WordAnalyser::WriteRootLine(const util::Text& root, const util::Text& prefixChain, const util::Text& suffixChain) {
    util::Text line = traceIndent_;
    line += prefixChain.View();
    line += '[';
    line += root.View();
    line += ']';
    line += suffixChain.View();
    trace_->WriteLine(line);
}

void WordAnalyser::ForgetFailedStates() {
    if (failed_.bucket_count() > KeptFailedBuckets) failed_ = {};
    else failed_.clear();
}

}  // namespace morvelin::analysis
