// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the roots of a text and listing them by frequency.
#include "annotate/vocabulary_view.h"

#include <algorithm>
#include <cstring>

#include "annotate/escaping.h"

namespace morvelin::annotate {

// A root with two glosses (two entries of one text) is two roots: the key
// is the text and the gloss. The places of a word's roots are kept with the
// shown word, four bytes each, so a word met again is counted without a
// look-up.
void VocabularyView::Word(std::int64_t, std::string_view written, const ShownWord& shown) {
    if (!shown.Recognised) return;
    std::string& places = shown.ViewRecord;
    if (places.empty()) {
        for (const analysis::Morpheme& part : shown.Reading.Parts) {
            if (part.Kind != analysis::PartKind::Root) continue;
            const std::string_view text = shown.Reading.TextOf(part);
            key_.assign(text);
            key_ += '\0';
            key_ += part.Gloss;
            auto place = index_.find(key_);
            if (place == index_.end()) {
                const std::string_view key = texts_.Store(key_);
                roots_.push_back({key, texts_.Store(written), 0});
                place = index_.emplace(key, static_cast<std::uint32_t>(roots_.size() - 1)).first;
            }
            const std::uint32_t index = place->second;
            places.append(reinterpret_cast<const char*>(&index), sizeof index);
        }
    }
    for (std::size_t at = 0; at + sizeof(std::uint32_t) <= places.size(); at += sizeof(std::uint32_t)) {
        std::uint32_t index = 0;
        std::memcpy(&index, places.data() + at, sizeof index);
        ++roots_[index].Count;
    }
}

void VocabularyView::Finish(const RunStatistics&) {
    std::stable_sort(roots_.begin(), roots_.end(), [](const Root& a, const Root& b) { return a.Count > b.Count; });
    output_.WriteLine("root\tgloss\tcount\tfirst");
    std::string line;
    for (const Root& root : roots_) {
        line.clear();
        const std::size_t zero = root.Key.find('\0');
        AppendTsvField(line, root.Key.substr(0, zero));
        line += '\t';
        AppendTsvField(line, root.Key.substr(zero + 1));
        line += '\t';
        line += std::to_string(root.Count);
        line += '\t';
        AppendTsvField(line, root.First);
        output_.WriteLine(line);
    }
}

}  // namespace morvelin::annotate
