// SPDX-License-Identifier: GPL-3.0-or-later
// The listing form from a reading: the bracketed form of the analysis layer
// within a line's capacity, or the word with its mark.
#include "annotate/listing_form.h"

#include <algorithm>

namespace morvelin::annotate {

ListingForm ListingFormOf(const analysis::Reading& reading, std::string_view written, const util::MarkText& mark) {
    ListingForm form;
    if (!reading.Empty()) {
        const analysis::ReadingForm pieces = analysis::FormOf(reading);
        form.Recognised = !pieces.Stem.Empty();
        if (form.Recognised) {
            const std::size_t size = pieces.Prefixes.Size() + pieces.Stem.Size() + pieces.Suffixes.Size() + 2;
            if (size > util::Text::Capacity) {
                form.Text = std::string(analysis::BracketedForm(pieces).View());  // cut to a line
                return form;
            }
            // Within a line nothing is cut: the pieces go straight into the text, made at its size.
            form.Text.assign(size, '[');
            char* out = std::copy_n(pieces.Prefixes.View().data(), pieces.Prefixes.Size(), form.Text.data()) + 1;
            out = std::copy_n(pieces.Stem.View().data(), pieces.Stem.Size(), out);
            *out++ = ']';
            std::copy_n(pieces.Suffixes.View().data(), pieces.Suffixes.Size(), out);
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
