// ShortString<N>: the fixed-capacity byte string that carries every text of
// the program (255-byte lines, 16-byte roots, 32-byte translations, ...).
// Whatever is stored keeps only its first N bytes; this class is the one
// place where that truncation happens. Bytes compare as unsigned values, a
// proper prefix sorting first, with no case folding and no locale.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvelin::util {

// Byte-wise comparison on unsigned values, a proper prefix first: -1, 0 or 1.
constexpr int CompareBytes(std::string_view a, std::string_view b) {
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

template <std::size_t N>
class ShortString {
    static_assert(N >= 1 && N <= 255, "short strings hold at most 255 bytes");

public:
    static constexpr std::size_t Capacity = N;

    constexpr ShortString() = default;
    // Copies move only the bytes in use, not the whole capacity.
    constexpr ShortString(const ShortString& other) : length_(other.length_) {
        std::copy_n(other.bytes_.data(), length_, bytes_.data());
    }
    constexpr ShortString& operator=(const ShortString& other) {
        if (this == &other) return *this;
        length_ = other.length_;
        std::copy_n(other.bytes_.data(), length_, bytes_.data());
        return *this;
    }
    constexpr ShortString(std::string_view text) { Assign(text); }  // NOLINT: implicit on purpose
    constexpr ShortString(const char* text) : ShortString(std::string_view(text)) {}
    ShortString(const std::string& text) : ShortString(std::string_view(text)) {}
    template <std::size_t M>
    constexpr ShortString(const ShortString<M>& other) : ShortString(other.View()) {}

    constexpr void Assign(std::string_view text) {
        length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
        std::copy_n(text.data(), length_, bytes_.data());
    }
    constexpr void Clear() { length_ = 0; }

    // Appends what fits; the rest is dropped.
    constexpr ShortString& Append(std::string_view text) {
        std::size_t room = N - length_;
        std::size_t taken = std::min(room, text.size());
        std::copy_n(text.data(), taken, bytes_.data() + length_);
        length_ = static_cast<std::uint8_t>(length_ + taken);
        return *this;
    }
    constexpr ShortString& Append(char c) { return Append(std::string_view(&c, 1)); }
    constexpr ShortString& operator+=(std::string_view text) { return Append(text); }
    constexpr ShortString& operator+=(char c) { return Append(c); }

    // Inserts at a 0-based offset; what is pushed beyond the capacity is lost.
    constexpr void Insert(std::size_t at, std::string_view text) {
        at = std::min<std::size_t>(at, length_);
        std::array<char, N> tail{};
        std::size_t tailLength = length_ - at;
        std::copy_n(bytes_.data() + at, tailLength, tail.data());
        length_ = static_cast<std::uint8_t>(at);
        Append(text);
        Append(std::string_view(tail.data(), tailLength));
    }
    // Erases count bytes at a 0-based offset (clamped to the end).
    constexpr void Erase(std::size_t at, std::size_t count) {
        if (at >= length_) return;
        count = std::min<std::size_t>(count, length_ - at);
        std::copy(bytes_.data() + at + count, bytes_.data() + length_, bytes_.data() + at);
        length_ = static_cast<std::uint8_t>(length_ - count);
    }
    // Keeps the first count bytes.
    constexpr void Truncate(std::size_t count) {
        if (count < length_) length_ = static_cast<std::uint8_t>(count);
    }
    // Drops the first count bytes.
    constexpr void DropFront(std::size_t count) { Erase(0, count); }

    constexpr std::size_t Size() const { return length_; }
    constexpr bool Empty() const { return length_ == 0; }
    constexpr std::string_view View() const { return {bytes_.data(), length_}; }
    constexpr operator std::string_view() const { return View(); }  // NOLINT: implicit on purpose
    std::string Str() const { return std::string(View()); }
    constexpr char operator[](std::size_t i) const { return bytes_[i]; }
    constexpr char& operator[](std::size_t i) { return bytes_[i]; }  // a byte in use
    constexpr unsigned char Byte(std::size_t i) const { return static_cast<unsigned char>(bytes_[i]); }

    constexpr bool StartsWith(std::string_view text) const { return View().starts_with(text); }

    template <std::size_t M>
    constexpr bool operator==(const ShortString<M>& other) const { return View() == other.View(); }
    constexpr bool operator==(std::string_view other) const { return View() == other; }
    // string_view's char_traits<char> compare bytes as unsigned char.
    template <std::size_t M>
    constexpr std::strong_ordering operator<=>(const ShortString<M>& other) const {
        return CompareBytes(View(), other.View()) <=> 0;
    }

private:
    std::uint8_t length_ = 0;
    std::array<char, N> bytes_;
};

// The capacities of the program's texts.
using Text = ShortString<255>;         // lines, words, chains, file names
using RootText = ShortString<16>;      // a dictionary root, an affix, an unknown word
using TranslationText = ShortString<32>;
using DescriptionText = ShortString<50>;
using RuleText = ShortString<8>;       // one side of a spelling substitution
using MarkText = ShortString<1>;       // the unknown-word mark, the trace indent

}  // namespace morvelin::util
