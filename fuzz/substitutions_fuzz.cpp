// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: substitution rules (the first line) applied to words (the
// following lines), with and without the smart test.
#include "analysis/substitutions.h"
#include "fuzz_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::analysis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = AsText(data, size);
    std::size_t cut = text.find('\n');
    SubstitutionTable table = BuildSubstitutionTable(Text(text.substr(0, cut)));
    text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        for (bool smart : {true, false}) {
            Text word(text.substr(0, end));
            ApplySubstitutions(word, table, smart, nullptr);
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return 0;
}
