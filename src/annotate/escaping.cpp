// SPDX-License-Identifier: GPL-3.0-or-later
// Escaping for TSV, JSON and HTML, over UTF-8.
#include "annotate/escaping.h"

#include <array>

#include "util/cp866.h"
#include "util/utf8.h"

namespace morvelin::annotate {

namespace {

// Whether every byte is below 80 hex, in one pass the compiler can widen.
bool AllAscii(std::string_view text) {
    unsigned char seen = 0;
    for (char c : text) seen = static_cast<unsigned char>(seen | static_cast<unsigned char>(c));
    return seen < 0x80;
}

// The text as UTF-8: itself when it is valid, else its CP866 reading.
std::string_view AsUtf8(std::string_view text, std::string& converted) {
    if (AllAscii(text) || util::IsValidUtf8(text)) return text;
    converted.clear();
    util::Cp866ToUtf8(text, converted);
    return converted;
}

// The bytes each syntax escapes, looked up once per byte.
struct EscapeTable {
    std::array<bool, 256> Tsv{};
    std::array<bool, 256> Json{};
    std::array<bool, 256> Html{};
};

constexpr EscapeTable kEscapes = [] {
    EscapeTable table;
    for (int b = 0; b < 256; ++b) {
        const auto at = static_cast<std::size_t>(b);
        table.Tsv[at] = b == '\\' || b == '\t' || b == '\n' || b == '\r';
        table.Json[at] = b < 0x20 || b == '"' || b == '\\' || b == 0x7F;
        table.Html[at] = (b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == '&' || b == '<' || b == '>' ||
                         b == '"' || b == '\'';
    }
    return table;
}();

bool Needs(const std::array<bool, 256>& table, char c) { return table[static_cast<unsigned char>(c)]; }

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
        if (!Needs(kEscapes.Tsv, c)) continue;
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
        if (!Needs(kEscapes.Json, c)) continue;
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
        if (!Needs(kEscapes.Html, c)) continue;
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
