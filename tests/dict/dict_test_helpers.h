// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the dictionary tests: the error-stop message of an action, and
// the console form of a warning.
#pragma once

#include <string>
#include <string_view>

#include "platform/errors.h"
#include "util/cp866.h"

// The message the action stopped the run with, or "<no stop>".
template <typename Action>
std::string FatalMessage(Action&& action) {
    try {
        action();
    } catch (const morvelin::platform::FatalStop& stop) {
        return stop.Text(morvelin::platform::Language::Russian).Str();
    }
    return "<no stop>";
}

// Bytes of a warning line as the console receives them (no colour escapes).
inline std::string WarningLine(std::string_view text) {
    static constexpr auto kWarning = morvelin::util::Cp866("Внимание: ");
    return std::string(kWarning.View()) + std::string(text) + "\r\n";
}
