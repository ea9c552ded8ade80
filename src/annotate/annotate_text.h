// SPDX-License-Identifier: GPL-3.0-or-later
// The annotation loop: reads the input line by line, cuts each line into
// separator runs and words, analyses every word and feeds the line pair;
// shows the progress indicator and, at the end, the statistics line.
#pragma once

#include <cstdint>
#include <string_view>

#include "annotate/run_context.h"

namespace morvelin::annotate {

// Letters A-Z, a-z and the three characters ' ^ ~.
constexpr bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '^' || c == '~';
}

// Takes the next separator run and the word after it off the front of the
// line (a view of the line read, shortened in place); both results are views
// into the line, empty when there is nothing. In a line read as UTF-8
// (`utf8`) the Latin letters U+00C0..U+017F belong to words too; every other
// character beyond ASCII, and every byte of 80 hex or more in any other
// line, is a separator.
void SplitNextToken(std::string_view& line, std::string_view& separators, std::string_view& word,
                    bool utf8 = false);

// Annotates the input named in the settings into the listing named there and
// returns the statistics (also kept in the context, with the input's line
// end).
RunStatistics AnnotateText(RunContext& run);

}  // namespace morvelin::annotate
