// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the Unix options and what each one sets. Each DOS switch has
// its long form here and sets the same field as the switch.
#include "app/long_options.h"

#include <algorithm>
#include <array>

#include "util/utf8.h"

namespace morvelin::app {

namespace {

using Value = std::optional<std::string_view>;

bool NoSource(RunSettings& s, Value) { return s.NoSourceLines = true; }
bool NoAlign(RunSettings& s, Value) { return s.NoAlignment = true; }
bool NoCompounds(RunSettings& s, Value) { return s.NoCompounds = true; }
bool NoWrap(RunSettings& s, Value) { return s.NoLineSplitting = true; }
bool UnknownList(RunSettings& s, Value) { return s.WriteUnknown = true; }
bool Trace(RunSettings& s, Value) { return s.DebugMode = true; }

bool NoProgress(RunSettings& s, Value) {
    s.ShowProgress = false;
    return true;
}

bool NoSubstitutions(RunSettings& s, Value) {
    s.SmartSubstitution = false;
    return true;
}

bool Compact(RunSettings& s, Value) {
    s.BlankLines = false;
    return true;
}

bool Quiet(RunSettings& s, Value) {
    s.ShowProgress = false;
    return s.Quiet = true;
}

bool Help(RunSettings& s, Value) {
    s.HelpRequested = true;
    return s.HelpOnStandardOutput = true;
}

bool Version(RunSettings& s, Value) { return s.VersionRequested = true; }

// The configuration file as given (not searched for), as /i gives it.
bool Config(RunSettings& s, Value name) {
    s.ConfigName = *name;
    return s.ConfigGiven = true;
}

// The mark is "*" without a value, else one character: a whole UTF-8 one or
// one byte, as /m takes it.
bool Mark(RunSettings& s, Value mark) {
    if (!mark) {
        s.UnknownMark = "*";
        return true;
    }
    if (mark->empty()) return false;
    const std::size_t length = std::max<std::size_t>(1, util::Utf8CharacterLength(*mark, 0));
    if (mark->size() != length) return false;
    s.UnknownMark = *mark;
    return true;
}

// The wrap column: a whole number from 2 to 100000, digits only.
bool Width(RunSettings& s, Value width) {
    std::int64_t column = 0;
    if (width->empty()) return false;
    for (char c : *width) {
        if (c < '0' || c > '9') return false;
        column = column * 10 + (c - '0');
        if (column > 100000) return false;
    }
    if (column < 2) return false;
    s.WrapColumn = column;
    return true;
}

bool Lang(RunSettings& s, Value language) {
    if (*language == "ru") s.GlossLanguage = platform::Language::Russian;
    else if (*language == "en") s.GlossLanguage = platform::Language::English;
    else return false;
    return true;
}

// A view chosen by --format, --vocabulary or --unknown; two different
// views are a mistake, not a silent choice.
bool ChooseView(RunSettings& s, annotate::OutputFormat format) {
    if (s.Format != annotate::OutputFormat::Listing && s.Format != format) return false;
    s.Format = format;
    return true;
}

bool Format(RunSettings& s, Value format) {
    using annotate::OutputFormat;
    if (*format == "listing") return s.Format == OutputFormat::Listing;
    if (*format == "tsv") return ChooseView(s, OutputFormat::Tsv);
    if (*format == "json") return ChooseView(s, OutputFormat::Json);
    if (*format == "html") return ChooseView(s, OutputFormat::Html);
    return false;
}

bool Vocabulary(RunSettings& s, Value) { return ChooseView(s, annotate::OutputFormat::Vocabulary); }
bool UnknownWords(RunSettings& s, Value) { return ChooseView(s, annotate::OutputFormat::Unknown); }

constexpr std::array kOptions = {
    LongOption{"--no-source", OptionValue::None, NoSource},
    LongOption{"--no-align", OptionValue::None, NoAlign},
    LongOption{"--no-compounds", OptionValue::None, NoCompounds},
    LongOption{"--no-wrap", OptionValue::None, NoWrap},
    LongOption{"--config", OptionValue::Required, Config},
    LongOption{"-c", OptionValue::Required, Config},
    LongOption{"--unknown-list", OptionValue::None, UnknownList},
    LongOption{"--trace", OptionValue::None, Trace},
    LongOption{"--no-progress", OptionValue::None, NoProgress},
    LongOption{"--mark", OptionValue::Optional, Mark},
    LongOption{"--no-substitutions", OptionValue::None, NoSubstitutions},
    LongOption{"--compact", OptionValue::None, Compact},
    LongOption{"--quiet", OptionValue::None, Quiet},
    LongOption{"-q", OptionValue::None, Quiet},
    LongOption{"--width", OptionValue::Required, Width},
    LongOption{"--lang", OptionValue::Required, Lang},
    LongOption{"--format", OptionValue::Required, Format},
    LongOption{"--vocabulary", OptionValue::None, Vocabulary},
    LongOption{"--unknown", OptionValue::None, UnknownWords},
    LongOption{"--help", OptionValue::None, Help},
    LongOption{"-h", OptionValue::None, Help},
    LongOption{"--version", OptionValue::None, Version},
    LongOption{"-V", OptionValue::None, Version},
};

}  // namespace

std::span<const LongOption> LongOptions() { return kOptions; }

const LongOption* FindLongOption(std::string_view name) {
    for (const LongOption& option : kOptions)
        if (option.Name == name) return &option;
    return nullptr;
}

}  // namespace morvelin::app
