// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the whole annotation of an input (the fuzz bytes after the
// first, which picks the switches) against a small fixed dictionary set,
// started as the program starts a run.
#include "app/annotation_run.h"
#include "fuzz_support.h"
#include "platform/io_error.h"

using namespace morvelin::util;
using namespace morvelin::platform;
using namespace morvelin::dict;
using namespace morvelin::unknown;
using namespace morvelin::analysis;
using namespace morvelin::annotate;
using namespace morvelin::app;

namespace {

constexpr std::string_view kRoots =
    "bon good\r\nhund dog\r\nkaj.\tand\r\nmi:\tI\r\nsxip ship\r\nvapor steam\r\nvort word\r\n";
constexpr std::string_view kSuffixes = "0n.\r\n1j:\r\n2o:\r\n2a:\r\n2e:\r\n2as.\r\n3et\r\n3ar\r\n3ej\r\n";
constexpr std::string_view kPrefixes = "mal\r\nre\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    MemoryFile roots(kRoots), suffixes(kSuffixes), prefixes(kPrefixes);
    MemoryFile input(AsText(data + 1, size - 1));

    NullConsole console;
    FileUtilities files(console.Get());
    const Configuration config = DictionariesIn(roots, suffixes, prefixes);

    RunSettings settings;
    settings.InputName = input.Path();
    settings.OutputName = "/dev/null";
    settings.NoAlignment = flags & 1;
    settings.NoLineSplitting = flags & 2;
    settings.NoSourceLines = flags & 4;
    settings.BlankLines = !(flags & 8) && !settings.NoSourceLines;
    settings.NoCompounds = flags & 16;
    settings.SmartSubstitution = !(flags & 32);
    settings.ShowProgress = flags & 64;
    settings.DebugMode = flags & 128;
    // The trace keeps its own name, debug.log in the current directory
    // (.ci/fuzz runs the targets in a scratch directory): it is written
    // through a temporary beside it, which a device could not stand for.

    AnnotationRun run(settings, config, files, console.Get());
    const RunStatistics statistics = run.AnnotateAndShutDown();
    if (statistics.Recognised + statistics.Unknown != statistics.Total) __builtin_trap();
    if (statistics.DistinctUnknown > UnknownWordList::Capacity) __builtin_trap();
    return 0;
}
