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

}  // namespace morvelin::annotate
