// SPDX-License-Identifier: GPL-3.0-or-later
// The interlinear listing as a view: the words and their analyses go into
// the line pair, which wraps and writes them.
#pragma once

#include "annotate/line_pair.h"
#include "annotate/view.h"

namespace morvelin::annotate {

class ListingView : public View {
public:
    ListingView(const AnnotateSettings& settings, platform::TextFile& listing)
        : settings_(settings), pair_(settings, listing) {}

    void Separators(std::int64_t, std::string_view text, std::int64_t width) override {
        pair_.AppendToLinePair(text, text, width);
    }
    void Word(std::int64_t, std::string_view written, const ShownWord& shown) override {
        pair_.AppendWord(written, shown.WordWidth, shown.Analysis, shown.AnalysisWidth);
    }
    // Unwrapped pairs would hold the whole line: they end with the piece.
    void EndPiece(bool lineEnded) override {
        if (lineEnded || settings_.NoLineSplitting || settings_.NoAlignment) pair_.FlushLinePair();
    }
    void Finish(const RunStatistics&) override {}

private:
    const AnnotateSettings& settings_;
    LinePair pair_;
};

}  // namespace morvelin::annotate
