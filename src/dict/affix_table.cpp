// Loading the suffix and prefix files into the affix table: each line gives a
// description after "#", an optional level digit in front, an optional
// position mark at the end and the affix in between. A suffix file without
// any mark is of the old format, in which every affix may stand anywhere.
#include "dict/affix_table.h"

#include "app/errors.h"
#include "dict/configuration.h"
#include "platform/text_file.h"
#include "util/cp866.h"

namespace {

constexpr auto kTooManyAffixes = Cp866("Слишком много аффиксов");
constexpr auto kOldSuffixFormat = Cp866("Используется устаревший словарь суффиксов (версии <=1.1xx)");

std::string_view DropTrailingBlanksAndTabs(std::string_view text) {
    std::size_t last = text.find_last_not_of(" \t");
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// Takes the first "#" and what follows off the line; the description is that
// rest without its leading blanks (tabs stay).
DescriptionText TakeOffDescription(std::string_view& line) {
    std::size_t hash = line.find('#');
    if (hash == std::string_view::npos) return {};
    std::string_view rest = line.substr(hash + 1);
    line = line.substr(0, hash);
    std::size_t first = rest.find_first_not_of(' ');
    return first == std::string_view::npos ? DescriptionText{} : DescriptionText(rest.substr(first));
}

}  // namespace

std::int16_t ReadAffixWeight(std::string_view line) {
    const std::size_t hash = line.find('#');
    if (hash == std::string_view::npos) return 0;
    std::int16_t weight = 0;
    for (std::size_t at = hash + 1; at < line.size() && at <= hash + 3 && line[at] >= '0' && line[at] <= '9'; ++at)
        weight = static_cast<std::int16_t>(weight * 10 + (line[at] - '0'));
    return weight;
}

bool IsAllDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

void LoadAffixFile(AffixLoader& loader, std::string_view fileName, AffixKind kind, std::int16_t& counter) {
    AffixTable& table = loader.Table;
    TextFile file;
    loader.Files.OpenTextOrFail(file, fileName);
    counter = 0;
    Text line;
    while (!file.SkipBlanksAndTestEnd()) {
        file.ReadLine(line);
        std::string_view rest = line.View();
        const std::int16_t weight = ReadAffixWeight(rest);
        DescriptionText description = TakeOffDescription(rest);
        rest = DropTrailingBlanksAndTabs(rest);
        if (rest.empty()) continue;  // a comment line

        if (table.AffixCount == AffixTable::Capacity) FatalError(kTooManyAffixes);
        ++table.AffixCount;
        ++counter;
        AffixEntry& entry = table.Entries[static_cast<std::size_t>(table.AffixCount - 1)];
        entry = AffixEntry{};

        if (IsAllDigits(rest.substr(0, 1))) {
            entry.Level = static_cast<std::int16_t>(rest.front() - '0');
            rest.remove_prefix(1);
        }
        entry.Mark = AffixInner;
        if (rest.ends_with('.') || rest.ends_with(':')) {
            entry.Mark = rest.back() == '.' ? AffixOuter : AffixAny;
            rest.remove_suffix(1);
            if (kind == SuffixKind) loader.SuffixMarksSeen = true;
        }
        entry.Affix = rest;
        entry.Description = description;
        entry.Kind = kind;
        entry.Weight = weight;
    }
    file.Close();
}

void CheckOldSuffixFormat(AffixLoader& loader) {
    if (loader.SuffixMarksSeen) return;
    ShowWarning(loader.Screen, kOldSuffixFormat, -1, {});
    AffixTable& table = loader.Table;
    for (int position = 1; position <= table.AffixCount; ++position)
        table.Entries[static_cast<std::size_t>(position - 1)].Mark = AffixAny;
}

void LoadAffixDictionaries(AffixTable& table, const Configuration& config, FileUtilities& files, Console& console) {
    AffixLoader loader{table, files, console};
    table.AffixCount = 0;
    LoadAffixFile(loader, config.SuffixDictName, SuffixKind, table.SuffixCount);
    LoadAffixFile(loader, config.PrefixDictName, PrefixKind, table.PrefixCount);
    CheckOldSuffixFormat(loader);
}
