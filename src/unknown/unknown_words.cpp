// The unknown-word list: a sorted insertion over the binary search of
// UnknownIndex, the overflow marker of a full list, and the list file.
#include "unknown/unknown_words.h"

#include "platform/text_file.h"
#include "util/cp866.h"

namespace {

// "The list was cut short", cut to the 16 bytes an entry holds.
constexpr auto kOverflowMarker = Cp866("*** СПИСОК УРЕЗА");
static_assert(kOverflowMarker.View().size() == RootText::Capacity);

constexpr auto kListFileName = "nekonata.dic";

}  // namespace

std::int16_t AddUnknownWord(UnknownWordList& list, const UnknownIndex& index, std::string_view word) {
    const RootText key(word);
    const std::int32_t p = index.Search(key);
    if (list.Count() > 0 && p > 0 && list.At(p) == key) return list.Count();
    if (list.Count() == UnknownWordList::Capacity) {
        list.Entries.back() = RootText(kOverflowMarker.View());
        return list.Count();
    }
    // The new entry goes to position p + 1, or to position 1.
    const std::size_t before = (list.Entries.empty() || p <= 0) ? 0 : static_cast<std::size_t>(p);
    list.Entries.insert(list.Entries.begin() + static_cast<std::ptrdiff_t>(before), key);
    return list.Count();
}

void WriteUnknownWords(const UnknownWordList& list, FileUtilities& files) {
    TextFile file;
    files.CreateTextForWriting(file, kListFileName);
    for (const RootText& entry : list.Entries) file.WriteLine(entry);
    file.Close();
}
