// ShownWords: what the annotation shows for the words met recently, keyed by
// the word exactly as it stands in the text. A word met again is appended to
// the line pair from here, without being folded, spelled, analysed and
// measured again. Every step from the word's bytes to its analysis text
// depends only on those bytes and on settings fixed for the run, so the
// stored result is the one those steps would give. Bounded in words like the
// analyser's cache: when full it is emptied and fills again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace morvelin::annotate {

// The analysis of one word as the listing shows it.
struct ShownWord {
    std::string Analysis;        // the analysis text, or the word with its unknown mark
    std::int64_t WordWidth = 0;  // of the word in the source line
    std::int64_t AnalysisWidth = 0;
    bool Recognised = false;
    std::string UnknownForm;  // an unknown word as it is listed, folded and spelled
};

class ShownWords {
public:
    static constexpr std::size_t WordCapacity = 65536;

    // The stored result for the word, or null; valid until the next Add.
    const ShownWord* Find(std::string_view word) const {
        const auto found = words_.find(word);
        return found == words_.end() ? nullptr : &found->second;
    }

    // Stores the result for the word, emptying the store first when it is full.
    void Add(std::string_view word, ShownWord shown) {
        if (words_.size() >= WordCapacity) words_.clear();
        words_.emplace(std::string(word), std::move(shown));
    }

private:
    // Lets a string_view look up a std::string key without building one.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::unordered_map<std::string, ShownWord, Hash, std::equal_to<>> words_;
};

}  // namespace morvelin::annotate
