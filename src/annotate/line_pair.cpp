// SPDX-License-Identifier: GPL-3.0-or-later
// The interlinear line pair: pieces are appended to the source and analysis
// lines until the next source piece would reach the wrap column (80 unless
// --width says otherwise); a finished pair goes to the listing as up to
// three lines. An empty pair is never wrapped: a piece wider than the line
// stands at the start of a pair of its own.
#include "annotate/line_pair.h"

#include <algorithm>
#include <cstring>

namespace morvelin::annotate {

void PairLine::Grow(std::size_t more) {
    const std::size_t capacity = std::max(2 * capacity_, size_ + more);
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
}

void LinePair::AppendToLinePair(std::string_view source, std::string_view analysis) {
    AppendToLinePair(source, analysis, static_cast<std::int64_t>(source.size()));
}

void LinePair::AppendWord(std::string_view word, std::int64_t wordWidth, std::string_view analysis,
                          std::int64_t analysisWidth) {
    if (settings_.NoAlignment) {
        AppendToLinePair(word, analysis, wordWidth);
        return;
    }
    const std::int64_t width = std::max(wordWidth, analysisWidth);
    const bool mayWrap = !settings_.NoLineSplitting;
    if (mayWrap && !Empty() && width + width_ >= settings_.WrapColumn) FlushLinePair();
    source_.Append(word);
    source_.AppendBlanks(static_cast<std::size_t>(width - wordWidth));
    analysis_.Append(analysis);
    analysis_.AppendBlanks(static_cast<std::size_t>(width - analysisWidth));
    width_ += width;
}

void LinePair::FlushLinePair() {
    if (!settings_.NoSourceLines) listing_.WriteLine(source_.View());
    listing_.WriteLine(analysis_.View());
    if (settings_.BlankLines) listing_.WriteLine({});
    source_.Clear();
    analysis_.Clear();
    width_ = 0;
}

std::string PadToWidth(std::string_view text, std::int64_t width, std::int64_t textWidth) {
    std::string padded(text);
    if (width > textWidth) padded.append(static_cast<std::size_t>(width - textWidth), ' ');
    return padded;
}

}  // namespace morvelin::annotate
