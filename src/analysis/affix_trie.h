// SPDX-License-Identifier: GPL-3.0-or-later
// AffixTrie: which of a list of affix texts a text begins with, found by one
// walk along the text's first bytes through a trie of the affixes, not by a
// comparison with each affix of its first letter. The grammar mode asks it
// at every position of a word that a reading reaches.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace morvelin::analysis {

class AffixTrie {
public:
    // Over the texts in their order (at most 65535); an empty text begins no text.
    explicit AffixTrie(const std::vector<std::string_view>& texts);

    // Appends the numbers (places in the list) of the texts that the text
    // begins with, in ascending order.
    void AppendBeginning(std::string_view text, std::vector<std::uint16_t>& numbers) const;
    // The numbers of the texts equal to the text, in ascending order.
    std::span<const std::uint16_t> Equal(std::string_view text) const;

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // The node reached from the given one by the byte, kNone when none.
    std::uint32_t Child(std::uint32_t at, unsigned char byte) const;
    // The text of the bytes walked to a node: the texts written so (their
    // numbers side by side from FirstNumber), and the nodes one byte
    // further (side by side from FirstChild, in byte order).
    struct Node {
        std::uint32_t FirstChild = 0;
        std::uint32_t FirstNumber = 0;
        std::uint16_t Children = 0;
        std::uint16_t Numbers = 0;
    };

    std::array<std::uint32_t, 256> firstBytes_{};  // the nodes of one byte by it, kNone when none
    std::vector<std::uint32_t> secondBytes_;       // by node of one byte (the first nodes) and byte: its child
    std::vector<Node> nodes_;
    std::vector<unsigned char> bytes_;   // by node: the byte that leads to it
    std::vector<std::uint16_t> numbers_;
};

}  // namespace morvelin::analysis
