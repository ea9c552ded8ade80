// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the command-line parser; the input is the arguments,
// separated by NUL bytes.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/errors.h"
#include "fuzz_support.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::annotate;
using namespace morvelin::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = AsText(data, size);
    std::vector<std::string> args;
    while (!text.empty()) {
        std::size_t cut = text.find('\0');
        args.emplace_back(text.substr(0, cut));
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    }
    NullConsole console;
    try {
        RunSettings settings = ParseCommandLine(args, console.Get());
        if (settings.NoSourceLines && settings.BlankLines) __builtin_trap();
    } catch (const FatalStop&) {
        // unknown switches and a third file name are expected ends
    }
    return 0;
}
