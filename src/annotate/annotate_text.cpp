// The annotation loop: every input line is cut into separator runs and words;
// runs go unchanged into both lines of the pair, words are folded, spelled
// the dictionaries' way, analysed and shown with their analysis under them.
// Unknown words are marked and collected; progress and statistics go to the
// console.
#include "annotate/annotate_text.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "analysis/substitutions.h"
#include "analysis/word_analysis.h"
#include "annotate/line_pair.h"
#include "annotate/progress.h"
#include "platform/text_file.h"
#include "platform/file_utils.h"
#include "unknown/unknown_words.h"
#include "util/ascii_case.h"

namespace morvelin::annotate {

namespace {

constexpr std::int64_t LineEndBytes = 2;

// IsWordChar for every byte value, looked up once per byte of the text.
constexpr std::array<bool, 256> kWordChars = [] {
    std::array<bool, 256> table{};
    for (int b = 0; b < 256; ++b) table[static_cast<std::size_t>(b)] = IsWordChar(static_cast<char>(b));
    return table;
}();

bool IsWordByte(char c) { return kWordChars[static_cast<unsigned char>(c)]; }

// Analyses one word and appends it, with its analysis text, to the pair.
void AnnotateWord(RunContext& run, LinePair& pair, std::string_view word) {
    const AnnotateSettings& settings = run.settings;
    RunStatistics& statistics = run.statistics;

    util::Text form = util::LowerString(word);
    // Lower-cased again after the substitutions (a word no rule touched is already).
    if (analysis::ApplySubstitutions(form, run.substitutions, settings.SmartSubstitution, run.trace))
        form = util::LowerString(form);
    const analysis::AnalysisResult result = run.analyser.AnalyseWord(form, 0, 0);

    util::Text analysis;
    if (!result.Root.Empty()) {
        analysis.Append(result.PrefixChain).Append("[").Append(result.Root).Append("]").Append(result.SuffixChain);
        ++statistics.Recognised;
    } else {
        analysis.Append(word).Append(settings.UnknownMark);
        ++statistics.Unknown;
        statistics.DistinctUnknown = run.unknownWords.Add(form);
    }
    ++statistics.Total;

    if (settings.NoAlignment) {
        pair.AppendToLinePair(word, analysis);
        return;
    }
    const auto width = static_cast<std::int16_t>(std::max(word.size(), analysis.Size()));
    pair.AppendToLinePair(PadToWidth(word, width), PadToWidth(analysis, width));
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

void SplitNextToken(std::string_view& line, std::string_view& separators, std::string_view& word) {
    std::size_t wordStart = 0;
    while (wordStart < line.size() && !IsWordByte(line[wordStart])) ++wordStart;
    std::size_t wordEnd = wordStart;
    while (wordEnd < line.size() && IsWordByte(line[wordEnd])) ++wordEnd;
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
    Progress progress(run.console, settings.ShowProgress);
    std::int64_t bytesDone = 0;
    progress.ProgressStart();

    util::Text lineRead;
    while (!input.AtEnd()) {
        input.ReadLine(lineRead);
        bytesDone += static_cast<std::int64_t>(lineRead.Size()) + LineEndBytes;
        progress.ProgressUpdate(bytesDone, totalSize);
        std::string_view line = lineRead;
        do {
            std::string_view separators;
            std::string_view word;
            SplitNextToken(line, separators, word);
            pair.AppendToLinePair(separators, separators);
            if (!word.empty()) AnnotateWord(run, pair, word);
        } while (!line.empty());
        pair.FlushLinePair();
    }

    progress.ProgressEnd();
    input.Close();
    listing.Close();
    ShowStatistics(run.console, run.statistics);
    return run.statistics;
}

}  // namespace morvelin::annotate
