// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures for the end-to-end tests: a tiny dictionary set written into a
// scratch directory, and the console texts the runs are expected to show.
#pragma once

#include <dirent.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "util/cp866.h"

#if defined(__SANITIZE_ADDRESS__)
#define MORVELIN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVELIN_ADDRESS_SANITIZER 1
#endif
#endif

inline constexpr auto kBanner = "Morvelin, v.1.20, 2002\r\n";

// Roots bon, hund, kaj., mi:, sxip, vapor; suffixes n j o a et with levels;
// the prefix mal.
inline void WriteSmallDictionaries(const ScratchDir& dir) {
    dir.Write("cxefa.dic", CrLf({"# test roots", "bon\tgood", "hund dog", "kaj.\tand", "mi:\tI", "sxip\tship",
                                 "vapor\tsteam"}));
    dir.Write("sufikso.dic", CrLf({"0n.", "1j:", "2o:", "2a:", "3et"}));
    dir.Write("prefikso.dic", CrLf({"mal"}));
}

inline std::string SizesLine(const std::string& numbers) {
    static constexpr auto kSizes = morvelin::util::Cp866("Размеры словарей: ");
    return std::string(kSizes.View()) + numbers + "\r\n";
}

inline std::string ErrorLine(std::string_view message) {
    static constexpr auto kError = morvelin::util::Cp866("Ошибка: ");
    return std::string(kError.View()) + std::string(message) + "\r\n";
}

inline std::string WarningLine(std::string_view text) {
    static constexpr auto kWarning = morvelin::util::Cp866("Внимание: ");
    return std::string(kWarning.View()) + std::string(text) + "\r\n";
}

inline std::string CreationFailure(const std::string& name) { return "File \"" + name + "\" can't be created !\r\n"; }

inline bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The hidden names of the directory: where temporaries would be left.
inline std::vector<std::string> HiddenFilesIn(const std::string& dir) {
    std::vector<std::string> names;
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) return names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && name[0] == '.') names.push_back(name);
    }
    ::closedir(listing);
    return names;
}
