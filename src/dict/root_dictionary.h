// The root dictionary: every root the analysis knows, with its translation
// and usage bits, in one table ordered by CompareRootEntries. The main file is
// appended in file order (with a one-time order warning), the addition file
// inserted entry by entry at the sorted place.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "util/file_utils.h"
#include "util/short_string.h"

struct Configuration;
class RootIndex;

// Usage bits of a root.
enum RootUsage : std::uint8_t {
    RootWithAffixes = 1,  // no mark: accepted once an affix was removed
    RootAlone = 2,        // mark ".": accepted as the whole word
};

struct RootEntry {
    RootText Root;
    TranslationText Translation;
    std::uint8_t Usage = 0;
};

// Root text byte-wise (a proper prefix first); equal roots are equal when
// their usages share a bit, otherwise they sort by usage value.
int CompareRootEntries(const RootEntry& a, const RootEntry& b);

struct RootDictionary {
#ifdef MORVELIN_MEASURE_ROOT_CAPACITY
    static constexpr std::size_t Capacity = MORVELIN_MEASURE_ROOT_CAPACITY;  // measurement-only builds
#else
    static constexpr std::size_t Capacity = 6000;
#endif

    std::uint16_t RootCount() const { return static_cast<std::uint16_t>(Entries.size()); }
    // Positions count from 1.
    const RootEntry& At(int position) const { return *Entries[static_cast<std::size_t>(position - 1)]; }

    std::vector<const RootEntry*> Entries;  // the order of the table
    std::deque<RootEntry> Storage;          // the records, never moved or freed
    bool OrderWarningShown = false;
};

// Loads the main dictionary, then the addition dictionary when one is
// configured and exists. Warnings go to the console; a dictionary that cannot
// be opened and a 6001st entry stop the run.
void LoadRootDictionaries(RootDictionary& dictionary, const RootIndex& index, const Configuration& config,
                          FileUtilities& files, Console& console);

// How LoadRootFile stores its entries: appended in file order (the main
// dictionary) or inserted at the sorted place (the addition dictionary).
enum class RootLoadMode { Append, Insert };

// What the loading steps work on: the table, its search, the main
// dictionary's name (shown in the order warning), the file services and the
// console that shows the warnings.
struct RootLoader {
    RootDictionary& Dictionary;
    const RootIndex& Index;
    std::string_view MainDictName;
    FileUtilities& Files;
    Console& Screen;
};

// Reads one dictionary file and stores each of its entries.
void LoadRootFile(RootLoader& loader, std::string_view fileName, RootLoadMode mode);
// Stores the entry after the last one; the first entry that sorts before its
// predecessor shows the order warning, once per run.
void AppendRootEntry(RootLoader& loader, const RootEntry& entry);
// Stores the entry right after the position the search gives for it.
void InsertRootEntry(RootLoader& loader, const RootEntry& entry);

// 1-based position of the first byte of text that is one of set; 0 if none.
int FirstPosOfAny(std::string_view set, std::string_view text);
