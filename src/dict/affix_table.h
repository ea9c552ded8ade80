// The affix table: the suffixes (in the order of their file) followed by the
// prefixes (in the order of theirs), each with its position mark and level.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "util/file_utils.h"
#include "util/short_string.h"

struct Configuration;

enum AffixMark : std::uint8_t {
    AffixAny = 0,    // mark ":": any position
    AffixInner = 1,  // no mark: only after a suffix further out
    AffixOuter = 2,  // mark ".": only the word-final suffix
};

enum AffixKind : std::uint8_t {
    PrefixKind = 1,
    SuffixKind = 2,
};

struct AffixEntry {
    RootText Affix;
    DescriptionText Description;
    std::uint8_t Mark = AffixInner;
    std::uint8_t Kind = SuffixKind;
    std::int16_t Level = 0;
    // How common the affix is, for the grammar mode's choice among readings:
    // the digits written right after the line's "#" (#7 causative); 0 without.
    // The description keeps them, as a loader that knows no weights reads it.
    std::int16_t Weight = 0;
};

struct AffixTable {
    static constexpr int Capacity = 100;

    // Positions count from 1.
    const AffixEntry& At(int position) const { return Entries[static_cast<std::size_t>(position - 1)]; }

    std::array<AffixEntry, Capacity> Entries{};
    std::int16_t PrefixCount = 0;
    std::int16_t SuffixCount = 0;
    std::int16_t AffixCount = 0;
};

// Loads the suffix dictionary, then the prefix dictionary, and applies the
// old-format rule (no position mark in the suffix file: every mark becomes
// AffixAny, with a warning). A file that cannot be opened and a 101st affix
// stop the run.
void LoadAffixDictionaries(AffixTable& table, const Configuration& config, FileUtilities& files, Console& console);

// What the loading steps work on. SuffixMarksSeen is set when a suffix line
// ends in a position mark.
struct AffixLoader {
    AffixTable& Table;
    FileUtilities& Files;
    Console& Screen;
    bool SuffixMarksSeen = false;
};

// Reads one affix file, storing each affix with the kind; counter is set to 0
// first and counts the file's affixes. A line that leaves an empty affix (only
// a level digit and/or a mark) is stored and counted like any other.
void LoadAffixFile(AffixLoader& loader, std::string_view fileName, AffixKind kind, std::int16_t& counter);
// Without any mark in the suffix file: the old-format warning, then every
// stored affix, prefixes included, becomes AffixAny.
void CheckOldSuffixFormat(AffixLoader& loader);
// The weight written right after the first "#" of an affix line: up to three
// digits, no blank between; 0 when the line has none.
std::int16_t ReadAffixWeight(std::string_view line);
// True when every byte is a digit 0 to 9 (also for the empty text).
bool IsAllDigits(std::string_view text);
