// Arbitrary bytes as a settings file: reading never fails, settings written
// into it read back as written, and the colour rule reads back every colour
// written as decimal text.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Big5.h"
#include "FuzzCheck.h"
#include "ProfileFile.h"
#include "SettingsFile.h"
#include "Stake.h"

using namespace drevanto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // the colour rule over any text, and over the text of any 32-bit value
    const Color fallback = 0x123456;
    (void)ColorFromText(Big5ToString(bytes), fallback);
    (void)ColorFromText(QString::fromUtf8(bytes), fallback);
    if (size >= 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, data, 4);
        FUZZ_CHECK(ColorFromText(ColorText(value), ~value) == value);
    }

    const Settings read = ReadSettings(ProfileFile::FromBytes(bytes));
    FUZZ_CHECK(!read.betBanker.isEmpty() && !read.betPlayer.isEmpty() && !read.betTie.isEmpty());

    // what is read, written into the same file, reads back the same
    ProfileFile file = ProfileFile::FromBytes(bytes);
    WriteSettings(file, read.palette, read.betBanker, read.betPlayer, read.betTie);
    FUZZ_CHECK(ReadSettings(ProfileFile::FromBytes(file.ToBytes())) == read);

    // and so do other settings: every colour changed, the lists rearranged
    RoadPalette other = read.palette;
    other.Banker = ~other.Banker;
    other.PlayerLose ^= 0x80000000;
    const QStringList tie = read.betTie + read.betBanker;
    ProfileFile changed = ProfileFile::FromBytes(bytes);
    WriteSettings(changed, other, read.betPlayer, read.betBanker, tie);
    const Settings expected{other, read.betPlayer, read.betBanker, tie};
    FUZZ_CHECK(ReadSettings(ProfileFile::FromBytes(changed.ToBytes())) == expected);
    return 0;
}
