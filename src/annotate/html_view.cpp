// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML page: its head and style, the word blocks, the closing statistics
// and legend.
#include "annotate/html_view.h"

#include <array>

#include "annotate/escaping.h"

namespace morvelin::annotate {

namespace {

// Each word an inline block of two rows; a morpheme's gloss appears below it
// on hover and on focus. The blocks wrap with the width of the window, a
// long word inside its own block. Printed, the glosses stay hidden and no
// block is cut by a page break.
constexpr std::string_view kStyle = R"(
body{font-family:system-ui,-apple-system,"Segoe UI",sans-serif;color:#1a1a1a;background:#fff;margin:0 auto;max-width:64rem;padding:1rem;line-height:1.25}
main p{margin:0 0 1.4em}
.line{display:block;margin:0 0 .7em}
.w{display:inline-flex;flex-direction:column;max-width:100%;vertical-align:top;margin:0 .15em .35em 0;padding:.1em .25em;border-radius:.25em;background:#f4f6f8}
.s,.a{overflow-wrap:anywhere}
.s{font-size:1.1em}
.a{font-size:.8em;color:#334}
.unknown{background:#fdecea}
.unknown .s{text-decoration:underline wavy #b3261e}
.unknown .a{color:#b3261e}
.m{position:relative;cursor:help;border-radius:.15em}
.m:focus{outline:2px solid #1a5fb4;outline-offset:1px}
.r{font-weight:600}
.m:hover::after,.m:focus::after{position:absolute;left:0;top:100%;z-index:2;background:#fffbe6;color:#1a1a1a;border:1px solid #a59f7a;border-radius:.2em;padding:.15em .35em;font-size:.85rem;font-weight:400;white-space:nowrap}
footer{border-top:1px solid #ccd;margin-top:2em;padding-top:.6em;font-size:.9em}
footer table{border-collapse:collapse}
footer td{padding:.1em .8em .1em 0}
@media print{body{max-width:none;padding:0}.w{background:none;break-inside:avoid}.m:hover::after,.m:focus::after{display:none!important}.unknown .s{text-decoration:underline}}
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

// A CSS string: quotes and backslashes escaped, and every character that
// could end the style element or the string written as a code point.
void AppendCssString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string utf8;
    AppendUtf8(utf8, text);
    out += '"';
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || c == '<' || c == '>' || c == '&' || byte == 0x7F) {
            out += '\\';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
            out += ' ';
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

// The gloss shown for a morpheme: "root: translation" for a root, the
// description for an affix.
int HtmlView::GlossClass(const analysis::Reading& reading, const analysis::Morpheme& part) {
    if (part.Gloss.empty()) return -1;
    gloss_.clear();
    if (part.Kind == analysis::PartKind::Root) {
        gloss_ = reading.TextOf(part);
        gloss_ += ": ";
    }
    gloss_ += part.Gloss;
    auto place = glossClasses_.find(gloss_);
    if (place == glossClasses_.end()) {
        const std::string_view gloss = texts_.Store(gloss_);
        glosses_.push_back(gloss);
        place = glossClasses_.emplace(gloss, static_cast<int>(glosses_.size() - 1)).first;
    }
    return place->second;
}

// One morpheme as a focusable piece of the classes m (and r for a root) and
// gN, N naming its gloss in the style sheet at the end of the page.
void HtmlView::AppendMorpheme(std::string& out, const analysis::Reading& reading, const analysis::Morpheme& part) {
    const bool root = part.Kind == analysis::PartKind::Root;
    const int gloss = GlossClass(reading, part);
    out += root ? "<span class=\"m r" : "<span class=\"m";
    if (gloss >= 0) {
        out += " g";
        out += std::to_string(gloss);
    }
    out += "\" tabindex=0>";
    AppendHtml(out, root && !part.Gloss.empty() ? part.Gloss : reading.TextOf(part));
    out += "</span>";
}

// The analysis as the listing writes it, "mal-[good]-a", each morpheme a
// piece of its own: the prefixes, the stem in brackets (a compound's shares
// joined by "~", as is a root that follows another in its share), the
// suffixes.
void HtmlView::AppendAnalysis(std::string& out, const analysis::Reading& reading) {
    bool inStem = false;
    bool joined = false;
    bool rootInShare = false;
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
            rootInShare = false;
        } else if (part.Kind == analysis::PartKind::Root && rootInShare) {
            out += '~';
        }
        if (part.Kind == analysis::PartKind::Root) rootInShare = true;
        if (!prefix && part.Kind != analysis::PartKind::Root) out += '-';
        AppendMorpheme(out, reading, part);
        if (prefix) out += '-';
    }
    if (inStem) out += ']';
}

std::string HtmlView::WordBlock(std::string_view written, const ShownWord& shown) {
    std::string block = shown.Recognised ? "<span class=w><span class=s>" : "<span class=\"w unknown\"><span class=s>";
    AppendHtml(block, written);
    block += "</span><span class=a>";
    if (shown.Recognised) AppendAnalysis(block, shown.Reading);
    else block += "?";
    block += "</span></span>";
    return block;
}

HtmlView::HtmlView(platform::TextFile& output, PageLanguage language, std::string_view title)
    : output_(output), language_(language) {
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
    if (shown.ViewRecord.empty()) shown.ViewRecord = WordBlock(written, shown);
    output_.Write(shown.ViewRecord);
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

// Each gloss once: shown under its morpheme on hover and on focus. Written
// rule by rule: the style sheet of a text of many roots is not held whole.
void HtmlView::WriteGlossStyles() {
    std::string rule;
    for (std::size_t i = 0; i < glosses_.size(); ++i) {
        const std::string name = ".g" + std::to_string(i);
        rule = name + ":hover::after," + name + ":focus::after{content:";
        AppendCssString(rule, glosses_[i]);
        rule += "}\n";
        output_.Write(rule);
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
    foot += "</table>\n</footer>\n<style>\n";
    output_.Write(foot);
    WriteGlossStyles();
    output_.WriteLine("</style>\n</body>\n</html>");
}

}  // namespace morvelin::annotate
