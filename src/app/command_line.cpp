// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line parsing and the help text.
#include "app/command_line.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/long_options.h"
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

// Switch runs begin with "/", and so are absolute paths written. An
// argument that is no valid run of switches is taken for a path, on the
// UTF-8 face, when its folder part holds a piece longer than one character
// (/nonexist/dir/out.txt), which no run of switches does: its folder is
// missing, or it would have been a file name above.
bool LooksLikePath(std::string_view arg) {
    const std::size_t last = arg.rfind('/');
    if (last == 0 || last == std::string_view::npos) return false;
    std::size_t start = 1;
    while (start < last) {
        const std::size_t end = arg.find('/', start);
        if (end - start > 1) return true;
        start = end + 1;
    }
    return false;
}

// An argument that begins with "-" and is more than "-": one option, and
// its value from "=VALUE", the rest of a short option ("-cFILE") or the next
// argument. Returns the number of arguments taken beyond this one. Any
// fault is a usage error.
std::size_t ApplyOption(const std::vector<std::string>& args, std::size_t at, RunSettings& settings) {
    const std::string_view arg = args[at];
    const bool longForm = arg.starts_with("--");
    const std::size_t equals = longForm ? arg.find('=') : std::string_view::npos;
    std::string_view name = arg.substr(0, equals);
    std::optional<std::string_view> value;
    if (equals != std::string_view::npos) value = arg.substr(equals + 1);
    const LongOption* option = FindLongOption(name);
    // A short option with a value may carry it joined: -cFILE.
    if (option == nullptr && !longForm && arg.size() > 2) {
        option = FindLongOption(arg.substr(0, 2));
        if (option != nullptr && option->Value == OptionValue::Required) {
            name = arg.substr(0, 2);
            value = arg.substr(2);
        } else {
            option = nullptr;
        }
    }
    if (option == nullptr) platform::UsageError(platform::Msg::UnrecognizedOption, arg, platform::Msg::SingleQuote);
    std::size_t taken = 0;
    if (option->Value == OptionValue::None && value) {
        platform::UsageError(platform::Msg::UnrecognizedOption, arg, platform::Msg::SingleQuote);
    } else if (option->Value == OptionValue::Required && !value) {
        if (at + 1 >= args.size()) platform::UsageError(platform::Msg::MissingValue, name, platform::Msg::SingleQuote);
        value = args[at + 1];
        taken = 1;
    }
    if (!option->Apply(settings, value)) {
        const std::string given = std::string(name) + "=" + std::string(value.value_or(""));
        platform::UsageError(platform::Msg::InvalidArgument, given, platform::Msg::SingleQuote);
    }
    return taken;
}

[[noreturn]] void UnknownSwitch(std::string_view rest) {
    platform::FatalError(platform::Msg::UnknownSwitch, rest, platform::Msg::None);
}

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
    bool optionsEnded = false;     // after "--" every argument is a file name
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::string& arg = args[at];
        const bool afterLoneConfigSwitch = std::exchange(configFromInput, false);
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            at += ApplyOption(args, at, settings);
        } else if (!optionsEnded && !arg.empty() && arg[0] == '/' && !IsAbsoluteFileName(arg)) {
            if (console.IsDosFace() || !LooksLikePath(arg)) {
                configFromInput = ApplySwitchRun(arg, settings);
            } else {
                try {
                    RunSettings trial = settings;
                    configFromInput = ApplySwitchRun(arg, trial);
                    settings = trial;
                } catch (const platform::FatalStop&) {
                    platform::FatalError(platform::Msg::NoSuchFolder, arg, platform::Msg::FolderMissing);
                }
            }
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
        settings.ConsoleInput = true;
    }
    if (settings.NoSourceLines) settings.BlankLines = false;
    return settings;
}

void ShowConsoleInputMessage(platform::Console& console) {
    console.WriteLine(console.Text(platform::Msg::ConsoleInput));
}

void ShowHelp(platform::Console& console) {
    console.WriteLine(console.Text(console.IsDosFace() ? platform::Msg::Help : platform::Msg::UnixHelp));
}

void ShowVersion(platform::Console& console) { console.WriteLine("Morvelin " MORVELIN_VERSION); }

}  // namespace morvelin::app
