// Root comparison and the position search over the root dictionary.
#include "dict/sorted_index.h"

// Orders root entries for the table and packs a root and usage into a search key.
int CompareRootEntries(const RootEntry& a, const RootEntry& b) {
    int byText = CompareBytes(a.Root, b.Root);
    if (byText != 0) return byText;
    // Usages 3 and 1 share a bit and match; 1 and 2 share none, so 1 sorts first.
    if ((a.Usage & b.Usage) != 0) return 0;
    if (a.Usage < b.Usage) return -1;
    return a.Usage > b.Usage ? 1 : 0;
}

std::int16_t FindRootPosition(const RootIndex& index, std::string_view root, std::uint8_t usage) {
    RootEntry key;
    key.Root = RootText(root);
    key.Usage = usage;
    return static_cast<std::int16_t>(index.Search(key));
}
