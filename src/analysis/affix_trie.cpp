// SPDX-License-Identifier: GPL-3.0-or-later
// The affix trie: built from the texts sorted by their bytes, the children of
// a node side by side in byte order; walked along a text.
#include "analysis/affix_trie.h"

#include <algorithm>
#include <numeric>

namespace morvelin::analysis {

// The texts in byte order (equal ones by number); each node is made when
// the first text that reaches it is met, so that a node's children, met in
// byte order, are made side by side once the node's texts are placed. The
// nodes are made breadth first for that: by depth, each level from the texts
// sorted, the children of one node contiguous.
AffixTrie::AffixTrie(const std::vector<std::string_view>& texts) {
    firstBytes_.fill(kNone);
    std::vector<std::uint16_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::uint16_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::uint16_t a, std::uint16_t b) { return texts[a] < texts[b]; });
    order.erase(std::remove_if(order.begin(), order.end(), [&](std::uint16_t n) { return texts[n].empty(); }),
                order.end());

    // A node to be made: its text's length and the sorted texts [Low, High) that begin with it.
    struct Pending {
        std::uint32_t At;
        std::size_t Depth, Low, High;
    };
    std::vector<Pending> level;
    std::vector<Pending> next;
    // The nodes of one byte.
    for (std::size_t low = 0; low < order.size();) {
        const char byte = texts[order[low]][0];
        std::size_t high = low + 1;
        while (high < order.size() && texts[order[high]][0] == byte) ++high;
        firstBytes_[static_cast<unsigned char>(byte)] = static_cast<std::uint32_t>(nodes_.size());
        level.push_back({static_cast<std::uint32_t>(nodes_.size()), 1, low, high});
        nodes_.emplace_back();
        bytes_.push_back(static_cast<unsigned char>(byte));
        low = high;
    }
    while (!level.empty()) {
        next.clear();
        for (const Pending& pending : level) {
            std::size_t low = pending.Low;
            // The texts that end at the node, in number order.
            Node& node = nodes_[pending.At];
            node.FirstNumber = static_cast<std::uint32_t>(numbers_.size());
            while (low < pending.High && texts[order[low]].size() == pending.Depth) numbers_.push_back(order[low++]);
            std::sort(numbers_.begin() + node.FirstNumber, numbers_.end());
            node.Numbers = static_cast<std::uint16_t>(numbers_.size() - node.FirstNumber);
            node.FirstChild = static_cast<std::uint32_t>(nodes_.size());
            while (low < pending.High) {
                const char byte = texts[order[low]][pending.Depth];
                std::size_t high = low + 1;
                while (high < pending.High && texts[order[high]][pending.Depth] == byte) ++high;
                next.push_back({static_cast<std::uint32_t>(nodes_.size()), pending.Depth + 1, low, high});
                nodes_.emplace_back();
                bytes_.push_back(static_cast<unsigned char>(byte));
                low = high;
            }
            nodes_[pending.At].Children = static_cast<std::uint16_t>(nodes_.size() - nodes_[pending.At].FirstChild);
        }
        level.swap(next);
    }
    // The nodes of one byte are the first ones: their children by byte.
    std::uint32_t ofOneByte = 0;
    for (const std::uint32_t node : firstBytes_) ofOneByte += node != kNone ? 1 : 0;
    secondBytes_.assign(static_cast<std::size_t>(ofOneByte) * 256, kNone);
    for (std::uint32_t at = 0; at < ofOneByte; ++at)
        for (std::uint32_t child = nodes_[at].FirstChild; child < nodes_[at].FirstChild + nodes_[at].Children; ++child)
            secondBytes_[at * 256 + bytes_[child]] = child;
}

void AffixTrie::AppendBeginning(std::string_view text, std::vector<std::uint16_t>& numbers) const {
    if (text.empty()) return;
    std::uint32_t at = firstBytes_[static_cast<unsigned char>(text[0])];
    const std::size_t first = numbers.size();
    for (std::size_t depth = 1; at != kNone; ++depth) {
        const Node& node = nodes_[at];
        // Each number put in its place among those found at shorter depths (a few).
        for (std::uint32_t n = node.FirstNumber; n < node.FirstNumber + node.Numbers; ++n) {
            const std::uint16_t number = numbers_[n];
            std::size_t place = numbers.size();
            numbers.push_back(number);
            for (; place > first && numbers[place - 1] > number; --place) numbers[place] = numbers[place - 1];
            numbers[place] = number;
        }
        if (depth == text.size()) break;
        const auto byte = static_cast<unsigned char>(text[depth]);
        at = depth == 1 ? secondBytes_[at * 256 + byte] : Child(at, byte);
    }
}

std::span<const std::uint16_t> AffixTrie::Equal(std::string_view text) const {
    if (text.empty()) return {};
    std::uint32_t at = firstBytes_[static_cast<unsigned char>(text[0])];
    for (std::size_t depth = 1; depth < text.size() && at != kNone; ++depth) {
        const auto byte = static_cast<unsigned char>(text[depth]);
        at = depth == 1 ? secondBytes_[at * 256 + byte] : Child(at, byte);
    }
    if (at == kNone) return {};
    return std::span<const std::uint16_t>(numbers_).subspan(nodes_[at].FirstNumber, nodes_[at].Numbers);
}

std::uint32_t AffixTrie::Child(std::uint32_t at, unsigned char byte) const {
    const Node& node = nodes_[at];
    for (std::uint32_t child = node.FirstChild; child < node.FirstChild + node.Children; ++child) {
        if (bytes_[child] == byte) return child;
        if (bytes_[child] > byte) break;  // in byte order
    }
    return kNone;
}

}  // namespace morvelin::analysis
