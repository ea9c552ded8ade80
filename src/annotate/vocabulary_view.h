// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary of a text: each root used once (a root of a compound
// counts as used), with its gloss, the number of word occurrences it
// stands in and the first word it occurred in, most frequent first (in the
// order of first use among equals), as TSV with a header line. The study
// list a learner builds by hand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "annotate/view.h"
#include "platform/text_file.h"
#include "util/text_arena.h"

namespace morvelin::annotate {

class VocabularyView : public View {
public:
    explicit VocabularyView(platform::TextFile& output) : output_(output) {}
    void Separators(std::int64_t, std::string_view, std::int64_t) override {}
    void Word(std::int64_t line, std::string_view written, const ShownWord& shown) override;
    void EndPiece(bool) override {}
    void Finish(const RunStatistics&) override;

private:
    // The texts are held by texts_: a root costs its bytes, two views and
    // a node of index_, whatever the number of roots.
    struct Root {
        std::string_view Key;    // the root as analysed, a zero byte, its gloss
        std::string_view First;  // the first word it occurred in, as written
        std::int64_t Count = 0;
    };

    platform::TextFile& output_;
    util::TextArena texts_;
    std::vector<Root> roots_;                                   // in the order of first use
    std::unordered_map<std::string_view, std::uint32_t> index_;  // Key: its place in roots_
    std::string key_;
};

}  // namespace morvelin::annotate
