// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the key=value configuration file over the defaults. The key is the
// text before the first "=", lower-cased and untrimmed; the value is the rest
// of the line as written (only the substitution rules are lower-cased).
#include "dict/configuration.h"

#include <array>
#include <cstddef>

#include "platform/text_file.h"
#include "util/ascii_case.h"

namespace morvelin::dict {

namespace {

struct Setting {
    std::string_view Key;
    util::Text Configuration::*Field;
};

// "substutuoj" is the key's historical spelling, still read.
constexpr std::array<Setting, 10> kSettings = {{
    {"cxefa", &Configuration::MainDictName},
    {"prefiksoj", &Configuration::PrefixDictName},
    {"sufiksoj", &Configuration::SuffixDictName},
    {"aldono", &Configuration::AdditionDictName},
    {"kroma", &Configuration::FurtherDictName},
    {"radikoj", &Configuration::RootCapacity},
    {"separiloj", &Configuration::LinkingVowels},
    {"substituoj", &Configuration::SubstitutionRules},
    {"substutuoj", &Configuration::SubstitutionRules},
    {"analizo", &Configuration::AnalysisMode},
}};

void ApplySetting(Configuration& config, std::string_view key, std::string_view value) {
    for (const Setting& setting : kSettings) {
        if (key != setting.Key) continue;
        config.*setting.Field =
            setting.Field == &Configuration::SubstitutionRules ? util::LowerString(value) : util::Text(value);
        return;
    }
}

// The value of radikoj as a number from 1 to kMostRootCapacity, or 0 when it
// is not one (empty, a sign, a blank, a letter, zero or too large). Read digit
// by digit, so that no length of value overflows; leading zeros are allowed.
std::size_t CapacityNumber(std::string_view value) {
    std::size_t number = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + static_cast<std::size_t>(c - '0');
        if (number > kMostRootCapacity) return 0;
    }
    return number;
}

}  // namespace

bool UsesGrammarMode(const Configuration& config) { return util::LowerString(config.AnalysisMode) == "gramatiko"; }

bool KnowsAnalysisMode(const Configuration& config) {
    const util::Text mode = util::LowerString(config.AnalysisMode);
    return mode.Empty() || mode == "reguloj" || mode == "gramatiko";
}

bool KnowsRootCapacity(const Configuration& config) {
    return config.RootCapacity.Empty() || CapacityNumber(config.RootCapacity) != 0;
}

std::size_t RootCapacity(const Configuration& config) {
    const std::size_t number = CapacityNumber(config.RootCapacity);
    return number != 0 ? number : kDefaultRootCapacity;
}

bool HoldsSettings(std::string_view configName) {
    platform::TextFile file;
    if (file.OpenForReading(configName) != 0) return false;
    util::Text line;
    while (!file.AtEnd()) {
        file.ReadLine(line);
        const std::size_t equals = line.View().find('=');
        if (equals == std::string_view::npos) continue;
        const util::Text key = util::LowerString(line.View().substr(0, equals));
        for (const Setting& setting : kSettings)
            if (key == setting.Key) return true;
    }
    return false;
}

Configuration ReadConfiguration(const util::FileName& configName, platform::FileUtilities& files) {
    Configuration config;
    platform::TextFile file;
    if (files.OpenTextForReading(file, configName) != 0) return config;
    // From standard input the configuration ends at its Ctrl-Z: the text follows.
    if (platform::IsStandardStreamName(configName)) file.ShareWithNextReader();
    util::Text line;
    while (!file.AtEnd()) {
        file.ReadLine(line);
        std::size_t equals = line.View().find('=');
        if (equals == std::string_view::npos) continue;
        ApplySetting(config, util::LowerString(line.View().substr(0, equals)), line.View().substr(equals + 1));
    }
    file.Close();
    return config;
}

}  // namespace morvelin::dict
