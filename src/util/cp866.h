// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own texts are in the DOS Cyrillic code page CP866. Messages
// are written in the sources as readable UTF-8 literals and turned into CP866
// bytes at compile time by Cp866(); a character the code page lacks is a
// compile error. Cp866ToUtf8 turns the bytes back for a console in a UTF-8
// locale.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvelin::util {

namespace cp866 {

// Unicode code points of the bytes 0x80 to 0xFF.
inline constexpr std::array<char32_t, 128> kHighHalf = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// A CP866 text produced at compile time; at most N bytes.
template <std::size_t N>
struct Encoded {
    std::array<char, N> bytes{};
    std::size_t size = 0;
    constexpr std::string_view View() const { return {bytes.data(), size}; }
    constexpr operator std::string_view() const { return View(); }  // NOLINT: implicit on purpose
};

consteval char EncodeCodePoint(char32_t code) {
    if (code < 0x80) return static_cast<char>(code);
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] == code) return static_cast<char>(0x80 + i);
    throw "character not in CP866";  // makes the constant expression ill-formed
}

}  // namespace cp866

// Turns a UTF-8 literal into CP866 bytes at compile time.
template <std::size_t N>
consteval cp866::Encoded<N> Cp866(const char (&utf8)[N]) {
    cp866::Encoded<N> out;
    std::size_t i = 0;
    while (i + 1 < N) {  // the literal's terminating NUL is not part of the text
        auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t code = 0;
        std::size_t extra = 0;
        if (lead < 0x80) { code = lead; }
        else if ((lead & 0xE0) == 0xC0) { code = lead & 0x1F; extra = 1; }
        else if ((lead & 0xF0) == 0xE0) { code = lead & 0x0F; extra = 2; }
        else { throw "unsupported UTF-8 sequence"; }
        for (std::size_t k = 1; k <= extra; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.bytes[out.size++] = cp866::EncodeCodePoint(code);
        i += extra + 1;
    }
    return out;
}

// Appends the UTF-8 form of CP866 bytes to out (bytes below 0x80 are copied).
void Cp866ToUtf8(std::string_view bytes, std::string& out);

}  // namespace morvelin::util
