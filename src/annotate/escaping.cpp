// SPDX-License-Identifier: GPL-3.0-or-later
// Escaping for TSV, JSON and HTML, over UTF-8.
#include "annotate/escaping.h"

#include "util/cp866.h"
#include "util/utf8.h"

namespace morvelin::annotate {

namespace {

// The text as UTF-8: itself when it is valid, else its CP866 reading.
std::string_view AsUtf8(std::string_view text, std::string& converted) {
    if (util::IsAscii(text) || util::IsValidUtf8(text)) return text;
    converted.clear();
    util::Cp866ToUtf8(text, converted);
    return converted;
}

}  // namespace

void AppendUtf8(std::string& out, std::string_view text) {
    std::string converted;
    out += AsUtf8(text, converted);
}

// The runs of bytes that need no escape are appended whole.
void AppendTsvField(std::string& out, std::string_view text) {
    std::string converted;
    text = AsUtf8(text, converted);
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\' && c != '\t' && c != '\n' && c != '\r') continue;
        out.append(text.substr(run, i - run));
        out += '\\';
        out += c == '\\' ? '\\' : c == '\t' ? 't' : c == '\n' ? 'n' : 'r';
        run = i + 1;
    }
    out.append(text.substr(run));
}

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string converted;
    text = AsUtf8(text, converted);
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && c != '"' && c != '\\' && byte != 0x7F) continue;
        out.append(text.substr(run, i - run));
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
        run = i + 1;
    }
    out.append(text.substr(run));
    out += '"';
}

void AppendHtml(std::string& out, std::string_view text) {
    std::string converted;
    text = AsUtf8(text, converted);
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        const bool control = byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
        if (!control && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'') continue;
        out.append(text.substr(run, i - run));
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            // Control characters other than tab and line ends have no place in a page.
            default: out += ' ';
        }
        run = i + 1;
    }
    out.append(text.substr(run));
}

}  // namespace morvelin::annotate
