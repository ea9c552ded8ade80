// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the roots of a text and listing them by frequency.
#include "annotate/vocabulary_view.h"

#include <algorithm>

#include "annotate/escaping.h"

namespace morvelin::annotate {

// A root with two glosses (two entries of one text) is two roots: the key
// is the text and the gloss.
void VocabularyView::Word(std::int64_t, std::string_view written, const ShownWord& shown) {
    if (!shown.Recognised) return;
    for (const analysis::Morpheme& part : shown.Reading.Parts) {
        if (part.Kind != analysis::PartKind::Root) continue;
        const std::string_view text = shown.Reading.TextOf(part);
        key_.assign(text);
        key_ += '\0';
        key_ += part.Gloss;
        const auto [place, added] = index_.try_emplace(key_, roots_.size());
        if (added) roots_.push_back({std::string(text), std::string(part.Gloss), std::string(written), 0});
        ++roots_[place->second].Count;
    }
}

void VocabularyView::Finish(const RunStatistics&) {
    std::stable_sort(roots_.begin(), roots_.end(), [](const Root& a, const Root& b) { return a.Count > b.Count; });
    output_.WriteLine("root\tgloss\tcount\tfirst");
    std::string line;
    for (const Root& root : roots_) {
        line.clear();
        AppendTsvField(line, root.Text);
        line += '\t';
        AppendTsvField(line, root.Gloss);
        line += '\t';
        line += std::to_string(root.Count);
        line += '\t';
        AppendTsvField(line, root.First);
        output_.WriteLine(line);
    }
}

}  // namespace morvelin::annotate
