// SPDX-License-Identifier: GPL-3.0-or-later
// The console's messages in both of its languages, in one table: Russian in
// CP866 (the original's texts, byte for byte) and English in ASCII. A console
// shows the text of its own language; the English texts, being ASCII, read
// the same in CP866 and in UTF-8. Bytes taken from the command line or from
// files are not messages: they go to the console as they are, between the
// pieces of a message.
#pragma once

#include <cstdint>
#include <string_view>

namespace morvelin::platform {

// The language of the console's messages.
enum class Language : std::uint8_t { Russian, English };

// Every message of the console; None is the empty text.
enum class Msg : std::uint8_t {
    None,
    Error,              // "Ошибка" before a stop's message
    Warning,            // "Внимание" before a warning
    OutOfMemory,
    CannotOpen,         // + "NAME"
    Quote,              // the closing double quote after a name
    TooManyNames,
    UnknownSwitch,      // + the rest of the switch argument
    JoinConfigName,     // + the name that followed a lone /i
    ConsoleInput,
    DictionarySizes,    // + roots/prefixes/suffixes
    UnknownMode,        // + the value of analizo
    RulesSearchUsed,
    Progress,           // + the percentage
    OldSuffixFormat,
    TooManyAffixes,
    RootLonger,         // + ROOT + LongerThan + N + Characters
    TranslationLonger,  // + ROOT + LongerThan + N + Characters
    WithoutTranslation, // after RootLonger + ROOT
    EmptyRootSkipped,   // after RootLonger + the root part: a line whose root is only a mark
    LongerThan,
    Characters,
    OrderBrokenIn,      // + DICTIONARY + BrokenAfterWord + WORD + SomeNotFound
    BrokenAfterWord,
    SomeNotFound,
    DictionaryTooLong,
    UnknownCapacity,    // + the value of radikoj + DefaultCapacityUsed + N + RootsTail
    DefaultCapacityUsed,
    RootsTail,
    SortedOnLoad,       // after OrderBrokenIn ... BrokenAfterWord + WORD
    Help,               // the help text of the DOS switches
    // The UTF-8 face's own texts, each shown after "morvelin: ".
    UnixHelp,           // the usage line and both forms of every switch
    CannotOpenFile,     // + 'NAME' + ": " + the reason
    CannotCreateFile,   // + 'NAME' + ": " + the reason
    StandardOutput,     // + ": " + the reason: the listing on standard output refused
    SingleQuote,        // the closing quote after a name
    UnrecognizedOption, // + the option + SingleQuote
    MissingValue,       // + the option + SingleQuote
    InvalidArgument,    // + the option=value + SingleQuote
    TryHelp,            // the line after a usage error
    NoSuchFolder,       // + the path + FolderMissing: an absolute name whose folder is missing
    FolderMissing,
    // The reasons of a failed open or creation.
    ReasonNoEntry,
    ReasonAccess,
    ReasonIsDirectory,
    ReasonNotDirectory,
    ReasonNameTooLong,
    ReasonReadOnly,
    ReasonNoSpace,
    ReasonTooManyFiles,
    ReasonLoop,
    ReasonGuarded,      // a file the run reads or writes itself
    ReasonOther,        // + the error number
    Count_
};

// The message's text in the language.
std::string_view MessageText(Msg id, Language language);

}  // namespace morvelin::platform
