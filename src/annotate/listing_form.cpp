// SPDX-License-Identifier: GPL-3.0-or-later
// The listing form from a reading: the bracketed form of the analysis layer
// within a line's capacity, or the word with its mark.
#include "annotate/listing_form.h"

namespace morvelin::annotate {

ListingForm ListingFormOf(const analysis::Reading& reading, std::string_view written, const util::MarkText& mark) {
    ListingForm form;
    if (!reading.Empty()) {
        const analysis::ReadingForm pieces = analysis::FormOf(reading);
        form.Recognised = !pieces.Stem.Empty();
        if (form.Recognised) {
            form.Text = std::string(analysis::BracketedForm(pieces).View());  // made at its size, not grown
            return form;
        }
    }
    if (written.size() + mark.Size() <= util::Text::Capacity) {
        util::Text text;
        text.Append(written).Append(mark);
        form.Text = std::string(text.View());
    } else {
        form.Text.append(written).append(mark.View());
    }
    return form;
}

}  // namespace morvelin::annotate
