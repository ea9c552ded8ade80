// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line parsing and the help text.
#include "app/command_line.h"

#include <algorithm>
#include <utility>

#include "platform/errors.h"
#include "platform/file_utils.h"
#include "platform/text_file.h"
#include "util/ascii_case.h"
#include "util/utf8.h"

namespace morvelin::app {

namespace {


// Switch runs begin with "/", and so do absolute paths on this system. An
// argument is taken as a file name when it holds a second "/" and what stands
// before its last "/" is an existing directory (/home/me/text.txt), which no
// valid run of switches looks like unless a one-letter directory is at the root.
bool IsAbsoluteFileName(const std::string& arg) {
    std::size_t last = arg.rfind('/');
    if (last == 0 || last == std::string::npos) return false;
    return platform::IsDirectory(std::string_view(arg).substr(0, last));
}

// The options of the Unix kind, beside the DOS switches: each with its
// name as typed ("--name" or "-x"), whether it takes a value (written
// "--name=VALUE"), and what it sets. A value that the option does not accept
// makes Apply return false.
enum class OptionValue { None, Required };

struct Option {
    std::string_view Name;
    OptionValue Value;
    bool (*Apply)(RunSettings& settings, std::string_view value);
};

constexpr Option kOptions[] = {
    {"--help", OptionValue::None,
     [](RunSettings& s, std::string_view) { return s.HelpRequested = s.HelpOnStandardOutput = true; }},
    {"-h", OptionValue::None,
     [](RunSettings& s, std::string_view) { return s.HelpRequested = s.HelpOnStandardOutput = true; }},
    {"--version", OptionValue::None, [](RunSettings& s, std::string_view) { return s.VersionRequested = true; }},
    {"--lang", OptionValue::Required,
     [](RunSettings& s, std::string_view value) {
         if (value == "ru") s.GlossLanguage = platform::Language::Russian;
         else if (value == "en") s.GlossLanguage = platform::Language::English;
         else return false;
         return true;
     }},
};

// The option that the argument names: "--name" for one without a value,
// "--name=VALUE" for one with; none for anything else.
const Option* FindOption(std::string_view arg) {
    for (const Option& option : kOptions) {
        if (!arg.starts_with(option.Name)) continue;
        const std::string_view rest = arg.substr(option.Name.size());
        if (option.Value == OptionValue::None ? rest.empty() : rest.starts_with('=')) return &option;
    }
    return nullptr;
}

void ApplyOption(const Option& option, std::string_view arg, RunSettings& settings) {
    const std::string_view value = option.Value == OptionValue::None ? std::string_view{} : arg.substr(option.Name.size() + 1);
    if (!option.Apply(settings, value)) platform::FatalError(platform::Msg::InvalidValue, arg, platform::Msg::Quote);
}

[[noreturn]] void UnknownSwitch(std::string_view rest) { platform::FatalError(platform::Msg::UnknownSwitch, rest, platform::Msg::None); }

// One argument that begins with "/": the switches stand at every second
// character, the one between two switches being skipped unseen. True when
// it ends with /i and no name (the configuration is read from standard input).
bool ApplySwitchRun(std::string rest, RunSettings& settings) {
    while (!rest.empty()) {
        rest.erase(0, 1);
        if (rest.empty()) UnknownSwitch(" ");
        switch (util::LowerChar(rest[0])) {
            case '1': settings.NoSourceLines = true; break;
            case 'a': settings.NoAlignment = true; break;
            case 'c': settings.NoCompounds = true; break;
            case 'l': settings.NoLineSplitting = true; break;
            case 'u': settings.WriteUnknown = true; break;
            case 'd': settings.DebugMode = true; break;
            case 'p': settings.ShowProgress = false; break;
            case 's': settings.SmartSubstitution = false; break;
            case 'x': settings.BlankLines = false; break;
            case 'h':
            case '?': settings.HelpRequested = true; break;
            case 'i':
                settings.ConfigName = std::string_view(rest).substr(1);
                settings.ConfigGiven = true;
                return rest.size() == 1;  // the rest of the argument is the name
            case 'm':
                if (rest.size() == 1) {
                    settings.UnknownMark = "*";
                } else {
                    // The mark is one character: a whole UTF-8 one where the
                    // bytes form one, else one byte.
                    const std::size_t length = std::max<std::size_t>(1, util::Utf8CharacterLength(rest, 1));
                    settings.UnknownMark = std::string_view(rest).substr(1, length);
                    rest.erase(0, length);
                }
                break;
            default: UnknownSwitch(rest);
        }
        rest.erase(0, 1);
    }
    return false;
}

// "/i name", written the way other programs take an argument, would read the
// configuration from standard input and take the name as the input, so
// that the next file name, the listing, replaces a file of the user. The
// name is taken as the configuration meant when it ends in .ini, or when
// standard input holds no configuration (a terminal, or empty); the run then
// stops before anything is written and shows the spelling meant.
void RefuseSeparateConfigName(const std::string& name) {
    if (!platform::IsReadableFile(name)) return;
    const bool iniName = name.size() >= 4 && util::LowerString(std::string_view(name).substr(name.size() - 4)) == ".ini";
    if (!iniName && !platform::StandardInputIsTerminal() && !platform::StandardInputIsEmpty()) return;
    platform::FatalError(platform::Msg::JoinConfigName, name, platform::Msg::None);
}

}  // namespace

RunSettings ParseCommandLine(const std::vector<std::string>& args, platform::Console& console) {
    RunSettings settings;
    bool configFromInput = false;  // the argument before ended with /i and no name
    for (const std::string& arg : args) {
        const bool afterLoneConfigSwitch = std::exchange(configFromInput, false);
        if (const Option* option = FindOption(arg); option != nullptr) {
            ApplyOption(*option, arg, settings);
        } else if (!arg.empty() && arg[0] == '/' && !IsAbsoluteFileName(arg)) {
            configFromInput = ApplySwitchRun(arg, settings);
        } else {
            if (afterLoneConfigSwitch && settings.ConfigName.Empty()) RefuseSeparateConfigName(arg);
            if (settings.InputName.Empty()) settings.InputName = arg;
            else if (settings.OutputName.Empty()) settings.OutputName = arg;
            else platform::FatalError(platform::Msg::TooManyNames);
        }
    }
    if (platform::IsStandardStreamName(settings.InputName) || platform::IsStandardStreamName(settings.OutputName))
        settings.ShowProgress = false;
    // In a file or a pipe the indicator would leave its backspaces behind.
    if (!console.IsTerminal()) settings.ShowProgress = false;
    // Console input is the keyboard; a text piped in keeps its source lines.
    const bool consoleInput = platform::IsStandardStreamName(settings.InputName) && platform::StandardInputIsTerminal();
    if (consoleInput && !settings.HelpRequested && !settings.VersionRequested) {
        settings.NoSourceLines = true;
        console.WriteLine(console.Text(platform::Msg::ConsoleInput));
    }
    if (settings.NoSourceLines) settings.BlankLines = false;
    return settings;
}

void ShowHelp(platform::Console& console) { console.WriteLine(console.Text(platform::Msg::Help)); }

void ShowVersion(platform::Console& console) { console.WriteLine("Morvelin " MORVELIN_VERSION); }

}  // namespace morvelin::app
