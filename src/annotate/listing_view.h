// SPDX-License-Identifier: GPL-3.0-or-later
// The interlinear listing as a view: the words and their analyses go into
// the line pair, which wraps and writes them. A word and its analysis,
// padded to their common width, are made once per shown word and kept with
// it (the view's record), so that a word met again is two block copies.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "annotate/line_pair.h"
#include "annotate/shown_word.h"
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
        if (settings_.NoAlignment) {
            pair_.AppendWord(written, shown.WordWidth, shown.Analysis, shown.AnalysisWidth);
            return;
        }
        const std::int64_t width = std::max(shown.WordWidth, shown.AnalysisWidth);
        const std::size_t wordBytes = written.size() + static_cast<std::size_t>(width - shown.WordWidth);
        if (shown.PaddedPair.Empty() && shown.ViewRecord.empty()) {  // a listed word is never empty
            std::string padded = PadToWidth(written, width, shown.WordWidth);
            padded += PadToWidth(shown.Analysis, width, shown.AnalysisWidth);
            if (padded.size() <= shown.PaddedPair.ByteCapacity) shown.PaddedPair = padded;
            else shown.ViewRecord = std::move(padded);
        }
        const std::string_view padded =
            shown.PaddedPair.Empty() ? std::string_view(shown.ViewRecord) : shown.PaddedPair.View();
        pair_.AppendPadded(padded.substr(0, wordBytes), padded.substr(wordBytes), width);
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
