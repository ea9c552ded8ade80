// SPDX-License-Identifier: GPL-3.0-or-later
// From a word as written to what the annotation shows of it.
#include "annotate/shown_word.h"

#include "analysis/substitutions.h"
#include "annotate/listing_form.h"
#include "annotate/tokenizer.h"
#include "util/ascii_case.h"
#include "util/letters.h"
#include "util/utf8.h"

namespace morvelin::annotate {

namespace {

// The word as it is analysed: lower-cased and brought to the x-spelling.
// `utf8`: the word holds letters beyond ASCII (an ASCII word of a UTF-8
// line is spelled as in any other line). The substitutions are traced into
// `trace` when it is given.
util::Text AnalysedForm(RunContext& run, std::string_view word, bool utf8, analysis::TraceSink* trace) {
    const bool smart = run.settings.SmartSubstitution;
    // Lower-cased again after the substitutions (a word no rule touched is already).
    if (!utf8) {
        util::Text form = util::LowerString(word);
        if (analysis::ApplySubstitutions(form, run.substitutions, smart, trace)) form = util::LowerString(form);
        return form;
    }
    util::Text form = util::LowerLetters(word);
    if (analysis::ApplyUtf8Substitutions(form, run.substitutions, smart, trace)) form = util::LowerLetters(form);
    return form;
}

}  // namespace

ShownWord ShowWord(RunContext& run, std::string_view word, bool utf8) {
    ShownWord shown;
    shown.WordWidth = PieceWidth(word, utf8);
    const bool beyondAscii = shown.WordWidth < static_cast<std::int64_t>(word.size());
    const bool analysable = word.size() <= util::Text::Capacity;
    const std::string_view analysed = analysable ? word : word.substr(0, util::Text::FittingLength(word));
    // A word that is not analysed has no trace, its spelling neither.
    const util::Text form = AnalysedForm(run, analysed, beyondAscii, analysable ? run.trace : nullptr);
    if (analysable) shown.Reading = run.analyser.Analyse(form);
    ListingForm listing = ListingFormOf(shown.Reading, word, run.settings.UnknownMark);
    shown.Recognised = listing.Recognised;
    if (!shown.Recognised) shown.Reading = {};
    shown.Analysis = std::move(listing.Text);
    shown.Form = form.View();
    shown.AnalysisWidth = static_cast<std::int64_t>(util::TextWidth(shown.Analysis));
    return shown;
}

bool BeginsCapitalised(std::string_view word) {
    if (word.empty()) return false;
    if (word[0] >= 'A' && word[0] <= 'Z') return true;
    // In UTF-8: C4 88 (Cx), C4 9C (Gx), C4 A4 (Hx), C4 B4 (Jx), C5 9C (Sx), C5 AC (Ux).
    if (word.size() < 2) return false;
    const auto lead = static_cast<unsigned char>(word[0]);
    const auto next = static_cast<unsigned char>(word[1]);
    return (lead == 0xC4 && (next == 0x88 || next == 0x9C || next == 0xA4 || next == 0xB4)) ||
           (lead == 0xC5 && (next == 0x9C || next == 0xAC));
}

ShownWord AsUnknown(const ShownWord& shown, std::string_view word, const util::MarkText& mark) {
    ShownWord unknown = shown;
    unknown.Reading = {};
    unknown.ViewRecord.clear();  // the view's record of the reading, not of the unknown word
    unknown.PaddedPair.Clear();
    ListingForm listing = ListingFormOf(unknown.Reading, word, mark);
    unknown.Recognised = false;
    unknown.Analysis = std::move(listing.Text);
    unknown.AnalysisWidth = static_cast<std::int64_t>(util::TextWidth(unknown.Analysis));
    return unknown;
}

}  // namespace morvelin::annotate
