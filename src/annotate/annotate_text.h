// SPDX-License-Identifier: GPL-3.0-or-later
// The annotation loop: reads the input line by line, cuts each line into
// separator runs and words, shows every word and hands both to the view the
// settings choose (the listing unless another is asked for); shows the
// progress indicator and, at the end, the statistics line.
#pragma once

#include "annotate/run_context.h"

namespace morvelin::annotate {

// Annotates the input named in the settings into the output named there and
// returns the statistics (also kept in the context, with the input's line
// end).
RunStatistics AnnotateText(RunContext& run);

}  // namespace morvelin::annotate
