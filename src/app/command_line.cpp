// Command-line parsing and the help text.
#include "app/command_line.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/file_utils.h"
#include "platform/text_file.h"
#include "util/ascii_case.h"
#include "util/cp866.h"
#include "util/utf8.h"

namespace morvelin::app {

namespace {

constexpr auto kTooManyNames = util::Cp866("Слишком много имен файлов");
constexpr auto kUnknownSwitch = util::Cp866("Неизвестный ключ /");
constexpr auto kConsoleInput = util::Cp866("Ввод из стандартного канала. Нажмите <Ctrl-D> для выхода");

// Switch runs begin with "/", and so do absolute paths on this system. An
// argument is taken as a file name when it holds a second "/" and what stands
// before its last "/" is an existing directory (/home/me/text.txt), which no
// valid run of switches looks like unless a one-letter directory is at the root.
bool IsAbsoluteFileName(const std::string& arg) {
    std::size_t last = arg.rfind('/');
    if (last == 0 || last == std::string::npos) return false;
    return platform::IsDirectory(std::string_view(arg).substr(0, last));
}

[[noreturn]] void UnknownSwitch(std::string_view rest) { platform::FatalError(kUnknownSwitch, rest, {}); }

// One argument that begins with "/": the switches stand at every second
// character, the one between two switches being skipped unseen.
void ApplySwitchRun(std::string rest, RunSettings& settings) {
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
                return;  // the rest of the argument is the name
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
}

}  // namespace

RunSettings ParseCommandLine(const std::vector<std::string>& args, platform::Console& console) {
    RunSettings settings;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            settings.HelpRequested = true;
            settings.HelpOnStandardOutput = true;
        } else if (arg == "--version") {
            settings.VersionRequested = true;
        } else if (!arg.empty() && arg[0] == '/' && !IsAbsoluteFileName(arg)) {
            ApplySwitchRun(arg, settings);
        } else if (settings.InputName.Empty()) {
            settings.InputName = arg;
        } else if (settings.OutputName.Empty()) {
            settings.OutputName = arg;
        } else {
            platform::FatalError(kTooManyNames);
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
        console.WriteLine(kConsoleInput);
    }
    if (settings.NoSourceLines) settings.BlankLines = false;
    return settings;
}

void ShowHelp(platform::Console& console) {
    static constexpr auto kHelp = util::Cp866(
        "Значения ключей:"
        "\r\n /1 - без исходного текста"
        "\r\n /a - без выравнивания слов"
        "\r\n /c - без разбора составных слов"
        "\r\n /l - без разрезания длинных строк"
        "\r\n /i<файл> - файл инициализации"
        "\r\n /u - вывод нераспознанных слов"
        "\r\n /d - отладочный вывод"
        "\r\n /p - без указателя прогресса"
        "\r\n /m<c> - пометка неизвестных слов"
        "\r\n /s - без \"интеллектуальной замены\""
        "\r\n /x - не разделять пустыми строками"
        "\r\n /h или /? - вывод данного сообщения");
    console.WriteLine(kHelp);
}

void ShowVersion(platform::Console& console) { console.WriteLine("Morvelin " MORVELIN_VERSION); }

}  // namespace morvelin::app
