// SPDX-License-Identifier: GPL-3.0-or-later
// CP866 texts: compile-time encoding and display transcoding.
#include "util/cp866.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace morvelin::util;

TEST(Cp866Test, EncodesCyrillicAtCompileTime) {
    // The sample touches each run of Cyrillic codes: capitals from 0x80, а-п from 0xA0, р-я from
    // 0xE0 (ш is 0xE8), with Ё and ё apart at 0xF0 and 0xF1.
    static constexpr auto kError = Cp866("Ошибка: ЁёА");
    EXPECT_EQ(kError.View(), std::string("\x8e\xe8\xa8\xa1\xaa\xa0: \xf0\xf1\x80"));
}

TEST(Cp866Test, TranscodesEveryByteToItsOwnCharacter) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    std::string utf8;
    Cp866ToUtf8(all, utf8);
    // ASCII stays one byte each, NUL included, so these prefixes line up.
    EXPECT_EQ(utf8.substr(0, 128), all.substr(0, 128));
    std::set<std::string> characters;
    for (int b = 0x80; b < 0x100; ++b) {
        std::string one;
        Cp866ToUtf8(std::string(1, static_cast<char>(b)), one);
        characters.insert(one);
    }
    // Two bytes giving the same text would merge in the set and leave fewer than 128.
    EXPECT_EQ(characters.size(), 128u);
    std::string cyrillic;
    Cp866ToUtf8("\x8e\xe8", cyrillic);
    EXPECT_EQ(cyrillic, "Ош");
}
