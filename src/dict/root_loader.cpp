// SPDX-License-Identifier: GPL-3.0-or-later
// Reading root dictionary files line by line into the root table.
#include "dict/root_loader.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "platform/text_file.h"
#include "util/blanks.h"
#include "util/byte_words.h"
#include "util/letters.h"
#include "util/utf8.h"

namespace morvelin::dict {

namespace {

// How LoadRootFile stores its entries: appended in file order (the main
// dictionary), merged in one pass once the whole file is read (the further
// dictionary), or inserted at the sorted place (the addition dictionary).
enum class RootLoadMode { Append, Merge, Insert };

// What the loading steps work on: the table, the main dictionary's name
// (shown in the order warning), the file services and the console that shows
// the warnings.
struct RootLoader {
    RootDictionary& Dictionary;
    std::string_view MainDictName;
    platform::FileUtilities& Files;
    platform::Console& Screen;
};

// "Корень "ROOT" длиннее  16 символов!" and its translation counterpart.
void ShowLengthWarning(platform::Console& console, platform::Msg lead, std::string_view rootPart,
                       std::size_t limit) {
    platform::ShowWarning(console, {{console.Text(lead)}, {rootPart, true}, {console.Text(platform::Msg::LongerThan)}},
                          static_cast<std::int32_t>(limit), console.Text(platform::Msg::Characters));
}

// The place of the first blank or tab in the line, its size when none. The
// line is read eight bytes at a time: the lowest byte marked as equal to
// either is the first (a borrow may mark a byte wrongly only above a byte
// rightly marked), and it is lowest in memory order on a little-endian
// machine; elsewhere, and for the last bytes, one byte at a time.
std::size_t FirstBlankOrTab(std::string_view line) {
    std::size_t at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; at + 8 <= line.size(); at += 8) {
            std::uint64_t word;
            std::memcpy(&word, line.data() + at, 8);
            const std::uint64_t found = util::BytesEqual(word, ' ') | util::BytesEqual(word, '\t');
            if (found != 0) return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        }
    }
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    return at;
}

// An entry line: the root part up to the first blank or tab (with its usage
// mark), then the translation without indentation, end comment and trailing
// blanks. A line without a blank or tab is a root without a translation
// (never an empty root). In a line read as UTF-8 the root is stored in the
// x-spelling. Over-long parts (counted in characters of UTF-8 text, as
// stored) are reported, then cut by the entry's fields; a missing
// translation is reported too. A root part that is only a usage mark holds
// no root: the line is skipped with a warning (an empty root would break the
// order and never be found). The entry views the line, or `spelled` for a
// root respelled.
std::optional<RootEntry> ParseEntryLine(std::string_view line, util::Text& spelled, platform::Console& console) {
    const std::size_t rootEnd = FirstBlankOrTab(line);
    const int p = rootEnd < line.size() ? static_cast<int>(rootEnd) + 1 : 0;
    std::string_view rootPart = line.substr(0, rootEnd);
    // The x-spelling changes only letters beyond ASCII: a root part in ASCII
    // (most of them) is taken as it is, without testing the whole line.
    std::string_view root = rootPart;
    if (!util::IsAscii(rootPart)) {
        spelled = rootPart;
        if (util::IsUtf8Text(line)) util::ToXSpelling(spelled);
        root = spelled;
    }
    // A text is never wider than its bytes: the width is counted only for a
    // longer one.
    if (root.size() > util::RootText::Capacity && util::TextWidth(root) > util::RootText::Capacity)
        ShowLengthWarning(console, platform::Msg::RootLonger, rootPart, util::RootText::Capacity);
    std::uint8_t usage = RootWithAffixes;
    if (root.ends_with('.')) {
        usage = RootAlone;
        root.remove_suffix(1);
    } else if (root.ends_with(':')) {
        usage = RootAlone | RootWithAffixes;
        root.remove_suffix(1);
    }
    if (root.empty()) {
        platform::ShowWarning(console, {{console.Text(platform::Msg::RootLonger)}, {rootPart, true},
                                        {console.Text(platform::Msg::EmptyRootSkipped)}},
                              -1, {});
        return std::nullopt;
    }
    std::string_view translation = p > 0 ? line.substr(static_cast<std::size_t>(p)) : std::string_view{};
    translation = util::DropLeadingBlanksAndTabs(translation);
    translation = translation.substr(0, translation.find('#'));
    translation = util::DropTrailingBlanksAndTabs(translation);
    if (translation.size() > util::TranslationText::Capacity &&
        util::TextWidth(translation) > util::TranslationText::Capacity)
        ShowLengthWarning(console, platform::Msg::TranslationLonger, rootPart, util::TranslationText::Capacity);
    if (translation.empty())
        platform::ShowWarning(console, {{console.Text(platform::Msg::RootLonger)}, {rootPart, true},
                                        {console.Text(platform::Msg::WithoutTranslation)}},
                              -1, {});
    return RootEntry{root, translation, usage};
}

// Stores the entry after the last one; the first entry that sorts before its
// predecessor shows the order warning, naming the entry before it.
void AppendRootEntry(RootLoader& loader, const RootEntry& entry) {
    RootDictionary& dictionary = loader.Dictionary;
    if (!dictionary.Append(entry)) return;
    const std::string_view before = dictionary.At(dictionary.RootCount() - 1).Root;
    platform::ShowWarning(loader.Screen,
                          {{loader.Screen.Text(platform::Msg::OrderBrokenIn)}, {loader.MainDictName, true},
                           {loader.Screen.Text(platform::Msg::BrokenAfterWord)}, {before, true},
                           {loader.Screen.Text(platform::Msg::SomeNotFound)}},
                          -1, {});
}

// The further dictionary's entries, held until its end, join the table in
// one merge. A file out of order is said once, naming the entry before the
// first place, and is sorted, so that all its roots are found all the same.
void MergeHeldEntries(RootLoader& loader, std::string_view fileName) {
    const RootEntry* beforeDisorder = loader.Dictionary.MergeHeld();
    if (beforeDisorder == nullptr) return;
    platform::ShowWarning(loader.Screen,
                          {{loader.Screen.Text(platform::Msg::OrderBrokenIn)}, {fileName, true},
                           {loader.Screen.Text(platform::Msg::BrokenAfterWord)}, {beforeDisorder->Root, true},
                           {loader.Screen.Text(platform::Msg::SortedOnLoad)}},
                          -1, {});
}

// Reads one open dictionary file and stores each of its entries. A further
// dictionary is held until its end; the entry line past the table's capacity
// stops the run there, as it would when appended.
void LoadRootFile(RootLoader& loader, platform::TextFile& file, RootLoadMode mode, std::string_view fileName = {}) {
    RootDictionary& dictionary = loader.Dictionary;
    util::Text line;
    util::Text spelled;
    while (!file.SkipBlanksAndTestEnd()) {
        file.ReadLine(line);
        if (line.StartsWith("#")) continue;
        const std::optional<RootEntry> entry = ParseEntryLine(line, spelled, loader.Screen);
        if (!entry) continue;
        if (mode == RootLoadMode::Append) AppendRootEntry(loader, *entry);
        else if (mode == RootLoadMode::Insert) dictionary.Insert(*entry);
        else dictionary.Hold(*entry);
    }
    file.Close();
    if (mode == RootLoadMode::Merge) MergeHeldEntries(loader, fileName);
}

}  // namespace

int FirstPosOfAny(std::string_view set, std::string_view text) {
    std::size_t at = text.find_first_of(set);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void LoadRootDictionaries(RootDictionary& dictionary, const Configuration& config, platform::FileUtilities& files,
                          platform::Console& console) {
    RootLoader loader{dictionary, config.MainDictName, files, console};
    platform::TextFile mainFile;
    files.OpenTextOrFail(mainFile, platform::FindFile(config.MainDictName, config.SearchFolders));
    LoadRootFile(loader, mainFile, RootLoadMode::Append);
    // The further dictionary, like the main one, must open when it is named.
    if (!config.FurtherDictName.Empty()) {
        platform::TextFile further;
        files.OpenTextOrFail(further, platform::FindFile(config.FurtherDictName, config.SearchFolders));
        LoadRootFile(loader, further, RootLoadMode::Merge, config.FurtherDictName);
    }
    if (config.AdditionDictName.Empty()) return;
    // The addition is optional: a file that does not open is skipped. It is
    // opened once, so a FIFO or a device is read, not probed.
    platform::TextFile file;
    const std::string addition = platform::FindFile(config.AdditionDictName, config.SearchFolders);
    if (files.OpenTextForReading(file, addition) == 0) LoadRootFile(loader, file, RootLoadMode::Insert);
}

}  // namespace morvelin::dict
