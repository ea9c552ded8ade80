// SPDX-License-Identifier: GPL-3.0-or-later
// The interlinear listing as a view: the words and their analyses go into
// the line pair, which wraps and writes them. A word and its analysis,
// padded to their common width, are made once per shown word and kept with
// it (the view's record), so that a word met again is two block copies.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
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
        if (shown.PaddedPair.Empty() && shown.ViewRecord.empty()) KeepPaddedPair(written, shown, width, wordBytes);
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
    // Keeps the word and its analysis, each padded to the width, with the
    // shown word: in its short string when they fit (a listed word is never
    // empty, so an empty one means none kept yet), else in its view record.
    static void KeepPaddedPair(std::string_view written, const ShownWord& shown, std::int64_t width,
                               std::size_t wordBytes) {
        const std::size_t analysisBytes =
            shown.Analysis.size() + static_cast<std::size_t>(width - shown.AnalysisWidth);
        const std::size_t wordBlanks = wordBytes - written.size();
        const std::size_t analysisBlanks = analysisBytes - shown.Analysis.size();
        constexpr std::size_t kept = decltype(shown.PaddedPair)::ByteCapacity;
        if (wordBytes + analysisBytes <= kept) {
            std::array<char, kept> padded;
            std::memcpy(padded.data(), written.data(), written.size());
            std::memset(padded.data() + written.size(), ' ', wordBlanks);
            std::memcpy(padded.data() + wordBytes, shown.Analysis.data(), shown.Analysis.size());
            std::memset(padded.data() + wordBytes + shown.Analysis.size(), ' ', analysisBlanks);
            shown.PaddedPair.Assign(std::string_view(padded.data(), wordBytes + analysisBytes));
            return;
        }
        std::string& padded = shown.ViewRecord;
        padded.reserve(wordBytes + analysisBytes);
        padded.append(written).append(wordBlanks, ' ').append(shown.Analysis).append(analysisBlanks, ' ');
    }

    const AnnotateSettings& settings_;
    LinePair pair_;
};

}  // namespace morvelin::annotate
