// Arbitrary bytes as a settings file, in memory.
// - The settings read are what a plain reading of the file by the INI rules
//   (IniReference.h) and the colour rule (worked out again below) give.
// - Settings written into the file read back as written, and the file then
//   holds them as written: the colours as decimal text in "Color", each
//   preset list as the keys "0" to n - 1 of its section.
// - The views' places read, written back into the file, read the same, and
//   leave the other settings as they were.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "Big5.h"
#include "FuzzCheck.h"
#include "IniReference.h"
#include "ProfileFile.h"
#include "SettingsFile.h"
#include "Stake.h"

using namespace drevanto;

namespace {

// The signed 32-bit integer rule: spaces, then either an optional sign and
// decimal digits that fit 32 bits, or "$", "x", "X", "0x" or "0X" and
// hexadecimal digits that fit 32 bits (the bits taken as they are).
std::optional<Color> ColorOf(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    const QString rest = text.mid(i);
    int base = 10;
    QString digits = rest;
    bool negative = false;
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X')) {
        base = 16;
        digits = rest.mid(1);
    } else if (rest.startsWith(QStringLiteral("0x")) || rest.startsWith(QStringLiteral("0X"))) {
        base = 16;
        digits = rest.mid(2);
    } else if (rest.startsWith(u'+') || rest.startsWith(u'-')) {
        negative = rest.startsWith(u'-');
        digits = rest.mid(1);
    }
    if (digits.isEmpty()) return std::nullopt;
    std::string kept;  // without leading zeros
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        const bool decimal = u >= u'0' && u <= u'9';
        const bool hex = (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!decimal && !(base == 16 && hex)) return std::nullopt;
        if (!kept.empty() || u != u'0') kept += char(u);
    }
    if (kept.size() > 10) return std::nullopt;
    const std::uint64_t value = kept.empty() ? 0 : std::stoull(kept, nullptr, base);
    if (base == 16) return value <= 0xFFFFFFFFu ? std::optional<Color>(Color(value)) : std::nullopt;
    if (value > (negative ? 0x80000000u : 0x7FFFFFFFu)) return std::nullopt;
    return Color(negative ? std::uint32_t(0 - value) : std::uint32_t(value));
}

Color ExpectedColor(const fuzzref::File& file, const char* key, Color fallback) {
    const std::optional<QString> text = file.Value(u"Color", QString::fromLatin1(key));
    return ColorOf(text.value_or(QString())).value_or(fallback);
}

QStringList ExpectedPresets(const fuzzref::File& file, const QString& name) {
    const fuzzref::Section* section = file.Find(name);
    if (!section || section->entries.empty()) return DefaultPresets();
    QStringList presets;
    for (std::size_t i = 0; i < section->entries.size(); ++i)
        presets.append(section->Value(QString::number(i)).value_or(QString()));
    return presets;
}

Settings Expected(const fuzzref::File& file) {
    const RoadPalette d;
    const RoadPalette palette{ExpectedColor(file, "Banker", d.Banker),       ExpectedColor(file, "BankerWin", d.BankerWin),
                              ExpectedColor(file, "BankerLose", d.BankerLose), ExpectedColor(file, "Player", d.Player),
                              ExpectedColor(file, "PlayerWin", d.PlayerWin),   ExpectedColor(file, "PlayerLose", d.PlayerLose)};
    return Settings{palette, ExpectedPresets(file, QStringLiteral("BetBanker")),
                    ExpectedPresets(file, QStringLiteral("BetPlayer")), ExpectedPresets(file, QStringLiteral("BetTie"))};
}

// The file written holds the settings as written.
void CheckWritten(const QByteArray& bytes, const Settings& settings) {
    const fuzzref::File file = fuzzref::Read(bytes);
    const RoadPalette& p = settings.palette;
    const std::pair<const char*, Color> colors[] = {{"Banker", p.Banker},       {"BankerWin", p.BankerWin},
                                                    {"BankerLose", p.BankerLose}, {"Player", p.Player},
                                                    {"PlayerWin", p.PlayerWin},   {"PlayerLose", p.PlayerLose}};
    for (const auto& [key, color] : colors)
        FUZZ_CHECK(file.Value(u"Color", QString::fromLatin1(key)) == QString::number(std::int32_t(color)));
    const std::pair<const char*, const QStringList*> lists[] = {
        {"BetBanker", &settings.betBanker}, {"BetPlayer", &settings.betPlayer}, {"BetTie", &settings.betTie}};
    for (const auto& [name, presets] : lists) {
        const fuzzref::Section* section = file.Find(QString::fromLatin1(name));
        FUZZ_CHECK(section && section->entries.size() == std::size_t(presets->size()));
        for (qsizetype i = 0; i < presets->size(); ++i) {
            FUZZ_CHECK(section->entries[std::size_t(i)].key == QString::number(i));
            FUZZ_CHECK(section->entries[std::size_t(i)].value == (*presets)[i]);
        }
    }
    FUZZ_CHECK(Expected(file) == settings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // the colour rule over the whole input as text, and over the text of any 32-bit value
    const Color fallback = 0x123456;
    for (const QString& text : {Big5ToString(bytes), QString::fromUtf8(bytes)})
        FUZZ_CHECK(ColorFromText(text, fallback) == ColorOf(text).value_or(fallback));
    if (size >= 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, data, 4);
        FUZZ_CHECK(ColorFromText(ColorText(value), ~value) == value);
    }

    const Settings read = ReadSettings(ProfileFile::FromBytes(bytes));
    FUZZ_CHECK(read == Expected(fuzzref::Read(bytes)));

    // what is read, written into the same file, reads back the same
    ProfileFile file = ProfileFile::FromBytes(bytes);
    WriteSettings(file, read.palette, read.betBanker, read.betPlayer, read.betTie);
    FUZZ_CHECK(ReadSettings(file) == read);
    CheckWritten(file.ToBytes(), read);

    // and so do other settings: every colour changed, the lists rearranged
    RoadPalette other = read.palette;
    other.Banker = ~other.Banker;
    other.PlayerLose ^= 0x80000000;
    const QStringList tie = read.betTie + read.betBanker;
    ProfileFile changed = ProfileFile::FromBytes(bytes);
    WriteSettings(changed, other, read.betPlayer, read.betBanker, tie);
    const Settings expected{other, read.betPlayer, read.betBanker, tie};
    FUZZ_CHECK(ReadSettings(changed) == expected);
    CheckWritten(changed.ToBytes(), expected);
    FUZZ_CHECK(ReadSettings(ProfileFile::FromBytes(changed.ToBytes())) == expected);

    const ViewPlaces places = ReadViewPlaces(ProfileFile::FromBytes(bytes));
    ProfileFile placed = ProfileFile::FromBytes(bytes);
    WriteViewPlaces(placed, places);
    FUZZ_CHECK(ReadViewPlaces(placed) == places);
    FUZZ_CHECK(ReadSettings(placed) == read);
    FUZZ_CHECK(ReadViewPlaces(ProfileFile::FromBytes(placed.ToBytes())) == places);
    return 0;
}
