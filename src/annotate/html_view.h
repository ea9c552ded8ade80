// SPDX-License-Identifier: GPL-3.0-or-later
// The text as one self-contained HTML page for a learner: no script, no
// request to the network, readable in any browser and printable. The text
// keeps its lines and paragraphs (a blank line ends a paragraph); each word
// is a block with the word over its analysis, each morpheme of which shows
// its gloss (the root's translation, the affix's description) on hover and
// on keyboard focus; unknown words are marked. Each gloss is written once,
// in a style sheet at the end of the page that shows it under every
// morpheme of its class. A word's block is made once and kept with the
// shown word. The statistics and a short
// legend of the endings close the page, in the language of the glosses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "annotate/view.h"
#include "platform/text_file.h"
#include "util/text_arena.h"

namespace morvelin::annotate {

class HtmlView : public View {
public:
    // `title` names the page (the input's name, or none).
    HtmlView(platform::TextFile& output, PageLanguage language, std::string_view title);
    void Separators(std::int64_t line, std::string_view text, std::int64_t width) override;
    void Word(std::int64_t line, std::string_view written, const ShownWord& shown) override;
    void EndPiece(bool lineEnded) override;
    void Finish(const RunStatistics& statistics) override;

private:
    // Opens the paragraph and the line when the line shows something.
    void BeginLine();
    // The word's block: the word over its analysis.
    std::string WordBlock(std::string_view written, const ShownWord& shown);
    void AppendAnalysis(std::string& out, const analysis::Reading& reading);
    void AppendMorpheme(std::string& out, const analysis::Reading& reading, const analysis::Morpheme& part);
    // The number of the morpheme's gloss (given one on first use), -1 for none.
    int GlossClass(const analysis::Reading& reading, const analysis::Morpheme& part);
    // The style sheet of the glosses, into the page.
    void WriteGlossStyles();

    platform::TextFile& output_;
    PageLanguage language_;
    std::string pending_;                   // the line's blank separators before anything shown
    util::TextArena texts_;                                   // holds each gloss once
    std::unordered_map<std::string_view, int> glossClasses_;  // gloss: its number
    std::vector<std::string_view> glosses_;                   // by number
    std::string gloss_;                                       // the gloss being looked up
    bool inParagraph_ = false;
    bool inLine_ = false;
};

}  // namespace morvelin::annotate
