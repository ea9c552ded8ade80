// SPDX-License-Identifier: GPL-3.0-or-later
// The options of the Unix kind, beside the DOS switches: one table of every
// long option ("--name") and short one ("-x"), with the kind of value it
// takes and what it sets. The command line looks each option up here; a new
// option is one more row.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/run_settings.h"

namespace morvelin::app {

enum class OptionValue {
    None,      // --name
    Required,  // --name=VALUE or --name VALUE (-x VALUE, -xVALUE for a short one)
    Optional,  // --name or --name=VALUE
};

struct LongOption {
    std::string_view Name;  // as typed: "--no-source", "-q"
    OptionValue Value;
    // Sets what the option means, with its value (none when an optional
    // value was not given); false when the option does not take that value.
    bool (*Apply)(RunSettings& settings, std::optional<std::string_view> value);
};

// Every option, in the order the help lists them.
std::span<const LongOption> LongOptions();

// The option of that name ("--name" without "=VALUE", or "-x"), or null.
const LongOption* FindLongOption(std::string_view name);

}  // namespace morvelin::app
