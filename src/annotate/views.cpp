// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the view.
#include "annotate/views.h"

#include "annotate/listing_view.h"

namespace morvelin::annotate {

bool UsesInputLineEnd(OutputFormat format) { return format == OutputFormat::Listing; }

std::unique_ptr<View> MakeView(RunContext& run, platform::TextFile& output) {
    switch (run.settings.Format) {
        case OutputFormat::Listing: break;
        default: break;
    }
    return std::make_unique<ListingView>(run.settings, output);
}

}  // namespace morvelin::annotate
