// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the console's messages: each row the Russian text (turned
// into CP866 at compile time) beside its English counterpart. CR LF inside a
// text is a line end of the console.
#include "platform/messages.h"

#include <array>
#include <cstddef>

#include "util/cp866.h"

namespace morvelin::platform {

namespace {

// One message in both languages, the Russian text held as CP866 bytes.
template <std::size_t N>
struct Both {
    // Carried into the table row only so that RowsInOrder can compare it with the row's place; the
    // lookup itself goes by index and does not read it.
    Msg Id;
    // N is the size of the source literal, so messages of different lengths are different types
    // and cannot share one array; RowOf removes that difference.
    util::cp866::Encoded<N> Russian;
    // Kept as a view of the literal and not converted, so the text must stay ASCII to read the
    // same on both faces.
    std::string_view English;
};

// N is deduced from the reference to the literal's array; a plain pointer would lose the length.
// Being consteval, the conversion to CP866 is done while compiling, and a run spends no time or
// memory on it.
template <std::size_t N>
consteval Both<N> Message(Msg id, const char (&russian)[N], std::string_view english) {
    return {id, util::Cp866(russian), english};
}

// Gives number 0 a real row, so looking up None yields an empty text in both languages and needs
// no special case.
constexpr auto kNone = Message(Msg::None, "", "");
// Holds no colon: SetStopFace adds ": " after it when it builds the DOS face's out-of-memory line.
constexpr auto kError = Message(Msg::Error, "Ошибка", "Error");
constexpr auto kWarning = Message(Msg::Warning, "Внимание", "Warning");
// SetStopFace copies this text into a buffer of 128 bytes and cuts what does not fit. The longest
// line now is the Russian one in UTF-8: 10 bytes of "morvelin: ", 32 of text and 1 line end, 43 in
// all. StopOutOfMemory has its own copy of the Russian wording for the time before the face is
// set, so a change here has to be made there too.
constexpr auto kOutOfMemory = Message(Msg::OutOfMemory, "Не хватает памяти", "Out of memory");
// Ends with the opening quote. The name goes to the console as it is and Quote closes it:
// CannotOpen, a.txt and Quote read as Cannot open file "a.txt".
constexpr auto kCannotOpen = Message(Msg::CannotOpen, "Не открыть файл \"", "Cannot open file \"");
constexpr auto kQuote = Message(Msg::Quote, "\"", "\"");
constexpr auto kTooManyNames = Message(Msg::TooManyNames, "Слишком много имен файлов", "Too many file names");
// The slash belongs to the text, so only what followed it is appended: a rest of "z" reads
// "Unknown switch /z".
constexpr auto kUnknownSwitch = Message(Msg::UnknownSwitch, "Неизвестный ключ /", "Unknown switch /");
constexpr auto kJoinConfigName =
    Message(Msg::JoinConfigName, "Имя файла инициализации пишется слитно с ключом: /i",
            "The configuration file's name is written joined to the switch: /i");
constexpr auto kConsoleInput = Message(Msg::ConsoleInput, "Ввод из стандартного канала. Нажмите <Ctrl-D> для выхода",
                                       "Reading the text from the keyboard. Press <Ctrl-D> to end it");
constexpr auto kDictionarySizes = Message(Msg::DictionarySizes, "Размеры словарей: ", "Dictionary sizes: ");
constexpr auto kUnknownMode =
    Message(Msg::UnknownMode, "Неизвестный способ разбора analizo=", "Unknown analysis mode analizo=");
// The leading comma makes this the tail of a line already begun, as in "Unknown analysis mode
// analizo=x, analysing by the rules (reguloj)".
constexpr auto kRulesSearchUsed =
    Message(Msg::RulesSearchUsed, ", разбор по правилам (reguloj)", ", analysing by the rules (reguloj)");
constexpr auto kProgress = Message(Msg::Progress, "Сделано: ", "Done: ");
constexpr auto kOldSuffixFormat =
    Message(Msg::OldSuffixFormat, "Используется устаревший словарь суффиксов (версии <=1.1xx)",
            "The suffix dictionary is of the old format (versions <=1.1xx)");
constexpr auto kTooManyAffixes = Message(Msg::TooManyAffixes, "Слишком много аффиксов", "Too many affixes");
// Stops at the opening quote and says nothing of length, because three messages start with it: the
// one for a root that is too long, WithoutTranslation and EmptyRootSkipped. Each of their next
// pieces begins with the closing quote.
constexpr auto kRootLonger = Message(Msg::RootLonger, "Корень \"", "Root \"");
constexpr auto kTranslationLonger = Message(Msg::TranslationLonger, "Перевод корня \"", "The translation of root \"");
constexpr auto kWithoutTranslation =
    Message(Msg::WithoutTranslation, "\" без перевода", "\" has no translation");
constexpr auto kEmptyRootSkipped =
    Message(Msg::EmptyRootSkipped, "\" без корня, строка пропущена", "\" has no root, the line is skipped");
// Closes the quote opened by RootLonger or TranslationLonger and leaves room for the number: root
// "abc" with a limit of 2 reads Root "abc" is longer than 2 characters! The Russian piece ends
// with two spaces and the English one with a single space.
constexpr auto kLongerThan = Message(Msg::LongerThan, "\" длиннее  ", "\" is longer than ");
constexpr auto kCharacters = Message(Msg::Characters, " символов!", " characters!");
// The dictionary's name follows without quotes, which is why the next piece, BrokenAfterWord,
// begins with a space.
constexpr auto kOrderBrokenIn =
    Message(Msg::OrderBrokenIn, "Алфавитный порядок в словаре ", "The alphabetical order of dictionary ");
// Leaves a quote open for the word. SomeNotFound or SortedOnLoad must follow it, since both start
// with the closing quote and then go to a new line.
constexpr auto kBrokenAfterWord = Message(Msg::BrokenAfterWord, " нарушен после слова \"", " is broken after \"");
constexpr auto kSomeNotFound = Message(Msg::SomeNotFound, "\"\r\nНекоторые слова не будут найдены!",
                                       "\"\r\nSome words will not be found!");
constexpr auto kDictionaryTooLong =
    Message(Msg::DictionaryTooLong, "Слишком длинный словарь", "The dictionary is too long");
// First of a line in five pieces: with the value "abc" and a capacity of 500 it reads "Invalid
// number of roots radikoj=abc, the dictionary holds 500 roots".
constexpr auto kUnknownCapacity =
    Message(Msg::UnknownCapacity, "Неверное число корней radikoj=", "Invalid number of roots radikoj=");
constexpr auto kDefaultCapacityUsed =
    Message(Msg::DefaultCapacityUsed, ", словарь вмещает ", ", the dictionary holds ");
constexpr auto kRootsTail = Message(Msg::RootsTail, " корней", " roots");
constexpr auto kSortedOnLoad = Message(Msg::SortedOnLoad, "\"\r\nСловарь упорядочен при загрузке.",
                                       "\"\r\nThe dictionary was sorted on loading.");
// The adjacent literals join into one text for each language, and the single comma after the last
// Russian line parts the two; without it Message would get two arguments and not compile. Each
// line after the first brings its own CR LF in front, so the text ends without a line end. A
// switch added to one language needs its line in the other as well, since nothing compares them.
constexpr auto kHelp = Message(Msg::Help,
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
                               "\r\n /h или /? - вывод данного сообщения",
                               "Switches:"
                               "\r\n /1 - no source text"
                               "\r\n /a - no alignment of the words"
                               "\r\n /c - no splitting of compounds"
                               "\r\n /l - no wrapping of long lines"
                               "\r\n /i<file> - configuration file"
                               "\r\n /u - write the unknown words out"
                               "\r\n /d - debug trace"
                               "\r\n /p - no progress indicator"
                               "\r\n /m<c> - mark the unknown words"
                               "\r\n /s - no \"smart substitution\""
                               "\r\n /x - no blank lines between the pairs"
                               "\r\n /h or /? - this message");

// The columns are made with spaces: the slash forms start after 26 characters and the descriptions
// after 35, in both languages. Count characters, not source bytes, when editing the Russian lines,
// because a Cyrillic letter takes two bytes in UTF-8 but one in CP866. An option without a slash
// form leaves the middle column blank.
constexpr auto kUnixHelp = Message(
    Msg::UnixHelp,
    "Использование: morvelin [ПАРАМЕТР]... [ТЕКСТ [ЛИСТИНГ]]"
    "\r\nПодстрочный разбор эсперантского ТЕКСТА по словам в ЛИСТИНГ (без имён или"
    "\r\nс именем \"-\": стандартный ввод и стандартный вывод)."
    "\r\n"
    "\r\n      --no-source         /1       без исходного текста"
    "\r\n      --no-align          /a       без выравнивания слов"
    "\r\n      --no-compounds      /c       без разбора составных слов"
    "\r\n      --no-wrap           /l       без разрезания длинных строк"
    "\r\n  -c, --config=ФАЙЛ       /iФАЙЛ   файл инициализации"
    "\r\n      --unknown-list      /u       вывод нераспознанных слов в nekonata.dic"
    "\r\n      --trace             /d       отладочный вывод в debug.log"
    "\r\n      --no-progress       /p       без указателя прогресса"
    "\r\n      --mark[=C]          /m[C]    пометка неизвестных слов (по умолчанию *)"
    "\r\n      --no-substitutions  /s       без \"интеллектуальной замены\""
    "\r\n      --compact           /x       не разделять пустыми строками"
    "\r\n  -q, --quiet                      без заставки, размеров, статистики и прогресса"
    "\r\n      --width=N                    ширина листинга (80 по умолчанию)"
    "\r\n      --lang=ru|en                 словари с русскими или английскими переводами"
    "\r\n      --format=ВИД                 listing (листинг), tsv, json или html"
    "\r\n      --vocabulary                 словарь текста: корни по частоте (TSV)"
    "\r\n      --unknown                    только нераспознанные слова, по одному в строке"
    "\r\n  -h, --help              /h, /?   вывод данного сообщения"
    "\r\n  -V, --version                    версия программы"
    "\r\n      --                           дальше только имена файлов",
    "Usage: morvelin [OPTION]... [TEXT [LISTING]]"
    "\r\nAnnotates the Esperanto TEXT word by word into the LISTING (with no name or"
    "\r\nthe name \"-\": standard input and standard output)."
    "\r\n"
    "\r\n      --no-source         /1       no source text, only the analyses"
    "\r\n      --no-align          /a       no alignment of the words"
    "\r\n      --no-compounds      /c       no splitting of compounds"
    "\r\n      --no-wrap           /l       no wrapping of long lines"
    "\r\n  -c, --config=FILE       /iFILE   the configuration file"
    "\r\n      --unknown-list      /u       write the unknown words to nekonata.dic"
    "\r\n      --trace             /d       write the debug trace to debug.log"
    "\r\n      --no-progress       /p       no progress indicator"
    "\r\n      --mark[=C]          /m[C]    mark the unknown words (with * by default)"
    "\r\n      --no-substitutions  /s       no \"smart substitution\""
    "\r\n      --compact           /x       no blank lines between the pairs"
    "\r\n  -q, --quiet                      no banner, sizes, statistics or progress"
    "\r\n      --width=N                    the wrap column (80 by default)"
    "\r\n      --lang=ru|en                 the Russian or the English gloss set"
    "\r\n      --format=VIEW                listing (the default), tsv, json or html"
    "\r\n      --vocabulary                 the text's roots by frequency (TSV)"
    "\r\n      --unknown                    only the unknown words, one a line"
    "\r\n  -h, --help              /h, /?   this message"
    "\r\n  -V, --version                    the version"
    "\r\n      --                           only file names follow");
// Starts in lower case because it stands after "morvelin: ". With SingleQuote, a colon and a
// reason the whole line reads: morvelin: cannot open 'a.txt': No such file or directory.
constexpr auto kCannotOpenFile = Message(Msg::CannotOpenFile, "не открыть файл '", "cannot open '");
constexpr auto kCannotCreateFile = Message(Msg::CannotCreateFile, "не создать файл '", "cannot create '");
// Takes the place of a quoted name and opens no quote, so the colon and the reason follow it
// directly, without SingleQuote.
constexpr auto kStandardOutput = Message(Msg::StandardOutput, "стандартный вывод", "standard output");
constexpr auto kSingleQuote = Message(Msg::SingleQuote, "'", "'");
constexpr auto kUnrecognizedOption =
    Message(Msg::UnrecognizedOption, "неизвестный параметр '", "unrecognized option '");
constexpr auto kMissingValue = Message(Msg::MissingValue, "нет значения у параметра '", "option requires an argument: '");
constexpr auto kInvalidArgument = Message(Msg::InvalidArgument, "недопустимое значение '", "invalid argument '");
constexpr auto kTryHelp = Message(Msg::TryHelp, "Подробнее: 'morvelin --help'.",
                                  "Try 'morvelin --help' for more information.");
// The quote opened here is closed by FolderMissing, not by SingleQuote: the path /x/a.txt gives no
// such directory for the file '/x/a.txt' (it does not exist).
constexpr auto kNoSuchFolder = Message(Msg::NoSuchFolder, "нет папки файла '", "no such directory for the file '");
constexpr auto kFolderMissing = Message(Msg::FolderMissing, "' (она не существует)", "' (it does not exist)");
constexpr auto kReasonNoEntry = Message(Msg::ReasonNoEntry, "Нет такого файла или каталога", "No such file or directory");
constexpr auto kReasonAccess = Message(Msg::ReasonAccess, "Отказано в доступе", "Permission denied");
constexpr auto kReasonIsDirectory = Message(Msg::ReasonIsDirectory, "Это каталог", "Is a directory");
constexpr auto kReasonNotDirectory = Message(Msg::ReasonNotDirectory, "Это не каталог", "Not a directory");
constexpr auto kReasonNameTooLong =
    Message(Msg::ReasonNameTooLong, "Слишком длинное имя файла", "File name too long");
constexpr auto kReasonReadOnly =
    Message(Msg::ReasonReadOnly, "Файловая система только для чтения", "Read-only file system");
constexpr auto kReasonNoSpace =
    Message(Msg::ReasonNoSpace, "На устройстве не осталось места", "No space left on device");
constexpr auto kReasonTooManyFiles =
    Message(Msg::ReasonTooManyFiles, "Слишком много открытых файлов", "Too many open files");
constexpr auto kReasonLoop =
    Message(Msg::ReasonLoop, "Слишком много символьных ссылок", "Too many levels of symbolic links");
constexpr auto kReasonGuarded = Message(Msg::ReasonGuarded, "Этот файл читает или пишет сам запуск",
                                        "The run reads or writes this file itself");
// Unlike the other reasons it ends with a space, because the error number is appended: 5 reads
// "Error 5".
constexpr auto kReasonOther = Message(Msg::ReasonOther, "Ошибка ", "Error ");

// A message without its length in the type, so that texts of all sizes fit one array. Both texts
// are views and own nothing.
struct Row {
    Msg Id;
    std::string_view Russian;
    std::string_view English;
};

// The Russian view refers to the bytes held inside the message, so the argument has to outlive the
// row. The constants above do: they have static storage and last for the whole run.
template <std::size_t N>
constexpr Row RowOf(const Both<N>& message) {
    return {message.Id, message.Russian.View(), message.English};
}

// The place in this list is what counts, not the order of the constants above: a new message goes
// here at the same position as in Msg. The array's size is deduced from the rows, so a forgotten
// row makes the table shorter instead of leaving an empty row at its end.
constexpr std::array kTable = {
    RowOf(kNone),           RowOf(kError),          RowOf(kWarning),         RowOf(kOutOfMemory),
    RowOf(kCannotOpen),     RowOf(kQuote),          RowOf(kTooManyNames),    RowOf(kUnknownSwitch),
    RowOf(kJoinConfigName), RowOf(kConsoleInput),   RowOf(kDictionarySizes), RowOf(kUnknownMode),    RowOf(kRulesSearchUsed),
    RowOf(kProgress),       RowOf(kOldSuffixFormat), RowOf(kTooManyAffixes), RowOf(kRootLonger),
    RowOf(kTranslationLonger), RowOf(kWithoutTranslation), RowOf(kEmptyRootSkipped), RowOf(kLongerThan),  RowOf(kCharacters),      RowOf(kOrderBrokenIn),
    RowOf(kBrokenAfterWord), RowOf(kSomeNotFound),  RowOf(kDictionaryTooLong), RowOf(kUnknownCapacity),
    RowOf(kDefaultCapacityUsed), RowOf(kRootsTail), RowOf(kSortedOnLoad), RowOf(kHelp),
    RowOf(kUnixHelp), RowOf(kCannotOpenFile), RowOf(kCannotCreateFile), RowOf(kStandardOutput), RowOf(kSingleQuote),
    RowOf(kUnrecognizedOption), RowOf(kMissingValue), RowOf(kInvalidArgument),
    RowOf(kTryHelp), RowOf(kNoSuchFolder), RowOf(kFolderMissing), RowOf(kReasonNoEntry), RowOf(kReasonAccess), RowOf(kReasonIsDirectory),
    RowOf(kReasonNotDirectory), RowOf(kReasonNameTooLong), RowOf(kReasonReadOnly), RowOf(kReasonNoSpace),
    RowOf(kReasonTooManyFiles), RowOf(kReasonLoop), RowOf(kReasonGuarded), RowOf(kReasonOther),
};

// Every message has its row, at the place of its number.
consteval bool RowsInOrder() {
    // The enumerators count up from 0, so Count_, being last, equals the number of messages before
    // it. This catches a missing or surplus row even when those present are in order, as when the
    // last one is left out.
    if (kTable.size() != static_cast<std::size_t>(Msg::Count_)) return false;
    // Catches what the count cannot, such as two rows exchanged or one repeated in place of
    // another. With Error and Warning exchanged, place 1 would hold Warning, whose number is 2,
    // and the result is false.
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].Id) != i) return false;
    return true;
}
// Stops the build when the table and Msg disagree; MessageText relies on this to index without
// searching or comparing the Id.
static_assert(RowsInOrder(), "the message table must list every message in the order of Msg");

}  // namespace

// Takes the row straight by number: Msg::Warning is 2, so kTable[2] gives "Warning" in English.
// The id must be a real message; Count_ equals the table's size and would index past its end. The
// view stays valid for the whole run, so a caller may keep it without copying.
std::string_view MessageText(Msg id, Language language) {
    const Row& row = kTable[static_cast<std::size_t>(id)];
    // Russian comes back as CP866 bytes whichever face asks, so a UTF-8 face has to convert it, as
    // SetStopFace does with Cp866ToUtf8. A language value other than Russian selects the English
    // text.
    return language == Language::Russian ? row.Russian : row.English;
}

}  // namespace morvelin::platform
