// SPDX-License-Identifier: GPL-3.0-or-later
// ShortView<N, Bytes>: what a ShortString<N, Bytes> would keep of a text,
// without a copy: a view of the text's first bytes as ShortString cuts them
// (N characters of UTF-8 text within Bytes bytes, N bytes of any other),
// held by whoever stores the text. A table of many short texts (the roots
// and translations of the root dictionary) keeps its texts side by side in
// one arena and its records small, and still reads them as short strings.
// The view never owns its bytes: a view of a temporary string or short
// string would dangle, so it cannot be made from one.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/short_string.h"

namespace morvelin::util {

template <std::size_t N, std::size_t Bytes = N>
class ShortView {
public:
    static constexpr std::size_t Capacity = N;
    static constexpr std::size_t ByteCapacity = Bytes;

    constexpr ShortView() = default;
    // The part of the text that ShortString<N, Bytes> keeps.
    constexpr ShortView(std::string_view text)  // NOLINT: implicit on purpose
        : data_(text.data()), length_(static_cast<std::uint8_t>(ShortString<N, Bytes>::FittingLength(text))) {}
    constexpr ShortView(const char* text) : ShortView(std::string_view(text)) {}
    ShortView(const std::string& text) : ShortView(std::string_view(text)) {}
    template <std::size_t M, std::size_t B>
    constexpr ShortView(const ShortString<M, B>& text) : ShortView(text.View()) {}
    ShortView(std::string&&) = delete;
    template <std::size_t M, std::size_t B>
    ShortView(ShortString<M, B>&&) = delete;

    // The same text where a copy of its bytes is held.
    constexpr ShortView CopiedTo(const char* copy) const {
        ShortView moved;
        moved.data_ = copy;
        moved.length_ = length_;
        return moved;
    }

    constexpr std::size_t Size() const { return length_; }
    constexpr bool Empty() const { return length_ == 0; }
    constexpr std::string_view View() const { return {data_, length_}; }
    constexpr operator std::string_view() const { return View(); }  // NOLINT: implicit on purpose
    std::string Str() const { return std::string(View()); }
    constexpr char operator[](std::size_t i) const { return data_[i]; }
    constexpr unsigned char Byte(std::size_t i) const { return static_cast<unsigned char>(data_[i]); }
    constexpr bool StartsWith(std::string_view text) const { return View().starts_with(text); }

    constexpr bool operator==(std::string_view other) const { return View() == other; }
    constexpr std::strong_ordering operator<=>(std::string_view other) const {
        return CompareBytes(View(), other) <=> 0;
    }

private:
    const char* data_ = nullptr;
    std::uint8_t length_ = 0;
};

// The views of the root dictionary's texts, cut as RootText and
// TranslationText cut them.
using RootView = ShortView<RootText::Capacity, RootText::ByteCapacity>;
using TranslationView = ShortView<TranslationText::Capacity, TranslationText::ByteCapacity>;

}  // namespace morvelin::util
