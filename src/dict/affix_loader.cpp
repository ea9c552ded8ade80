// SPDX-License-Identifier: GPL-3.0-or-later
// Reading affix files line by line into the affix table.
#include "dict/affix_loader.h"

#include <cstdint>
#include <string_view>

#include "platform/errors.h"
#include "platform/text_file.h"
#include "util/blanks.h"
#include "util/letters.h"
#include "util/utf8.h"

namespace morvelin::dict {

namespace {

// Takes the first "#" and what follows off the line; the description is that
// rest without its leading blanks (tabs stay).
util::DescriptionText TakeOffDescription(std::string_view& line) {
    // For "ig#7 causative" the line shrinks to "ig" and the description becomes "7 causative";
    // without a "#" the line stays whole and the description is empty.
    std::size_t hash = line.find('#');
    if (hash == std::string_view::npos) return {};
    std::string_view rest = line.substr(hash + 1);
    line = line.substr(0, hash);
    std::size_t first = rest.find_first_not_of(' ');
    return first == std::string_view::npos ? util::DescriptionText{} : util::DescriptionText(rest.substr(first));
}

// What the loading steps work on. SuffixMarksSeen is set when a suffix line
// ends in a position mark.
struct AffixLoader {
    AffixTable& Table;
    platform::FileUtilities& Files;
    platform::Console& Screen;
    bool SuffixMarksSeen = false;
};

// The weight written right after the first "#" of an affix line: up to three
// digits, no blank between; 0 when the line has none.
std::int16_t ReadAffixWeight(std::string_view line) {
    const std::size_t hash = line.find('#');
    if (hash == std::string_view::npos) return 0;
    std::int16_t weight = 0;
    // The bound hash + 3 admits three digits at most, so the weight cannot pass 999 and fits 16
    // bits: "ig#7 causative" gives 7, "ig#1234" gives 123, "ig# 7" gives 0.
    for (std::size_t at = hash + 1; at < line.size() && at <= hash + 3 && line[at] >= '0' && line[at] <= '9'; ++at)
        weight = static_cast<std::int16_t>(weight * 10 + (line[at] - '0'));
    return weight;
}

// True when every byte is a digit 0 to 9 (also for the empty text).
bool IsAllDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Reads one affix file, storing each affix with the kind; returns how many it
// stored. A line that leaves an empty affix (only a level digit and/or a
// mark) is stored and counted like any other.
std::int16_t LoadAffixFile(AffixLoader& loader, std::string_view fileName, AffixKind kind) {
    platform::TextFile file;
    loader.Files.OpenTextOrFail(file, fileName);
    std::int16_t stored = 0;
    util::Text line;
    while (!file.SkipBlanksAndTestEnd()) {
        file.ReadLine(line);
        std::string_view rest = line.View();
        AffixEntry entry;
        // The weight is read first because TakeOffDescription cuts the line at "#", after which no
        // digits could be found.
        entry.Weight = ReadAffixWeight(rest);
        entry.Description = TakeOffDescription(rest);
        rest = util::DropTrailingBlanksAndTabs(rest);
        if (rest.empty()) continue;  // a comment line

        // The rest is not empty here, so the empty text that IsAllDigits accepts cannot reach
        // front(). Only one digit is taken: "12a." gives level 1 and leaves "2a.".
        if (IsAllDigits(rest.substr(0, 1))) {
            entry.Level = static_cast<std::int16_t>(rest.front() - '0');
            rest.remove_prefix(1);
        }
        entry.Mark = AffixInner;
        // One mark at most comes off. Marks in a prefix file are stored but do not set
        // SuffixMarksSeen, so they cannot keep the old-format rule from applying.
        if (rest.ends_with('.') || rest.ends_with(':')) {
            entry.Mark = rest.back() == '.' ? AffixOuter : AffixAny;
            rest.remove_suffix(1);
            if (kind == SuffixKind) loader.SuffixMarksSeen = true;
        }
        util::Text affix(rest);
        // The test sees the whole line as read, description included, not the affix alone.
        if (util::IsUtf8Text(line)) util::ToXSpelling(affix);  // an affix written with ĉ ... is stored as cx ...
        entry.Affix = affix;
        entry.Kind = kind;
        loader.Table.Add(entry);
        ++stored;
    }
    file.Close();
    return stored;
}

// Without any mark in the suffix file: the old-format warning, then every
// stored affix, prefixes included, becomes AffixAny.
void CheckOldSuffixFormat(AffixLoader& loader) {
    if (loader.SuffixMarksSeen) return;
    platform::ShowWarning(loader.Screen, loader.Screen.Text(platform::Msg::OldSuffixFormat), -1, {});
    loader.Table.MarkEveryAffixAny();
}

}  // namespace

void LoadAffixDictionaries(AffixTable& table, const Configuration& config, platform::FileUtilities& files,
                           platform::Console& console) {
    table.Clear();
    AffixLoader loader{table, files, console};
    LoadAffixFile(loader, platform::FindFile(config.SuffixDictName, config.SearchFolders), SuffixKind);
    LoadAffixFile(loader, platform::FindFile(config.PrefixDictName, config.SearchFolders), PrefixKind);
    CheckOldSuffixFormat(loader);
}

}  // namespace morvelin::dict
