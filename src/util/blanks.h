// SPDX-License-Identifier: GPL-3.0-or-later
// Trimming of the blanks and tabs around the fields of dictionary lines.
#pragma once

#include <cstddef>
#include <string_view>

namespace morvelin::util {

inline constexpr std::string_view kBlankAndTab = " \t";

// The text without its leading blanks and tabs.
constexpr std::string_view DropLeadingBlanksAndTabs(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlankAndTab);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The text without its trailing blanks and tabs.
constexpr std::string_view DropTrailingBlanksAndTabs(std::string_view text) {
    const std::size_t last = text.find_last_not_of(kBlankAndTab);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace morvelin::util
