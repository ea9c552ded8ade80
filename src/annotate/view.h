// SPDX-License-Identifier: GPL-3.0-or-later
// View: one way of writing the annotated text. The annotation loop hands
// every view the same stream of events: the separators and the words of each
// line (or piece of a long line) in order, the end of each piece and line,
// and at the end the run's statistics. The listing is one view; the others
// are for programs and for learners (views.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "annotate/run_context.h"
#include "annotate/shown_word.h"

namespace morvelin::annotate {

class View {
public:
    virtual ~View() = default;

    // A run of separators of the line `line` (counted from 1), as written.
    virtual void Separators(std::int64_t line, std::string_view text, std::int64_t width) = 0;
    // A word as written and what the annotation shows of it.
    virtual void Word(std::int64_t line, std::string_view written, const ShownWord& shown) = 0;
    // The end of a piece of a long line that goes on (lineEnded false), or of the line.
    virtual void EndPiece(bool lineEnded) = 0;
    // After the last line.
    virtual void Finish(const RunStatistics& statistics) = 0;
};

}  // namespace morvelin::annotate
