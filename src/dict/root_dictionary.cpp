// Loading the root dictionary files into the one table: entry lines are taken
// apart into root, usage mark and translation; the main file is appended in
// file order with a one-time order check, the addition file is inserted entry
// by entry at its sorted place.
#include "dict/root_dictionary.h"

#include "app/errors.h"
#include "dict/configuration.h"
#include "dict/sorted_index.h"
#include "platform/text_file.h"
#include "util/cp866.h"

namespace {

constexpr std::string_view kBlankAndTab = " \t";

constexpr auto kDictionaryTooLong = Cp866("Слишком длинный словарь");
constexpr auto kRootLonger = Cp866("Корень \"");
constexpr auto kTranslationLonger = Cp866("Перевод корня \"");
constexpr auto kLongerThan = Cp866("\" длиннее  ");
constexpr auto kCharacters = Cp866(" символов!");
constexpr auto kOrderBrokenIn = Cp866("Алфавитный порядок в словаре ");
constexpr auto kBrokenAfterWord = Cp866(" нарушен после слова \"");
constexpr auto kSomeNotFound = Cp866("\"\r\nНекоторые слова не будут найдены!");

std::string_view DropLeadingBlanksAndTabs(std::string_view text) {
    std::size_t first = text.find_first_not_of(kBlankAndTab);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view DropTrailingBlanksAndTabs(std::string_view text) {
    std::size_t last = text.find_last_not_of(kBlankAndTab);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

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

void StopWhenFull(const RootDictionary& dictionary) {
    if (dictionary.Entries.size() >= RootDictionary::Capacity) FatalError(kDictionaryTooLong);
}

}  // namespace

int FirstPosOfAny(std::string_view set, std::string_view text) {
    std::size_t at = text.find_first_of(set);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void AppendRootEntry(RootLoader& loader, const RootEntry& entry) {
    RootDictionary& dictionary = loader.Dictionary;
    StopWhenFull(dictionary);
    dictionary.Entries.push_back(&dictionary.Storage.emplace_back(entry));

    int count = dictionary.RootCount();
    if (count > 1 && !dictionary.OrderWarningShown &&
        CompareRootEntries(dictionary.At(count - 1), dictionary.At(count)) > 0) {
        Text text(kOrderBrokenIn);
        text.Append(loader.MainDictName).Append(kBrokenAfterWord).Append(dictionary.At(count - 1).Root);
        text.Append(kSomeNotFound);
        ShowWarning(loader.Screen, text, -1, {});
        dictionary.OrderWarningShown = true;
    }
}

void InsertRootEntry(RootLoader& loader, const RootEntry& entry) {
    RootDictionary& dictionary = loader.Dictionary;
    StopWhenFull(dictionary);
    std::int16_t p = FindRootPosition(loader.Index, entry.Root, entry.Usage);
    // On an empty table the search yields 1, so that case goes to position 1 too.
    std::size_t after = (p <= 0 || dictionary.Entries.empty()) ? 0 : static_cast<std::size_t>(p);
    const RootEntry* stored = &dictionary.Storage.emplace_back(entry);
    dictionary.Entries.insert(dictionary.Entries.begin() + static_cast<std::ptrdiff_t>(after), stored);
}

void LoadRootFile(RootLoader& loader, std::string_view fileName, RootLoadMode mode) {
    TextFile file;
    loader.Files.OpenTextOrFail(file, fileName);
    Text line;
    while (!file.SkipBlanksAndTestEnd()) {
        file.ReadLine(line);
        if (line.StartsWith("#")) continue;
        RootEntry entry = ParseEntryLine(line, loader.Screen);
        if (mode == RootLoadMode::Append) AppendRootEntry(loader, entry);
        else InsertRootEntry(loader, entry);
    }
    file.Close();
}

void LoadRootDictionaries(RootDictionary& dictionary, const RootIndex& index, const Configuration& config,
                          FileUtilities& files, Console& console) {
    RootLoader loader{dictionary, index, config.MainDictName, files, console};
    LoadRootFile(loader, config.MainDictName, RootLoadMode::Append);
    if (!config.AdditionDictName.Empty() && FileExists(config.AdditionDictName))
        LoadRootFile(loader, config.AdditionDictName, RootLoadMode::Insert);
}
