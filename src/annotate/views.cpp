// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the view.
#include "annotate/views.h"

#include "annotate/html_view.h"
#include "annotate/listing_view.h"
#include "annotate/record_views.h"
#include "annotate/vocabulary_view.h"

namespace morvelin::annotate {

bool UsesInputLineEnd(OutputFormat format) { return format == OutputFormat::Listing; }

// The caller owns the view, but VocabularyView for one keeps only a reference to the output, so
// the output must outlive the view.
std::unique_ptr<View> MakeView(RunContext& run, platform::TextFile& output) {
    switch (run.settings.Format) {
        // Leaves the switch for the return below it, which also serves a value that matches no
        // case, so the result is never null.
        case OutputFormat::Listing: break;
        case OutputFormat::Tsv: return std::make_unique<TsvView>(output);
        // The alternatives are null in the rules' search; only the grammar mode sets them.
        case OutputFormat::Json: return std::make_unique<JsonView>(output, run.alternatives);
        case OutputFormat::Html:
            return std::make_unique<HtmlView>(output, run.pageLanguage, run.settings.InputName.View());
        case OutputFormat::Vocabulary: return std::make_unique<VocabularyView>(output);
        case OutputFormat::Unknown: return std::make_unique<UnknownWordsView>(output);
    }
    return std::make_unique<ListingView>(run.settings, output);
}

}  // namespace morvelin::annotate
