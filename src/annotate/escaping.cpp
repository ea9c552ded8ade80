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

// What a syntax does with each byte: copies it, escapes it, or (a byte of 80
// hex or more) reads the UTF-8 character it starts.
enum class ByteClass : unsigned char { Plain, Escaped, NonAscii };
using ByteClasses = std::array<ByteClass, 256>;

struct EscapeTable {
    ByteClasses Tsv{};
    ByteClasses Json{};
    ByteClasses Html{};
};

constexpr EscapeTable kEscapes = [] {
    EscapeTable table;
    const auto of = [](int b, bool escaped) {
        return b >= 0x80 ? ByteClass::NonAscii : escaped ? ByteClass::Escaped : ByteClass::Plain;
    };
    for (int b = 0; b < 256; ++b) {
        const auto at = static_cast<std::size_t>(b);
        table.Tsv[at] = of(b, b == '\\' || b == '\t' || b == '\n' || b == '\r');
        table.Json[at] = of(b, b < 0x20 || b == '"' || b == '\\' || b == 0x7F);
        table.Html[at] = of(b, (b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == '&' || b == '<' ||
                                   b == '>' || b == '"' || b == '\'');
    }
    return table;
}();

// Appends the text with each byte the classes mark escaped by `escape`,
// checking in the same pass that it is UTF-8; the runs of bytes that need no
// escape are appended whole. A text that is not UTF-8 is appended as its
// CP866 reading (which is).
template <typename Escape>
void AppendEscaped(std::string& out, std::string_view text, const ByteClasses& classes, Escape escape) {
    const std::size_t start = out.size();
    std::size_t run = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const ByteClass kind = classes[static_cast<unsigned char>(c)];
        if (kind == ByteClass::Plain) {
            ++i;
        } else if (kind == ByteClass::NonAscii) {
            const std::size_t length = util::Utf8CharacterLength(text, i);
            if (length == 0) {
                out.resize(start);
                std::string converted;
                util::Cp866ToUtf8(text, converted);
                AppendEscaped(out, converted, classes, escape);
                return;
            }
            i += length;
        } else {
            out.append(text.substr(run, i - run));
            escape(out, c);
            run = ++i;
        }
    }
    out.append(text.substr(run));
}

}  // namespace

void AppendUtf8(std::string& out, std::string_view text) {
    std::string converted;
    out += AsUtf8(text, converted);
}

void AppendTsvField(std::string& out, std::string_view text) {
    AppendEscaped(out, text, kEscapes.Tsv, [](std::string& to, char c) {
        to += '\\';
        to += c == '\\' ? '\\' : c == '\t' ? 't' : c == '\n' ? 'n' : 'r';
    });
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    AppendEscaped(out, text, kEscapes.Json, [](std::string& to, char c) {
        static constexpr char kHex[] = "0123456789abcdef";
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            to += '\\';
            to += c;
        } else {
            to += "\\u00";
            to += kHex[byte >> 4];
            to += kHex[byte & 15];
        }
    });
    out += '"';
}

void AppendHtml(std::string& out, std::string_view text) {
    AppendEscaped(out, text, kEscapes.Html, [](std::string& to, char c) {
        switch (c) {
            case '&': to += "&amp;"; break;
            case '<': to += "&lt;"; break;
            case '>': to += "&gt;"; break;
            case '"': to += "&quot;"; break;
            case '\'': to += "&#39;"; break;
            // Control characters other than tab and line ends have no place in a page.
            default: to += ' ';
        }
    });
}

}  // namespace morvelin::annotate
