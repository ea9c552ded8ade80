// The unknown-word list: every word the analysis could not explain, once,
// cut to 16 bytes, sorted byte-wise, at most 1000 entries; written to
// "nekonata.dic" when asked.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dict/sorted_index.h"
#include "util/file_utils.h"
#include "util/short_string.h"

struct UnknownWordList {
    static constexpr int Capacity = 1000;

    std::int16_t Count() const { return static_cast<std::int16_t>(Entries.size()); }
    // Positions count from 1.
    const RootText& At(int position) const { return Entries[static_cast<std::size_t>(position - 1)]; }

    std::vector<RootText> Entries;  // ascending, no text twice (but the overflow marker)
};

class UnknownIndex : public SortedIndex<RootText> {
public:
    explicit UnknownIndex(const UnknownWordList& list, std::int32_t size = 0) : SortedIndex(size), list_(list) {}
    std::int32_t Count() const override { return list_.Count(); }
    int Compare(std::int32_t position, const RootText& key) const override {
        return CompareBytes(list_.At(position & 0xFFFF), key);
    }

private:
    const UnknownWordList& list_;
};

// Adds the word's first 16 bytes unless listed; on a full list the last
// entry becomes the overflow marker. Returns the count afterwards.
std::int16_t AddUnknownWord(UnknownWordList& list, const UnknownIndex& index, std::string_view word);

// Writes the list, one word a line, to "nekonata.dic".
void WriteUnknownWords(const UnknownWordList& list, FileUtilities& files);
