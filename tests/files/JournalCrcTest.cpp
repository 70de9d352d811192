#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <random>

#include "JournalCodec.h"

namespace drevanto {
namespace {

// The CRC-32 of zip and PNG bit by bit, as its polynomial defines it: the
// rule the journal's table-driven CRC must give, byte for byte.
std::uint32_t BitwiseCrc32(std::uint32_t before, QByteArrayView bytes) {
    std::uint32_t crc = ~before;
    for (const char byte : bytes) {
        crc ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

TEST(JournalCrc, GivesTheCheckValueOfCrc32) {
    EXPECT_EQ(Crc32Add(0, QByteArrayView("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32Add(0, QByteArrayView()), 0u);
    EXPECT_EQ(Crc32Add(0x12345678u, QByteArrayView()), 0x12345678u);
}

// Every length up to a few words and some long ones, from every alignment,
// going on from a CRC before, and split anywhere: the bitwise CRC each time.
TEST(JournalCrc, EqualsTheBitwiseCrcOverAnyLengthAlignmentAndSplit) {
    std::mt19937 random(35);
    QByteArray bytes(70000, Qt::Uninitialized);
    for (char& byte : bytes) byte = char(random());
    std::uniform_int_distribution<std::uint32_t> anyCrc;
    for (int round = 0; round < 600; ++round) {
        const qsizetype offset = round % 8;
        const qsizetype length = round < 200 ? round / 8 + (round % 3) * 7
                                             : std::uniform_int_distribution<qsizetype>(0, 65536)(random);
        const QByteArrayView piece = QByteArrayView(bytes).sliced(offset, length);
        const std::uint32_t before = round % 2 == 0 ? 0 : anyCrc(random);
        const std::uint32_t expected = BitwiseCrc32(before, piece);
        ASSERT_EQ(Crc32Add(before, piece), expected) << "offset " << offset << ", length " << length;
        const qsizetype split = std::uniform_int_distribution<qsizetype>(0, length)(random);
        ASSERT_EQ(Crc32Add(Crc32Add(before, piece.first(split)), piece.sliced(split)), expected)
            << "offset " << offset << ", length " << length << ", split at " << split;
    }
}

}  // namespace
}  // namespace drevanto
