// SPDX-License-Identifier: GPL-3.0-or-later
// ShortString<N, Bytes>: the fixed-capacity byte string that carries every
// text of the program (255-byte lines, 16-character roots, 32-character
// translations, ...). Whatever is stored keeps only its first N characters:
// characters of UTF-8 text (valid UTF-8 with a character beyond ASCII) in at
// most Bytes bytes, never splitting one; bytes of any other text. This class
// is the one place where that truncation happens. Bytes compare as unsigned
// values, a proper prefix sorting first, with no case folding and no locale.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/utf8.h"

namespace morvelin::util {

// Byte-wise comparison on unsigned values, a proper prefix first: -1, 0 or 1.
constexpr int CompareBytes(std::string_view a, std::string_view b) {
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

template <std::size_t N, std::size_t Bytes = N>
class ShortString {
    static_assert(N >= 1 && N <= Bytes && Bytes <= 255, "short strings hold at most 255 bytes");

public:
    static constexpr std::size_t Capacity = N;  // characters (bytes of non-UTF-8 text)
    static constexpr std::size_t ByteCapacity = Bytes;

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
    template <std::size_t M, std::size_t B>
    constexpr ShortString(const ShortString<M, B>& other) : ShortString(other.View()) {}

    // Stores what fits of the text.
    constexpr void Assign(std::string_view text) {
        length_ = static_cast<std::uint8_t>(FittingLength(text));
        std::copy_n(text.data(), length_, bytes_.data());
    }
    constexpr void Clear() { length_ = 0; }

    // Appends; what does not fit of the whole text is dropped.
    constexpr ShortString& Append(std::string_view text) {
        if (length_ + text.size() <= N) {
            std::copy_n(text.data(), text.size(), bytes_.data() + length_);
            length_ = static_cast<std::uint8_t>(length_ + text.size());
            return *this;
        }
        AppendAndCut(text);
        return *this;
    }
    constexpr ShortString& Append(char c) { return Append(std::string_view(&c, 1)); }
    constexpr ShortString& operator+=(std::string_view text) { return Append(text); }
    constexpr ShortString& operator+=(char c) { return Append(c); }

    // Inserts at a 0-based offset; what is pushed beyond the capacity is lost.
    constexpr void Insert(std::size_t at, std::string_view text) {
        at = std::min<std::size_t>(at, length_);
        if (length_ + text.size() <= N) {
            std::copy_backward(bytes_.data() + at, bytes_.data() + length_, bytes_.data() + length_ + text.size());
            std::copy_n(text.data(), text.size(), bytes_.data() + at);
            length_ = static_cast<std::uint8_t>(length_ + text.size());
            return;
        }
        std::string joined(View().substr(0, at));
        joined.append(text);
        joined.append(View().substr(at));
        Assign(joined);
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

    template <std::size_t M, std::size_t B>
    constexpr bool operator==(const ShortString<M, B>& other) const { return View() == other.View(); }
    constexpr bool operator==(std::string_view other) const { return View() == other; }
    // string_view's char_traits<char> compare bytes as unsigned char.
    template <std::size_t M, std::size_t B>
    constexpr std::strong_ordering operator<=>(const ShortString<M, B>& other) const {
        return CompareBytes(View(), other.View()) <=> 0;
    }

    // The bytes of the text that this string keeps: all of a text of at most
    // N bytes; of UTF-8 text its first N characters within Bytes bytes; of
    // any other text its first N bytes.
    static constexpr std::size_t FittingLength(std::string_view text) {
        if (text.size() <= N) return text.size();
        return CutLength(text);
    }

private:
    // The rare cases are kept out of line, so that the common ones stay small
    // enough to be inlined: a text longer than N bytes, and an Append that
    // makes one.
    [[gnu::noinline]] static constexpr std::size_t CutLength(std::string_view text) {
        return IsUtf8Text(text) ? FitCharacters(text, N, Bytes) : N;
    }
    [[gnu::noinline]] constexpr void AppendAndCut(std::string_view text) {
        std::string joined(View());
        joined.append(text);
        Assign(joined);
    }

    std::uint8_t length_ = 0;
    std::array<char, Bytes> bytes_;
};

// The capacities of the program's texts. A UTF-8 character takes up to four
// bytes, the letters of Esperanto and of Latin scripts two.
using Text = ShortString<255>;                   // lines, words, chains, file names
using RootText = ShortString<16, 64>;            // a dictionary root, an affix, an unknown word
using TranslationText = ShortString<32, 128>;
using DescriptionText = ShortString<50, 200>;
using RuleText = ShortString<8>;                 // one side of a spelling substitution
using MarkText = ShortString<1, 4>;              // the unknown-word mark, the trace indent

}  // namespace morvelin::util
