// SPDX-License-Identifier: GPL-3.0-or-later
// The unknown-word list: every word the analysis could not explain, once,
// cut to 16 characters, sorted byte-wise, at most 1000 entries; written to
// "nekonata.dic" when asked.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/file_utils.h"
#include "util/short_string.h"

namespace morvelin::unknown {

class UnknownWordList {
public:
    static constexpr int Capacity = 1000;

    // Words listed.
    std::int16_t Count() const { return static_cast<std::int16_t>(entries_.size()); }
    // Positions count from 1.
    const util::RootText& At(int position) const { return entries_[static_cast<std::size_t>(position - 1)]; }
    // Ascending, no text twice (but the overflow marker).
    const std::vector<util::RootText>& Entries() const { return entries_; }

    // Adds the word's first 16 characters (bytes of a text that is not
    // UTF-8) unless listed; on a full list the last
    // entry becomes the overflow marker. Returns the count afterwards.
    std::int16_t Add(std::string_view word);

private:
    std::vector<util::RootText> entries_;
};

// The file the list is written to, in the current directory.
inline constexpr std::string_view ListFileName = "nekonata.dic";

// Writes the list, one word a line ended as given, to "nekonata.dic": into a
// new temporary file that replaces the old list only once complete, so that a
// failing run leaves the old list as it was.
void WriteUnknownWords(const UnknownWordList& list, platform::FileUtilities& files,
                       platform::LineEnd lineEnd = platform::LineEnd::CrLf);

}  // namespace morvelin::unknown
