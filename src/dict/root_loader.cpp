// Reading root dictionary files line by line into the root table.
#include "dict/root_loader.h"

#include <string>

#include "platform/errors.h"
#include "platform/text_file.h"
#include "util/blanks.h"
#include "util/cp866.h"

namespace morvelin::dict {

namespace {

constexpr auto kRootLonger = util::Cp866("Корень \"");
constexpr auto kTranslationLonger = util::Cp866("Перевод корня \"");
constexpr auto kLongerThan = util::Cp866("\" длиннее  ");
constexpr auto kCharacters = util::Cp866(" символов!");
constexpr auto kOrderBrokenIn = util::Cp866("Алфавитный порядок в словаре ");
constexpr auto kBrokenAfterWord = util::Cp866(" нарушен после слова \"");
constexpr auto kSomeNotFound = util::Cp866("\"\r\nНекоторые слова не будут найдены!");

// How LoadRootFile stores its entries: appended in file order (the main
// dictionary) or inserted at the sorted place (the addition dictionary).
enum class RootLoadMode { Append, Insert };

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
void ShowLengthWarning(platform::Console& console, std::string_view lead, std::string_view rootPart,
                       std::size_t limit) {
    util::Text text(lead);
    text.Append(rootPart).Append(kLongerThan);
    platform::ShowWarning(console, text, static_cast<std::int32_t>(limit), kCharacters);
}

// An entry line: the root part up to the first blank or tab (with its usage
// mark), then the translation without indentation, end comment and trailing
// blanks. Over-long parts are reported, then cut by the entry's fields.
RootEntry ParseEntryLine(std::string_view line, platform::Console& console) {
    int p = FirstPosOfAny(util::kBlankAndTab, line);
    std::string_view rootPart = p > 0 ? line.substr(0, static_cast<std::size_t>(p - 1)) : std::string_view{};
    if (rootPart.size() > util::RootText::Capacity) ShowLengthWarning(console, kRootLonger, rootPart, util::RootText::Capacity);

    std::string_view root = rootPart;
    std::uint8_t usage = RootWithAffixes;
    if (root.ends_with('.')) {
        usage = RootAlone;
        root.remove_suffix(1);
    } else if (root.ends_with(':')) {
        usage = RootAlone | RootWithAffixes;
        root.remove_suffix(1);
    }

    std::string_view translation = util::DropLeadingBlanksAndTabs(line.substr(static_cast<std::size_t>(p)));
    translation = translation.substr(0, translation.find('#'));
    translation = util::DropTrailingBlanksAndTabs(translation);
    if (translation.size() > util::TranslationText::Capacity)
        ShowLengthWarning(console, kTranslationLonger, rootPart, util::TranslationText::Capacity);

    return RootEntry{util::RootText(root), util::TranslationText(translation), usage};
}

// Stores the entry after the last one; the first entry that sorts before its
// predecessor shows the order warning, naming the entry before it.
void AppendRootEntry(RootLoader& loader, const RootEntry& entry) {
    RootDictionary& dictionary = loader.Dictionary;
    if (!dictionary.Append(entry)) return;
    util::Text text(kOrderBrokenIn);
    text.Append(loader.MainDictName).Append(kBrokenAfterWord).Append(dictionary.At(dictionary.RootCount() - 1).Root);
    text.Append(kSomeNotFound);
    platform::ShowWarning(loader.Screen, text, -1, {});
}

// Reads one open dictionary file and stores each of its entries.
void LoadRootFile(RootLoader& loader, platform::TextFile& file, RootLoadMode mode) {
    util::Text line;
    while (!file.SkipBlanksAndTestEnd()) {
        file.ReadLine(line);
        if (line.StartsWith("#")) continue;
        RootEntry entry = ParseEntryLine(line, loader.Screen);
        if (mode == RootLoadMode::Append) AppendRootEntry(loader, entry);
        else loader.Dictionary.Insert(entry);
    }
    file.Close();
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
    if (config.AdditionDictName.Empty()) return;
    // The addition is optional: a file that does not open is skipped. It is
    // opened once, so a FIFO or a device is read, not probed.
    platform::TextFile file;
    const std::string addition = platform::FindFile(config.AdditionDictName, config.SearchFolders);
    if (files.OpenTextForReading(file, addition) == 0) LoadRootFile(loader, file, RootLoadMode::Insert);
}

}  // namespace morvelin::dict
