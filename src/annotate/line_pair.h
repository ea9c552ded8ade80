// SPDX-License-Identifier: GPL-3.0-or-later
// The interlinear line pair: a source line and the analysis line under it,
// built piece by piece, wrapped before the wrap column (80 by default) and written to the listing.
// Widths are what the caller measured (characters of UTF-8 text, bytes of
// any other); the lines themselves are not capped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "annotate/annotate_settings.h"
#include "platform/text_file.h"

namespace morvelin::annotate {

// One line of the pair as it grows: bytes appended at its end, with no more
// bookkeeping than the room left (the pieces are a few bytes each, and every
// byte of the listing passes here).
class PairLine {
public:
    PairLine() : bytes_(std::make_unique_for_overwrite<char[]>(kFirstCapacity)), capacity_(kFirstCapacity) {}

    void Append(std::string_view text) {
        if (text.size() > capacity_ - size_) Grow(text.size());
        if (text.size() == 1) bytes_[size_] = text[0];  // a blank between two words, mostly
        else std::memcpy(bytes_.get() + size_, text.data(), text.size());
        size_ += text.size();
    }
    void AppendBlanks(std::size_t count) {
        if (count > capacity_ - size_) Grow(count);
        std::memset(bytes_.get() + size_, ' ', count);
        size_ += count;
    }
    std::string_view View() const { return {bytes_.get(), size_}; }
    bool Empty() const { return size_ == 0; }
    void Clear() { size_ = 0; }

private:
    static constexpr std::size_t kFirstCapacity = 512;
    // Makes room for that many more bytes, keeping those held.
    void Grow(std::size_t more);

    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_;
    std::size_t size_ = 0;
};

class LinePair {
public:
    LinePair(const AnnotateSettings& settings, platform::TextFile& listing) : settings_(settings), listing_(listing) {}

    // Appends a source piece and an analysis piece, writing the pair out
    // first when the source piece would reach the wrap column (a pair that
    // holds nothing yet is not written). The piece's width
    // is its length in bytes, or the width given.
    void AppendToLinePair(std::string_view source, std::string_view analysis);
    void AppendToLinePair(std::string_view source, std::string_view analysis, std::int64_t sourceWidth) {
        const bool mayWrap = !settings_.NoLineSplitting && !settings_.NoAlignment;
        if (mayWrap && !Empty() && sourceWidth + width_ >= settings_.WrapColumn) FlushLinePair();
        source_.Append(source);
        analysis_.Append(analysis);
        width_ += sourceWidth;
    }
    // Appends a word and its analysis: padded to their common width when the
    // words are aligned, as they are with /a.
    void AppendWord(std::string_view word, std::int64_t wordWidth, std::string_view analysis,
                    std::int64_t analysisWidth);
    // Appends a word and its analysis already padded to the width they share
    // (AppendWord's result, made once), wrapping as AppendWord does.
    void AppendPadded(std::string_view word, std::string_view analysis, std::int64_t width) {
        const bool mayWrap = !settings_.NoLineSplitting;
        if (mayWrap && !Empty() && width + width_ >= settings_.WrapColumn) FlushLinePair();
        source_.Append(word);
        analysis_.Append(analysis);
        width_ += width;
    }
    // Writes the source line (unless /1), the analysis line and, with blank
    // lines on, an empty line; then empties the pair.
    void FlushLinePair();

private:
    // Nothing appended since the last flush.
    bool Empty() const { return source_.Empty() && analysis_.Empty(); }

    const AnnotateSettings& settings_;
    platform::TextFile& listing_;
    PairLine source_;
    PairLine analysis_;
    std::int64_t width_ = 0;  // the source pieces since the last flush
};

// The text with blanks appended up to the width; the text is textWidth wide.
std::string PadToWidth(std::string_view text, std::int64_t width, std::int64_t textWidth);
// The same for a text as wide as it has bytes.
inline std::string PadToWidth(std::string_view text, std::int64_t width) {
    return PadToWidth(text, width, static_cast<std::int64_t>(text.size()));
}

}  // namespace morvelin::annotate
