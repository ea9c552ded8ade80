// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML page: its head and style, the word blocks, the closing statistics
// and legend.
#include "annotate/html_view.h"

#include <array>

#include "annotate/escaping.h"

namespace morvelin::annotate {

namespace {

constexpr std::size_t BlockWords = 65536;
constexpr std::size_t BlockBytes = 8 << 20;

// Each word an inline block of two rows; a morpheme's gloss appears below it
// on hover and on focus. The blocks wrap with the width of the window, a
// long word inside its own block. Printed, the glosses stay hidden and no
// block is cut by a page break.
constexpr std::string_view kStyle = R"(
body{font-family:system-ui,-apple-system,"Segoe UI",sans-serif;color:#1a1a1a;background:#fff;margin:0 auto;max-width:64rem;padding:1rem;line-height:1.25}
main p{margin:0 0 1.4em}
.line{display:block;margin:0 0 .7em}
.w{display:inline-flex;flex-direction:column;max-width:100%;vertical-align:top;margin:0 .15em .35em 0;padding:.1em .25em;border-radius:.25em;background:#f4f6f8}
.src,.an{overflow-wrap:anywhere}
.src{font-size:1.1em}
.an{font-size:.8em;color:#334}
.unknown{background:#fdecea}
.unknown .src{text-decoration:underline wavy #b3261e}
.unknown .an{color:#b3261e}
.m{position:relative;cursor:help;border-radius:.15em}
.m:focus{outline:2px solid #1a5fb4;outline-offset:1px}
.root{font-weight:600}
.m:hover::after,.m:focus::after{content:attr(data-gloss);position:absolute;left:0;top:100%;z-index:2;background:#fffbe6;color:#1a1a1a;border:1px solid #a59f7a;border-radius:.2em;padding:.15em .35em;font-size:.85rem;font-weight:400;white-space:nowrap}
footer{border-top:1px solid #ccd;margin-top:2em;padding-top:.6em;font-size:.9em}
footer table{border-collapse:collapse}
footer td{padding:.1em .8em .1em 0}
@media print{body{max-width:none;padding:0}.w{background:none;break-inside:avoid}.m:hover::after,.m:focus::after{display:none}.unknown .src{text-decoration:underline}}
)";

struct PageWords {
    std::string_view Lang;
    std::string_view Recognised, Unknown, Distinct, Total, Endings;
    std::array<std::string_view, 11> Legend;  // in the order of kEndings
};

constexpr std::array<std::string_view, 11> kEndings = {"o", "a", "e", "i", "as", "is", "os", "us", "u", "j", "n"};

constexpr PageWords kRussian = {
    "ru", "Распознано слов", "Нераспознано", "разных", "Всего слов", "Окончания",
    {"существительное", "прилагательное", "наречие", "неопределённая форма глагола", "настоящее время",
     "прошедшее время", "будущее время", "условное наклонение", "повелительное наклонение",
     "множественное число", "винительный падеж, направление"}};
constexpr PageWords kEnglish = {
    "en", "Words recognised", "Unknown", "distinct", "Words in all", "Endings",
    {"noun", "adjective", "adverb", "verb, infinitive", "verb, present", "verb, past", "verb, future",
     "verb, conditional", "verb, volitive", "plural", "accusative, direction"}};

const PageWords& WordsOf(PageLanguage language) { return language == PageLanguage::Russian ? kRussian : kEnglish; }

// One morpheme as a focusable piece whose gloss shows on hover and focus.
void AppendMorpheme(std::string& out, const analysis::Reading& reading, const analysis::Morpheme& part) {
    const std::string_view text = reading.TextOf(part);
    const bool root = part.Kind == analysis::PartKind::Root;
    std::string gloss;
    if (root) {
        AppendHtml(gloss, text);
        gloss += ": ";
    }
    AppendHtml(gloss, part.Gloss);
    out += root ? "<span class=\"m root\" tabindex=\"0\"" : "<span class=\"m\" tabindex=\"0\"";
    if (!gloss.empty()) {
        out += " title=\"";
        out += gloss;
        out += "\" data-gloss=\"";
        out += gloss;
        out += '"';
    }
    out += '>';
    AppendHtml(out, root && !part.Gloss.empty() ? part.Gloss : text);
    out += "</span>";
}

// The analysis as the listing writes it, "mal-[good]-a", each morpheme a
// piece of its own: the prefixes, the stem in brackets (a compound's shares
// joined by "~"), the suffixes.
void AppendAnalysis(std::string& out, const analysis::Reading& reading) {
    bool inStem = false;
    bool joined = false;
    for (const analysis::Morpheme& part : reading.Parts) {
        if (part.Kind == analysis::PartKind::Link) continue;  // not shown, as in the listing
        const bool prefix = part.Kind == analysis::PartKind::Prefix;
        const bool outside = part.Share == analysis::StemShare::Outside;
        if (!outside && !inStem) {
            out += '[';
            inStem = true;
        }
        if (outside && inStem) {
            out += ']';
            inStem = false;
        }
        if (part.Share == analysis::StemShare::Second && !joined && (prefix || part.Kind == analysis::PartKind::Root)) {
            out += '~';
            joined = true;
        }
        if (!prefix && part.Kind != analysis::PartKind::Root) out += '-';
        AppendMorpheme(out, reading, part);
        if (prefix) out += '-';
    }
    if (inStem) out += ']';
}

}  // namespace

std::string WordBlock(std::string_view written, const ShownWord& shown) {
    std::string block = shown.Recognised ? "<span class=\"w\"><span class=\"src\">"
                                         : "<span class=\"w unknown\"><span class=\"src\">";
    AppendHtml(block, written);
    block += "</span><span class=\"an\">";
    if (shown.Recognised) AppendAnalysis(block, shown.Reading);
    else block += "?";
    block += "</span></span>";
    return block;
}

HtmlView::HtmlView(platform::TextFile& output, PageLanguage language, std::string_view title)
    : output_(output), language_(language), blocks_(BlockWords, BlockBytes) {
    std::string head = "<!DOCTYPE html>\n<html lang=\"";
    head += WordsOf(language).Lang;
    head += "\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    AppendHtml(head, title.empty() ? std::string_view("Morvelin") : title);
    head += "</title>\n<style>";
    head += kStyle;
    head += "</style>\n</head>\n<body>\n<main>";
    output_.WriteLine(head);
}

void HtmlView::BeginLine() {
    if (inLine_) return;
    if (!inParagraph_) output_.Write("<p>");
    inParagraph_ = true;
    inLine_ = true;
    output_.Write("<span class=\"line\">");
    std::string text;
    AppendHtml(text, pending_);
    output_.Write(text);
    pending_.clear();
}

void HtmlView::Separators(std::int64_t, std::string_view text, std::int64_t) {
    if (!inLine_ && text.find_first_not_of(" \t\f\v") == std::string_view::npos) {
        pending_ += text;
        return;
    }
    BeginLine();
    std::string escaped;
    AppendHtml(escaped, text);
    output_.Write(escaped);
}

void HtmlView::Word(std::int64_t, std::string_view written, const ShownWord& shown) {
    BeginLine();
    if (const std::string* block = blocks_.Find(written)) {
        output_.Write(*block);
        return;
    }
    std::string block = WordBlock(written, shown);
    output_.Write(block);
    const std::size_t bytes = block.size();
    blocks_.Add(written, std::move(block), bytes);
}

// A line that showed nothing ends the paragraph.
void HtmlView::EndPiece(bool lineEnded) {
    if (!lineEnded) return;
    pending_.clear();
    if (inLine_) {
        output_.WriteLine("</span>");
        inLine_ = false;
    } else if (inParagraph_) {
        output_.WriteLine("</p>");
        inParagraph_ = false;
    }
}

void HtmlView::Finish(const RunStatistics& statistics) {
    if (inLine_) output_.WriteLine("</span>");
    if (inParagraph_) output_.WriteLine("</p>");
    const PageWords& words = WordsOf(language_);
    std::string foot = "</main>\n<footer>\n<p class=\"statistics\">";
    foot += words.Recognised;
    foot += ": " + std::to_string(statistics.Recognised) + " &middot; ";
    foot += words.Unknown;
    foot += ": " + std::to_string(statistics.Unknown) + " (";
    foot += words.Distinct;
    foot += ": " + std::to_string(statistics.DistinctUnknown) + ") &middot; ";
    foot += words.Total;
    foot += ": " + std::to_string(statistics.Total) + "</p>\n<table class=\"legend\"><caption>";
    foot += words.Endings;
    foot += "</caption>\n";
    for (std::size_t i = 0; i < kEndings.size(); ++i) {
        foot += "<tr><td>-";
        foot += kEndings[i];
        foot += "</td><td>";
        foot += words.Legend[i];
        foot += "</td></tr>\n";
    }
    foot += "</table>\n</footer>\n</body>\n</html>";
    output_.WriteLine(foot);
}

}  // namespace morvelin::annotate
