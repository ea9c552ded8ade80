// SPDX-License-Identifier: GPL-3.0-or-later
// The annotation loop: every input line is cut into separator runs and words;
// runs go unchanged into both lines of the pair, words are folded, spelled
// the dictionaries' way, analysed and shown with their analysis under them.
// Unknown words are marked and collected; progress and statistics go to the
// console. A line is held whole up to 1 MiB; a longer one is annotated in
// pieces that end after a separator. Each line, or piece, is read as UTF-8
// when it is UTF-8 text, byte by byte otherwise.
#include "annotate/annotate_text.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "analysis/substitutions.h"
#include "analysis/word_analysis.h"
#include "annotate/line_pair.h"
#include "annotate/progress.h"
#include "annotate/shown_words.h"
#include "platform/text_file.h"
#include "platform/file_utils.h"
#include "platform/process.h"
#include "unknown/unknown_words.h"
#include "util/ascii_case.h"
#include "util/letters.h"
#include "util/utf8.h"

namespace morvelin::annotate {

namespace {

// The most of one line that is held at a time.
constexpr std::size_t LineLimit = std::size_t{1} << 20;

// What a byte may begin, looked up once per byte of the text.
enum ByteClass : std::uint8_t {
    Separator,
    WordByte,     // an ASCII word character
    LatinLead,    // C3..C5 hex: in a UTF-8 line, the first byte of a Latin letter or sign
};

constexpr std::array<ByteClass, 256> kByteClasses = [] {
    std::array<ByteClass, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<char>(b);
        if (IsWordChar(c)) table[static_cast<std::size_t>(b)] = WordByte;
        else if (b >= 0xC3 && b <= 0xC5) table[static_cast<std::size_t>(b)] = LatinLead;
    }
    return table;
}();

// The length of the word character at `at`: 1 for an ASCII one, 2 for a Latin
// letter of a UTF-8 line, 0 for a separator.
std::size_t WordCharacterLength(std::string_view line, std::size_t at, bool utf8) {
    switch (kByteClasses[static_cast<unsigned char>(line[at])]) {
        case WordByte: return 1;
        case LatinLead: return utf8 ? util::LatinLetterLength(line, at) : 0;
        default: return 0;
    }
}

// The width of a piece of a line: characters of a UTF-8 line, else bytes.
inline std::int64_t PieceWidth(std::string_view piece, bool utf8) {
    return static_cast<std::int64_t>(utf8 ? util::CountCharacters(piece) : piece.size());
}

// Where the annotated piece of an unfinished line ends: after the text's
// last separator, so that no word is cut; a text without one is a single
// word, cut at its end (before a character the read limit cut short).
std::size_t PieceEnd(std::string_view text) {
    const std::string_view whole = util::DropIncompleteTail(text);
    const bool utf8 = util::IsUtf8Text(whole);
    std::size_t end = whole.size();
    while (end > 0) {
        std::size_t start = end - 1;
        if (utf8)
            while (start > 0 && util::IsContinuationByte(whole[start])) --start;
        if (WordCharacterLength(whole, start, utf8) == 0) return end;
        end = start;
    }
    return whole.size();
}

// The word as it is analysed: lower-cased and brought to the x-spelling.
// `utf8`: the word holds letters beyond ASCII (an ASCII word of a UTF-8
// line is spelled as in any other line).
util::Text AnalysedForm(RunContext& run, std::string_view word, bool utf8) {
    const bool smart = run.settings.SmartSubstitution;
    // Lower-cased again after the substitutions (a word no rule touched is already).
    if (!utf8) {
        util::Text form = util::LowerString(word);
        if (analysis::ApplySubstitutions(form, run.substitutions, smart, run.trace)) form = util::LowerString(form);
        return form;
    }
    util::Text form = util::LowerLetters(word);
    if (analysis::ApplyUtf8Substitutions(form, run.substitutions, smart, run.trace)) form = util::LowerLetters(form);
    return form;
}

// Folds, spells and analyses one word and measures what is shown of it. A
// word longer than a short string holds is not analysed: it is unknown,
// shown whole and listed by its first characters. Every unknown word is
// shown with its mark, however long the two are together.
ShownWord ShowWord(RunContext& run, std::string_view word, bool utf8) {
    ShownWord shown;
    shown.WordWidth = PieceWidth(word, utf8);
    const bool beyondAscii = shown.WordWidth < static_cast<std::int64_t>(word.size());
    const bool analysable = word.size() <= util::Text::Capacity;
    const std::string_view analysed = analysable ? word : word.substr(0, util::Text::FittingLength(word));
    const util::Text form = AnalysedForm(run, analysed, beyondAscii);
    const analysis::AnalysisResult result = analysable ? run.analyser.AnalyseWord(form, 0, 0) : analysis::AnalysisResult{};

    shown.Recognised = !result.Root.Empty();
    if (shown.Recognised) {
        util::Text analysis;
        analysis.Append(result.PrefixChain).Append("[").Append(result.Root).Append("]").Append(result.SuffixChain);
        shown.Analysis = analysis.View();
    } else if (word.size() + run.settings.UnknownMark.Size() <= util::Text::Capacity) {
        util::Text analysis;
        analysis.Append(word).Append(run.settings.UnknownMark);
        shown.Analysis = analysis.View();
        shown.UnknownForm = form.View();
    } else {
        shown.Analysis.append(word).append(run.settings.UnknownMark.View());
        shown.UnknownForm = form.View();
    }
    shown.AnalysisWidth = static_cast<std::int64_t>(util::TextWidth(shown.Analysis));
    return shown;
}

// Appends one word, with its analysis text, to the pair and counts it. A
// word met before is taken from `recent`; in debug mode every word is
// analysed again, since the trace shows each analysis. A word of a line
// read byte by byte holds ASCII letters only, so its bytes show the same in
// a UTF-8 line: the word alone is the key.
void AnnotateWord(RunContext& run, ShownWords& recent, LinePair& pair, std::string_view word, bool utf8) {
    const bool remembered = run.trace == nullptr && word.size() <= util::Text::Capacity;
    const ShownWord* shown = remembered ? recent.Find(word) : nullptr;
    ShownWord fresh;
    if (shown == nullptr) {
        fresh = ShowWord(run, word, utf8);
        shown = &fresh;
    }

    RunStatistics& statistics = run.statistics;
    if (shown->Recognised) {
        ++statistics.Recognised;
    } else {
        ++statistics.Unknown;
        statistics.DistinctUnknown = run.unknownWords.Add(shown->UnknownForm);
    }
    ++statistics.Total;
    pair.AppendWord(word, shown->WordWidth, shown->Analysis, shown->AnalysisWidth);
    if (remembered && shown == &fresh) recent.Add(word, std::move(fresh));
}

// Cuts a line, or a piece of one, into separator runs and words and feeds
// them to the pair. An empty run adds nothing to the pair.
void AnnotatePiece(RunContext& run, ShownWords& recent, LinePair& pair, std::string_view piece) {
    const bool utf8 = util::IsUtf8Text(piece);
    while (!piece.empty()) {
        std::string_view separators;
        std::string_view word;
        platform::StopIfSignalled();  // Ctrl-C ends a long line between two words
        SplitNextToken(piece, separators, word, utf8);
        if (!separators.empty()) pair.AppendToLinePair(separators, separators, PieceWidth(separators, utf8));
        if (!word.empty()) AnnotateWord(run, recent, pair, word, utf8);
    }
}

// The line end of the input, from the first line read (or the first piece
// of it): LF for a lone LF, CR LF for every other end and for none yet.
void UseLineEndOfInput(RunContext& run, platform::TextFile& listing, bool lineEnded, std::string_view lineEnd) {
    run.lineEnd = lineEnded && lineEnd == "\n" ? platform::LineEnd::Lf : platform::LineEnd::CrLf;
    listing.SetLineEnd(run.lineEnd);
    if (run.trace != nullptr) run.trace->SetLineEnd(run.lineEnd);
}

// "R / U (D) / T" and a line end.
void ShowStatistics(platform::Console& console, const RunStatistics& statistics) {
    console.WriteNumber(statistics.Recognised);
    console.Write(" / ");
    console.WriteNumber(statistics.Unknown);
    console.Write(" (");
    console.WriteNumber(statistics.DistinctUnknown);
    console.Write(") / ");
    console.WriteNumber(statistics.Total);
    console.WriteLine();
}

}  // namespace

void SplitNextToken(std::string_view& line, std::string_view& separators, std::string_view& word, bool utf8) {
    const auto classOf = [&](std::size_t at) { return kByteClasses[static_cast<unsigned char>(line[at])]; };
    // Runs of ASCII bytes go in one tight loop; a lead byte of C3..C5 is
    // looked at more closely only in a UTF-8 line.
    std::size_t wordStart = 0;
    for (;;) {
        while (wordStart < line.size() && classOf(wordStart) == Separator) ++wordStart;
        if (wordStart == line.size() || WordCharacterLength(line, wordStart, utf8) != 0) break;
        ++wordStart;  // a lead byte that begins no letter here
    }
    std::size_t wordEnd = wordStart;
    for (;;) {
        while (wordEnd < line.size() && classOf(wordEnd) == WordByte) ++wordEnd;
        if (wordEnd == line.size() || classOf(wordEnd) != LatinLead) break;
        const std::size_t length = WordCharacterLength(line, wordEnd, utf8);
        if (length == 0) break;
        wordEnd += length;
    }
    separators = line.substr(0, wordStart);
    word = line.substr(wordStart, wordEnd - wordStart);
    line.remove_prefix(wordEnd);
}

RunStatistics AnnotateText(RunContext& run) {
    const AnnotateSettings& settings = run.settings;
    run.statistics = {};
    platform::TextFile input;
    run.files.OpenTextOrFail(input, settings.InputName);
    // Measured on the open file: a named input is opened once (a pipe or a
    // FIFO could not be opened a second time).
    const std::int64_t totalSize = input.Size();
    // Never over the input or another file of the run: emptying it would
    // destroy what is read. Such a listing stays closed, as one that cannot
    // be created.
    platform::TextFile listing;
    run.files.CreateListing(listing, settings.OutputName);

    LinePair pair(settings, listing);
    ShownWords recent;
    Progress progress(run.console, settings.ShowProgress);
    progress.ProgressStart();

    std::string text;  // the line being read, or what is left of it to annotate
    bool firstRead = true;
    while (!input.AtEnd()) {
        bool lineEnded = false;
        do {
            lineEnded = input.ReadLinePart(text, LineLimit);
            if (firstRead) UseLineEndOfInput(run, listing, lineEnded, input.LastLineEnd());
            firstRead = false;
            progress.ProgressUpdate(input.BytesRead(), totalSize);
            const std::size_t end = lineEnded ? text.size() : PieceEnd(text);
            AnnotatePiece(run, recent, pair, std::string_view(text).substr(0, end));
            text.erase(0, end);
            // Unwrapped pairs would hold the whole line: they end with the piece.
            if (!lineEnded && (settings.NoLineSplitting || settings.NoAlignment)) pair.FlushLinePair();
        } while (!lineEnded);
        pair.FlushLinePair();
    }

    progress.ProgressEnd();
    input.Close();
    listing.Close();
    ShowStatistics(run.console, run.statistics);
    return run.statistics;
}

}  // namespace morvelin::annotate
