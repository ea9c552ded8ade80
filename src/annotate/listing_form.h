// SPDX-License-Identifier: GPL-3.0-or-later
// The listing form of a word: its reading as the interlinear listing shows
// it, "a-b-[stem]-c-d" within a line's 255 bytes, or, for a word not
// recognised, the word as written with the unknown mark.
#pragma once

#include <string>
#include <string_view>

#include "analysis/reading.h"
#include "util/short_string.h"

namespace morvelin::annotate {

struct ListingForm {
    std::string Text;
    bool Recognised = false;  // the reading shows a stem (a root has a translation)
};

// The form of the reading; a reading whose stem shows nothing (a single root
// without a translation) is shown as an unknown word. An unknown word is
// shown whole with its mark, however long the two are together; when they
// fit a line they are kept within it.
ListingForm ListingFormOf(const analysis::Reading& reading, std::string_view written, const util::MarkText& mark);

}  // namespace morvelin::annotate
