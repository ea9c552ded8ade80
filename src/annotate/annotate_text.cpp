// SPDX-License-Identifier: GPL-3.0-or-later
// The annotation loop: every input line is cut into separator runs and
// words; each word is shown once per distinct spelling (ShownWords keeps the
// recent ones) and counted; unknown words are collected; the view writes
// them. A line is held whole up to 1 MiB; a longer one is annotated in
// pieces that end after a separator. Each line, or piece, is read as UTF-8
// when it is UTF-8 text, byte by byte otherwise.
#include "annotate/annotate_text.h"

#include <cstddef>
#include <memory>
#include <string>

#include "analysis/word_grammar.h"
#include "annotate/progress.h"
#include "annotate/shown_word.h"
#include "annotate/tokenizer.h"
#include "annotate/views.h"
#include "platform/file_utils.h"
#include "platform/process.h"
#include "platform/text_file.h"
#include "unknown/unknown_words.h"
#include "util/utf8.h"

namespace morvelin::annotate {

namespace {

// The most of one line that is held at a time.
constexpr std::size_t LineLimit = std::size_t{1} << 20;

// Whether the reading is a compound that a name may be: one whose second
// root builds names (Rus~land-o); false for a reading of one root.
bool IsNameCompound(const analysis::Reading& reading) {
    if (reading.Roots() != 2) return true;
    for (const analysis::Morpheme& part : reading.Parts)
        if (part.Kind == analysis::PartKind::Root && part.Share == analysis::StemShare::Second)
            return analysis::BuildsNames(reading.TextOf(part));
    return false;
}

// Whether a run of separators holds ". ! ?" (a run is mostly one blank).
bool EndsSentence(std::string_view separators) {
    for (const char c : separators)
        if (c == '.' || c == '!' || c == '?') return true;
    return false;
}

// Counts a shown word and hands it to the view; inline in the loop, where
// every word met again passes.
[[gnu::always_inline]] inline void CountAndView(RunContext& run, View& view, std::int64_t line, std::string_view word,
                                                const ShownWord& shown) {
    RunStatistics& statistics = run.statistics;
    if (shown.Recognised) {
        ++statistics.Recognised;
    } else {
        ++statistics.Unknown;
        statistics.DistinctUnknown = run.unknownWords.Add(shown.Form);
    }
    ++statistics.Total;
    view.Word(line, word, shown);
}

// Whether the grammar mode shows the recognised word as an unknown name: a
// capitalised word inside a sentence that reads only as a compound.
bool ShownAsName(const RunContext& run, std::string_view word, bool insideSentence, const ShownWord& shown) {
    // A word that begins with a small ASCII letter (most) is asked no more.
    const bool small = !word.empty() && word[0] >= 'a' && word[0] <= 'z';
    return run.namesNotCompounds && insideSentence && !small && shown.Recognised && BeginsCapitalised(word) &&
           !IsNameCompound(shown.Reading);
}

// A word not met recently, or one shown as a name: made here, kept unless it
// is too long to be kept or the trace shows every analysis. Out of line, so
// that a word met again makes no shown word of its own.
[[gnu::noinline]] void MakeAndAnnotateWord(RunContext& run, ShownWords& recent, View& view, std::int64_t line,
                                         std::string_view word, bool utf8, bool insideSentence,
                                         const ShownWord* kept) {
    const bool remembered = run.trace == nullptr && word.size() <= util::Text::Capacity;
    if (kept != nullptr) {  // met recently, shown here as a name
        const ShownWord name = AsUnknown(*kept, word, run.settings.UnknownMark);
        CountAndView(run, view, line, word, name);
        return;
    }
    ShownWord fresh = ShowWord(run, word, utf8);
    // The name is not kept apart: the one word that differs by its place is
    // cheap to make.
    if (ShownAsName(run, word, insideSentence, fresh)) {
        const ShownWord name = AsUnknown(fresh, word, run.settings.UnknownMark);
        if (remembered) recent.Add(word, std::move(fresh));
        CountAndView(run, view, line, word, name);
        return;
    }
    CountAndView(run, view, line, word, fresh);
    if (remembered) recent.Add(word, std::move(fresh));
}

// Shows one word (from `recent` when met before; in debug mode every word is
// shown again, since the trace shows each analysis), counts it and hands it
// to the view. A word of a line read byte by byte holds ASCII letters only,
// so its bytes show the same in a UTF-8 line: the word alone is the key.
void AnnotateWord(RunContext& run, ShownWords& recent, View& view, std::int64_t line, std::string_view word,
                  bool utf8, bool insideSentence) {
    const bool remembered = run.trace == nullptr && word.size() <= util::Text::Capacity;
    const ShownWord* kept = remembered ? recent.Find(word) : nullptr;
    if (kept == nullptr || ShownAsName(run, word, insideSentence, *kept)) {
        MakeAndAnnotateWord(run, recent, view, line, word, utf8, insideSentence, kept);
        return;
    }
    CountAndView(run, view, line, word, *kept);
}

// Cuts a line, or a piece of one, into separator runs and words and hands
// them on. An empty run is not handed on. `wordGoesOn`: the piece begins
// with the rest of a word too long to be held at once, already counted and
// shown by its first piece; that rest is handed on as written, like a run of
// separators, so that the word counts once. True when the piece ends with a
// word (which goes on in the next piece when the line does). `sentenceStart`
// follows the text: a sentence begins at its start, after ". ! ?" and after
// a line with no word.
bool AnnotatePiece(RunContext& run, ShownWords& recent, View& view, std::int64_t line, std::string_view piece,
                   bool wordGoesOn, bool& sentenceStart) {
    const bool utf8 = util::IsUtf8Text(piece);
    bool endsWithWord = false;
    unsigned tokens = 0;
    while (!piece.empty()) {
        std::string_view separators;
        std::string_view word;
        // Ctrl-C ends a long line between two words, asked every 16 words.
        if (++tokens % 16 == 0) platform::StopIfSignalled();
        SplitNextToken(piece, separators, word, utf8);
        if (!separators.empty()) view.Separators(line, separators, PieceWidth(separators, utf8));
        if (EndsSentence(separators)) sentenceStart = true;
        if (word.empty()) continue;
        if (wordGoesOn && separators.empty()) view.Separators(line, word, PieceWidth(word, utf8));
        else AnnotateWord(run, recent, view, line, word, utf8, !sentenceStart);
        wordGoesOn = false;
        sentenceStart = false;
        endsWithWord = piece.empty();
    }
    return endsWithWord;
}

// The line end of the input, from the first line read (or the first piece
// of it): LF for a lone LF, CR LF for every other end and for none yet.
void UseLineEndOfInput(RunContext& run, platform::TextFile& output, bool lineEnded, std::string_view lineEnd) {
    run.lineEnd = lineEnded && lineEnd == "\n" ? platform::LineEnd::Lf : platform::LineEnd::CrLf;
    if (UsesInputLineEnd(run.settings.Format)) output.SetLineEnd(run.lineEnd);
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

RunStatistics AnnotateText(RunContext& run) {
    const AnnotateSettings& settings = run.settings;
    run.statistics = {};
    platform::TextFile input;
    run.files.OpenTextOrFail(input, settings.InputName);
    // Measured on the open file: a named input is opened once (a pipe or a
    // FIFO could not be opened a second time).
    const std::int64_t totalSize = input.Size();
    // Never over the input or another file of the run: emptying it would
    // destroy what is read. Such an output stays closed, as one that cannot
    // be created.
    platform::TextFile output;
    run.files.CreateListing(output, settings.OutputName);
    if (!UsesInputLineEnd(settings.Format)) output.SetLineEnd(platform::LineEnd::Lf);

    const std::unique_ptr<View> view = MakeView(run, output);
    ShownWords recent;
    Progress progress(run.console, settings.ShowProgress);
    progress.ProgressStart();

    std::string text;  // the line being read, or what is left of it to annotate
    bool firstRead = true;
    std::int64_t line = 0;
    bool sentenceStart = true;
    while (!input.AtEnd()) {
        ++line;
        const std::int64_t wordsBefore = run.statistics.Total;
        bool lineEnded = false;
        bool wordGoesOn = false;  // the last piece was cut inside a word
        do {
            lineEnded = input.ReadLinePart(text, LineLimit);
            if (firstRead) UseLineEndOfInput(run, output, lineEnded, input.LastLineEnd());
            firstRead = false;
            progress.ProgressUpdate(input.BytesRead(), totalSize);
            if (run.trace != nullptr) run.trace->AllowForText(input.BytesRead());
            const std::size_t end = lineEnded ? text.size() : PieceEnd(text);
            const bool endsWithWord = AnnotatePiece(run, recent, *view, line, std::string_view(text).substr(0, end),
                                                    wordGoesOn, sentenceStart);
            wordGoesOn = !lineEnded && endsWithWord;
            text.erase(0, end);
            view->EndPiece(lineEnded);
        } while (!lineEnded);
        if (run.statistics.Total == wordsBefore) sentenceStart = true;
    }

    progress.ProgressEnd();
    view->Finish(run.statistics);
    input.Close();
    output.Close();
    if (!settings.Quiet) ShowStatistics(run.console, run.statistics);
    return run.statistics;
}

}  // namespace morvelin::annotate
