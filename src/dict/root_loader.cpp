// Reading root dictionary files line by line into the root table.
#include "dict/root_loader.h"

#include "platform/errors.h"
#include "platform/text_file.h"
#include "util/blanks.h"
#include "util/cp866.h"

namespace {

constexpr auto kRootLonger = Cp866("Корень \"");
constexpr auto kTranslationLonger = Cp866("Перевод корня \"");
constexpr auto kLongerThan = Cp866("\" длиннее  ");
constexpr auto kCharacters = Cp866(" символов!");
constexpr auto kOrderBrokenIn = Cp866("Алфавитный порядок в словаре ");
constexpr auto kBrokenAfterWord = Cp866(" нарушен после слова \"");
constexpr auto kSomeNotFound = Cp866("\"\r\nНекоторые слова не будут найдены!");

// How LoadRootFile stores its entries: appended in file order (the main
// dictionary) or inserted at the sorted place (the addition dictionary).
enum class RootLoadMode { Append, Insert };

// What the loading steps work on: the table, the main dictionary's name
// (shown in the order warning), the file services and the console that shows
// the warnings.
struct RootLoader {
    RootDictionary& Dictionary;
    std::string_view MainDictName;
    FileUtilities& Files;
    Console& Screen;
};

// "Корень "ROOT" длиннее  16 символов!" and its translation counterpart.
void ShowLengthWarning(Console& console, std::string_view lead, std::string_view rootPart, std::size_t limit) {
    Text text(lead);
    text.Append(rootPart).Append(kLongerThan);
    ShowWarning(console, text, static_cast<std::int32_t>(limit), kCharacters);
}

// An entry line: the root part up to the first blank or tab (with its usage
// mark), then the translation without indentation, end comment and trailing
// blanks. Over-long parts are reported, then cut by the entry's fields.
RootEntry ParseEntryLine(std::string_view line, Console& console) {
    int p = FirstPosOfAny(kBlankAndTab, line);
    std::string_view rootPart = p > 0 ? line.substr(0, static_cast<std::size_t>(p - 1)) : std::string_view{};
    if (rootPart.size() > RootText::Capacity) ShowLengthWarning(console, kRootLonger, rootPart, RootText::Capacity);

    std::string_view root = rootPart;
    std::uint8_t usage = RootWithAffixes;
    if (root.ends_with('.')) {
        usage = RootAlone;
        root.remove_suffix(1);
    } else if (root.ends_with(':')) {
        usage = RootAlone | RootWithAffixes;
        root.remove_suffix(1);
    }

    std::string_view translation = DropLeadingBlanksAndTabs(line.substr(static_cast<std::size_t>(p)));
    translation = translation.substr(0, translation.find('#'));
    translation = DropTrailingBlanksAndTabs(translation);
    if (translation.size() > TranslationText::Capacity)
        ShowLengthWarning(console, kTranslationLonger, rootPart, TranslationText::Capacity);

    return RootEntry{RootText(root), TranslationText(translation), usage};
}

// Stores the entry after the last one; the first entry that sorts before its
// predecessor shows the order warning, naming the entry before it.
void AppendRootEntry(RootLoader& loader, const RootEntry& entry) {
    RootDictionary& dictionary = loader.Dictionary;
    if (!dictionary.Append(entry)) return;
    Text text(kOrderBrokenIn);
    text.Append(loader.MainDictName).Append(kBrokenAfterWord).Append(dictionary.At(dictionary.RootCount() - 1).Root);
    text.Append(kSomeNotFound);
    ShowWarning(loader.Screen, text, -1, {});
}

// Reads one dictionary file and stores each of its entries.
void LoadRootFile(RootLoader& loader, std::string_view fileName, RootLoadMode mode) {
    TextFile file;
    loader.Files.OpenTextOrFail(file, fileName);
    Text line;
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

void LoadRootDictionaries(RootDictionary& dictionary, const Configuration& config, FileUtilities& files,
                          Console& console) {
    RootLoader loader{dictionary, config.MainDictName, files, console};
    LoadRootFile(loader, config.MainDictName, RootLoadMode::Append);
    if (!config.AdditionDictName.Empty() && FileExists(config.AdditionDictName))
        LoadRootFile(loader, config.AdditionDictName, RootLoadMode::Insert);
}
