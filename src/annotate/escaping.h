// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the views for programs and browsers, written safely: every
// text as UTF-8 (a text that is not valid UTF-8 is taken as CP866, the
// encoding of the older dictionaries), and escaped as the view's syntax
// needs it. Appending to a string, never cutting.
#pragma once

#include <string>
#include <string_view>

namespace morvelin::annotate {

// The text as UTF-8.
void AppendUtf8(std::string& out, std::string_view text);
// A TSV field: backslash, tab, LF and CR written as \\ \t \n \r.
void AppendTsvField(std::string& out, std::string_view text);
// A JSON string with its quotes; control characters as \uXXXX.
void AppendJsonString(std::string& out, std::string_view text);
// HTML text or an attribute value: & < > " ' as character references.
void AppendHtml(std::string& out, std::string_view text);

}  // namespace morvelin::annotate
