// SPDX-License-Identifier: GPL-3.0-or-later
// TSV and JSON Lines records of the word occurrences.
#include "annotate/record_views.h"

#include <vector>

#include "annotate/escaping.h"
#include "annotate/listing_form.h"

namespace morvelin::annotate {

namespace {

// The kept records of distinct words: as many words as the shown words, and
// their bytes bounded.
constexpr std::size_t RecordWords = 65536;
constexpr std::size_t RecordBytes = 8 << 20;

void AppendMorphemesJson(std::string& out, const analysis::Reading& reading) {
    out += '[';
    bool first = true;
    for (const analysis::Morpheme& part : reading.Parts) {
        if (!first) out += ',';
        first = false;
        out += "{\"kind\":";
        AppendJsonString(out, KindName(part.Kind));
        out += ",\"text\":";
        AppendJsonString(out, reading.TextOf(part));
        out += ",\"gloss\":";
        AppendJsonString(out, part.Gloss);
        out += ",\"share\":";
        AppendJsonString(out, ShareName(part.Share));
        out += '}';
    }
    out += ']';
}

}  // namespace

std::string_view KindName(analysis::PartKind kind) {
    switch (kind) {
        case analysis::PartKind::Prefix: return "prefix";
        case analysis::PartKind::Root: return "root";
        case analysis::PartKind::Link: return "link";
        case analysis::PartKind::Suffix: return "suffix";
        case analysis::PartKind::Ending: return "ending";
    }
    return "root";
}

std::string_view ShareName(analysis::StemShare share) {
    switch (share) {
        case analysis::StemShare::Outside: return "outside";
        case analysis::StemShare::First: return "first";
        case analysis::StemShare::Second: return "second";
    }
    return "outside";
}

TsvView::TsvView(platform::TextFile& output) : output_(output), records_(RecordWords, RecordBytes) {
    output_.WriteLine("line\tword\tform\tlisting\tmorphemes");
}

void TsvView::Word(std::int64_t line, std::string_view written, const ShownWord& shown) {
    const std::string* record = records_.Find(written);
    std::string made;
    if (record == nullptr) {
        AppendTsvField(made, written);
        made += '\t';
        AppendTsvField(made, shown.Form);
        made += '\t';
        AppendTsvField(made, shown.Analysis);
        for (const analysis::Morpheme& part : shown.Reading.Parts) {
            made += '\t';
            made += KindName(part.Kind);
            made += ':';
            AppendTsvField(made, shown.Reading.TextOf(part));
            made += ':';
            AppendTsvField(made, part.Gloss);
        }
        record = &made;
    }
    line_ = std::to_string(line);
    line_ += '\t';
    line_ += *record;
    output_.WriteLine(line_);
    if (record == &made) {
        const std::size_t bytes = made.size();
        records_.Add(written, std::move(made), bytes);
    }
}

JsonView::JsonView(platform::TextFile& output, analysis::AlternativeReadings* alternatives)
    : output_(output), alternatives_(alternatives), records_(RecordWords, RecordBytes) {}

std::string JsonView::RecordOf(std::string_view written, const ShownWord& shown) {
    std::string record = ",\"word\":";
    AppendJsonString(record, written);
    record += ",\"form\":";
    AppendJsonString(record, shown.Form);
    record += ",\"listing\":";
    AppendJsonString(record, shown.Analysis);
    record += shown.Recognised ? ",\"known\":true" : ",\"known\":false";
    record += ",\"morphemes\":";
    AppendMorphemesJson(record, shown.Reading);
    if (alternatives_ != nullptr) {
        record += ",\"others\":[";
        if (!shown.Reading.Empty()) {
            const std::vector<analysis::Reading> others =
                alternatives_->OtherReadings(util::Text(shown.Form), OtherReadings);
            bool first = true;
            for (const analysis::Reading& other : others) {
                if (!first) record += ',';
                first = false;
                record += "{\"listing\":";
                AppendJsonString(record, ListingFormOf(other, written, {}).Text);
                record += ",\"morphemes\":";
                AppendMorphemesJson(record, other);
                record += '}';
            }
        }
        record += ']';
    }
    record += '}';
    return record;
}

void JsonView::Word(std::int64_t line, std::string_view written, const ShownWord& shown) {
    const std::string* record = records_.Find(written);
    std::string made;
    if (record == nullptr) {
        made = RecordOf(written, shown);
        record = &made;
    }
    line_ = "{\"line\":";
    line_ += std::to_string(line);
    line_ += *record;
    output_.WriteLine(line_);
    if (record == &made) {
        const std::size_t bytes = made.size();
        records_.Add(written, std::move(made), bytes);
    }
}

}  // namespace morvelin::annotate
