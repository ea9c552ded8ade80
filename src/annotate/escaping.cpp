// SPDX-License-Identifier: GPL-3.0-or-later
// Escaping for TSV, JSON and HTML, over UTF-8.
#include "annotate/escaping.h"

#include "util/cp866.h"
#include "util/utf8.h"

namespace morvelin::annotate {

namespace {

// The text as UTF-8: itself when it is valid, else its CP866 reading.
std::string_view AsUtf8(std::string_view text, std::string& converted) {
    if (util::IsValidUtf8(text)) return text;
    converted.clear();
    util::Cp866ToUtf8(text, converted);
    return converted;
}

}  // namespace

void AppendUtf8(std::string& out, std::string_view text) {
    std::string converted;
    out += AsUtf8(text, converted);
}

void AppendTsvField(std::string& out, std::string_view text) {
    std::string converted;
    for (char c : AsUtf8(text, converted)) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
}

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string converted;
    out += '"';
    for (char c : AsUtf8(text, converted)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendHtml(std::string& out, std::string_view text) {
    std::string converted;
    for (char c : AsUtf8(text, converted)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default:
                // Control characters other than tab and line ends have no place in a page.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') out += ' ';
                else out += c;
        }
    }
}

}  // namespace morvelin::annotate
