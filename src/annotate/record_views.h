// SPDX-License-Identifier: GPL-3.0-or-later
// The views for programs: one record per word occurrence, as TSV (a header
// line, then line number, the word as written, the analysed form, the
// listing form and one kind:text:gloss field per morpheme) or as JSON Lines
// (one object with the same fields, the morphemes as an array of [kind,
// text, gloss] and, in a compound, the share of the stem; in the grammar
// mode also the other readings the grammar allowed, best first); and the
// unknown words, one per line as they occur. Everything of a record but its
// line number depends only on the word as written, so it is made once per
// distinct word and kept (bounded, as the shown words are) with its line end,
// LF as in every view: each occurrence costs two writes, its line number
// (remade only when the line changes) and the kept record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "annotate/view.h"
#include "platform/text_file.h"

namespace morvelin::annotate {

// The names of the kinds and shares as the views write them.
std::string_view KindName(analysis::PartKind kind);
std::string_view ShareName(analysis::StemShare share);

class TsvView : public View {
public:
    explicit TsvView(platform::TextFile& output);
    void Separators(std::int64_t, std::string_view, std::int64_t) override {}
    void Word(std::int64_t line, std::string_view written, const ShownWord& shown) override;
    void EndPiece(bool) override {}
    void Finish(const RunStatistics&) override {}

private:
    platform::TextFile& output_;
    // The line number as written, remade only when the line changes.
    std::string head_;
    std::int64_t headLine_ = -1;
};

class JsonView : public View {
public:
    // The other readings come from `alternatives` (none in the rules' search).
    JsonView(platform::TextFile& output, analysis::AlternativeReadings* alternatives);
    void Separators(std::int64_t, std::string_view, std::int64_t) override {}
    void Word(std::int64_t line, std::string_view written, const ShownWord& shown) override;
    void EndPiece(bool) override {}
    void Finish(const RunStatistics&) override {}

    // The other readings shown for a word, at most.
    static constexpr std::size_t OtherReadings = 3;

private:
    std::string RecordOf(std::string_view written, const ShownWord& shown);

    platform::TextFile& output_;
    analysis::AlternativeReadings* alternatives_;
    // The record's opening and line number, remade only when the line changes.
    std::string head_;
    std::int64_t headLine_ = -1;
};

class UnknownWordsView : public View {
public:
    explicit UnknownWordsView(platform::TextFile& output) : output_(output) {}
    void Separators(std::int64_t, std::string_view, std::int64_t) override {}
    void Word(std::int64_t, std::string_view written, const ShownWord& shown) override {
        if (!shown.Recognised) output_.WriteLine(written);
    }
    void EndPiece(bool) override {}
    void Finish(const RunStatistics&) override {}

private:
    platform::TextFile& output_;
};

}  // namespace morvelin::annotate
