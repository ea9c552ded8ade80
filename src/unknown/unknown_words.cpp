// SPDX-License-Identifier: GPL-3.0-or-later
// The unknown-word list: a sorted insertion over the shared binary search,
// the overflow marker of a full list, and the list file.
#include "unknown/unknown_words.h"

#include <string>

#include "platform/text_file.h"
#include "util/cp866.h"
#include "util/sorted_search.h"

namespace morvelin::unknown {

namespace {

// "The list was cut short", cut to the 16 bytes an entry holds.
constexpr auto kOverflowMarker = util::Cp866("*** СПИСОК УРЕЗА");
static_assert(kOverflowMarker.View().size() == util::RootText::Capacity);

}  // namespace

std::int16_t UnknownWordList::Add(std::string_view word) {
    const util::RootText key(word);
    const auto compare = [&](std::int32_t position) { return util::CompareBytes(At(position), key); };
    const std::int32_t p = util::SortedSearch(Count(), compare);
    if (Count() > 0 && p > 0 && At(p) == key) return Count();
    if (Count() == Capacity) {
        entries_.back() = util::RootText(kOverflowMarker.View());
        return Count();
    }
    // The new entry goes to position p + 1, or to position 1.
    const std::size_t before = (entries_.empty() || p <= 0) ? 0 : static_cast<std::size_t>(p);
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(before), key);
    return Count();
}

void WriteUnknownWords(const UnknownWordList& list, platform::FileUtilities& files, platform::LineEnd lineEnd) {
    platform::TextFile file;
    files.CreateReplacement(file, ListFileName, false);
    file.SetLineEnd(lineEnd);
    // The marker in the list's own encoding: CP866 in a CR LF list, UTF-8 in
    // an LF one (no word is ever written like it).
    std::string utf8Marker;
    util::Cp866ToUtf8(kOverflowMarker.View(), utf8Marker);
    for (const util::RootText& entry : list.Entries()) {
        const bool marker = lineEnd == platform::LineEnd::Lf && entry.View() == kOverflowMarker.View();
        file.WriteLine(marker ? std::string_view(utf8Marker) : entry.View());
    }
    file.Close();
}

}  // namespace morvelin::unknown
