// SPDX-License-Identifier: GPL-3.0-or-later
// The listing form of a reading: the one place where the joins "-" and "~"
// and the brackets of an analysis are written.
#include "analysis/reading.h"

namespace morvelin::analysis {

int Reading::Roots() const {
    int roots = 0;
    for (const Morpheme& part : Parts)
        if (part.Kind == PartKind::Root) ++roots;
    return roots;
}

// The "~" goes in front of the first prefix or root of the second share,
// and in front of a root that follows another in its share (the third root
// of [two~ten~year]-a, whose first member is a number of two numerals).
ReadingForm FormOf(const Reading& reading) {
    ReadingForm form;
    bool joined = false;
    bool rootInShare = false;
    for (const Morpheme& part : reading.Parts) {
        const std::string_view text = reading.TextOf(part);
        const bool prefix = part.Kind == PartKind::Prefix;
        if (part.Share == StemShare::Outside) {
            if (prefix) form.Prefixes.Append(text).Append('-');
            else form.Suffixes.Append('-').Append(text);
            continue;
        }
        if (part.Share == StemShare::Second && !joined && (prefix || part.Kind == PartKind::Root)) {
            form.Stem += '~';
            joined = true;
            rootInShare = false;
        } else if (part.Kind == PartKind::Root && rootInShare) {
            form.Stem += '~';
        }
        switch (part.Kind) {
            case PartKind::Root:
                form.Stem += part.Gloss;
                rootInShare = true;
                break;
            case PartKind::Prefix: form.Stem.Append(text).Append('-'); break;
            case PartKind::Link: break;
            case PartKind::Suffix:
            case PartKind::Ending: form.Stem.Append('-').Append(text); break;
        }
    }
    return form;
}

util::Text BracketedForm(const ReadingForm& form) {
    util::Text text;
    text.Append(form.Prefixes).Append("[").Append(form.Stem).Append("]").Append(form.Suffixes);
    return text;
}

std::string_view AffixGloss(std::string_view description) {
    std::size_t start = 0;
    while (start < description.size() && description[start] >= '0' && description[start] <= '9') ++start;
    if (start == 0) return description;
    while (start < description.size() && (description[start] == ' ' || description[start] == '\t')) ++start;
    return description.substr(start);
}

// o a e i u j n ' alone, or as is os us.
bool IsEndingText(std::string_view suffix) {
    if (suffix.size() == 1) {
        switch (suffix[0]) {
            case 'o': case 'a': case 'e': case 'i': case 'u': case 'j': case 'n': case '\'': return true;
            default: return false;
        }
    }
    if (suffix.size() != 2 || suffix[1] != 's') return false;
    return suffix[0] == 'a' || suffix[0] == 'i' || suffix[0] == 'o' || suffix[0] == 'u';
}

}  // namespace morvelin::analysis
