// SPDX-License-Identifier: GPL-3.0-or-later
// TSV and JSON Lines records of the word occurrences.
#include "annotate/record_views.h"

#include <vector>

#include "annotate/escaping.h"
#include "annotate/listing_form.h"

namespace morvelin::annotate {

namespace {

// The line number's digits after the record's opening bytes.
void SetHead(std::string& head, std::string_view opening, std::int64_t number) {
    // The longest 64-bit value has 19 digits, so the number fits in the buffer.
    char digits[24];
    char* end = digits + sizeof digits;
    char* at = end;
    // The digits come out last first, so they are stored backwards from the end of the buffer: 407
    // stores 7, then 0, then 4, and at ends on the 4. Testing after the step gives 0 its one
    // digit. The number must not be negative, since the remainder is added to '0' as it is.
    do *--at = static_cast<char>('0' + number % 10);
    while ((number /= 10) > 0);
    head.assign(opening);
    head.append(at, static_cast<std::size_t>(end - at));
}

// The morphemes, each as [kind, text, gloss] in the order of the TSV
// fields, with the share of the stem as a fourth item only in a compound,
// whose affixes may group with either root.
void AppendMorphemesJson(std::string& out, const analysis::Reading& reading) {
    const bool compound = reading.Roots() == 2;
    out += '[';
    bool first = true;
    for (const analysis::Morpheme& part : reading.Parts) {
        if (!first) out += ',';
        first = false;
        out += '[';
        AppendJsonString(out, KindName(part.Kind));
        out += ',';
        AppendJsonString(out, reading.TextOf(part));
        out += ',';
        AppendJsonString(out, part.Gloss);
        if (compound) {
            out += ',';
            AppendJsonString(out, ShareName(part.Share));
        }
        out += ']';
    }
    out += ']';
}

}  // namespace

// A value outside the listed kinds falls through the switch and is named a root.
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

TsvView::TsvView(platform::TextFile& output) : output_(output) {
    // Written on construction, so the header precedes every record and stands even when no word
    // follows. The last name covers all the morpheme fields, whose number varies from row to row.
    output_.WriteLine("line\tword\tform\tlisting\tmorphemes");
}

void TsvView::Word(std::int64_t line, std::string_view written, const ShownWord& shown) {
    std::string& record = shown.ViewRecord;
    // An empty record means none has been made yet; a filled one is written as it stands. The
    // shown word must therefore not carry a record made by another kind of view.
    if (record.empty()) {
        record.reserve(256);
        // The head holds the bare line number, so the record itself brings the tab that ends that
        // field.
        record = '\t';
        AppendTsvField(record, written);
        record += '\t';
        AppendTsvField(record, shown.Form);
        record += '\t';
        AppendTsvField(record, shown.Analysis);
        for (const analysis::Morpheme& part : shown.Reading.Parts) {
            record += '\t';
            record += KindName(part.Kind);
            record += ':';
            AppendTsvField(record, shown.Reading.TextOf(part));
            record += ':';
            AppendTsvField(record, part.Gloss);
        }
        record += '\n';
    }
    // headLine_ starts at -1, which no real line number equals, so the first word builds the head.
    if (line != headLine_) {
        SetHead(head_, {}, line);
        headLine_ = line;
    }
    output_.Write(head_);
    output_.Write(record);
}

JsonView::JsonView(platform::TextFile& output, analysis::AlternativeReadings* alternatives)
    : output_(output), alternatives_(alternatives) {}

// The record after its line number, with its line end; "others" only when
// the grammar allowed other readings.
std::string JsonView::RecordOf(std::string_view written, const ShownWord& shown) {
    std::string record;
    record.reserve(384);
    // Continues the object that the head leaves open after the number, hence the leading comma:
    // {"line":12 is followed by ,"word": and the rest.
    record = ",\"word\":";
    AppendJsonString(record, written);
    record += ",\"form\":";
    AppendJsonString(record, shown.Form);
    record += ",\"listing\":";
    AppendJsonString(record, shown.Analysis);
    record += ",\"morphemes\":";
    AppendMorphemesJson(record, shown.Reading);
    // A null source of alternatives, or a word without a reading, leaves the "others" key out
    // altogether.
    if (alternatives_ != nullptr && !shown.Reading.Empty()) {
        const std::vector<analysis::Reading> others =
            alternatives_->OtherReadings(util::Text(shown.Form), OtherReadings);
        if (!others.empty()) {
            record += ",\"others\":[";
            bool first = true;
            for (const analysis::Reading& other : others) {
                if (!first) record += ',';
                first = false;
                record += "{\"listing\":";
                // The mark is empty here, so another reading that shows no stem is listed as the
                // plain written word.
                AppendJsonString(record, ListingFormOf(other, written, {}).Text);
                record += ",\"morphemes\":";
                AppendMorphemesJson(record, other);
                record += '}';
            }
            record += ']';
        }
    }
    // Closes the brace opened in the head.
    record += "}\n";
    return record;
}

void JsonView::Word(std::int64_t line, std::string_view written, const ShownWord& shown) {
    // The search for other readings runs inside RecordOf, so it too is skipped while the record is
    // kept.
    if (shown.ViewRecord.empty()) shown.ViewRecord = RecordOf(written, shown);
    if (line != headLine_) {
        SetHead(head_, "{\"line\":", line);
        headLine_ = line;
    }
    output_.Write(head_);
    output_.Write(shown.ViewRecord);
}

}  // namespace morvelin::annotate
