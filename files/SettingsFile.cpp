#include "SettingsFile.h"

#include <array>
#include <cstdint>

#include "ErrorText.h"
#include "Shoe.h"
#include "Stake.h"

namespace drevanto {

namespace {

const QString kColorSection = QStringLiteral("Color");

// The colour entries in the order they are read and written.
struct ColorEntry {
    const char16_t* key;
    Color RoadPalette::*color;
};

constexpr std::array<ColorEntry, 6> kColorEntries = {{
    {u"Banker", &RoadPalette::Banker},
    {u"BankerWin", &RoadPalette::BankerWin},
    {u"BankerLose", &RoadPalette::BankerLose},
    {u"Player", &RoadPalette::Player},
    {u"PlayerWin", &RoadPalette::PlayerWin},
    {u"PlayerLose", &RoadPalette::PlayerLose},
}};

const QString kShoeSection = QStringLiteral("Shoe");
const QString kDecksKey = QStringLiteral("Decks");

const QString kViewsSection = QStringLiteral("Views");
const QString kOpenSuffix = QStringLiteral("Open");
// The views' keys, in the order of GameView.
constexpr std::array<const char16_t*, 3> kViewKeys = {u"BeadPlate", u"ProfitCurve", u"Shoe"};
constexpr int kLargestViewSide = 100000;
constexpr int kFarthestViewCorner = 1000000;

std::optional<QRect> PlaceFromText(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 4) return std::nullopt;
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        bool ok = false;
        numbers[i] = parts[qsizetype(i)].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    const auto [x, y, width, height] = numbers;
    const auto near = [](int corner) {
        return corner >= -kFarthestViewCorner && corner <= kFarthestViewCorner;
    };
    const auto side = [](int length) { return length >= 1 && length <= kLargestViewSide; };
    if (!near(x) || !near(y) || !side(width) || !side(height)) return std::nullopt;
    return QRect(x, y, width, height);
}

QString PlaceText(const QRect& place) {
    return QStringLiteral("%1,%2,%3,%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
}

const QString kBetBankerSection = QStringLiteral("BetBanker");
const QString kBetPlayerSection = QStringLiteral("BetPlayer");
const QString kBetTieSection = QStringLiteral("BetTie");

QStringList ReadPresets(const ProfileFile& file, const QString& section) {
    // the number of entries decides how many presets there are, whatever their keys
    const qsizetype count = file.ListKeys(section).size();
    if (count == 0) return DefaultPresets();
    QStringList presets;
    presets.reserve(count);
    for (qsizetype i = 0; i < count; ++i) presets.append(file.ReadValue(section, QString::number(i)));
    return presets;
}

void WritePresets(ProfileFile& file, const QString& section, const QStringList& presets) {
    file.RemoveSection(section);
    for (qsizetype i = 0; i < presets.size(); ++i) file.WriteValue(section, QString::number(i), presets[i]);
}

}  // namespace

QStringList DefaultPresets() {
    return {QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("3000")};
}

QString ColorText(Color color) { return QString::number(std::int32_t(color)); }

Settings ReadSettings(const ProfileFile& file) {
    Settings settings;
    const RoadPalette defaults;
    for (const ColorEntry& entry : kColorEntries) {
        const QString text = file.ReadValue(kColorSection, QString::fromUtf16(entry.key));
        settings.palette.*entry.color = ColorFromText(text, defaults.*entry.color);
    }
    settings.betBanker = ReadPresets(file, kBetBankerSection);
    settings.betPlayer = ReadPresets(file, kBetPlayerSection);
    settings.betTie = ReadPresets(file, kBetTieSection);
    return settings;
}

Settings ReadSettings(const QString& path) {
    // a file that cannot be read counts as no file: every value its default
    const ProfileFile file(path);
    return ReadSettings(file);
}

void WriteSettings(ProfileFile& file, const RoadPalette& palette, const QStringList& banker,
                   const QStringList& player, const QStringList& tie) {
    for (const ColorEntry& entry : kColorEntries)
        file.WriteValue(kColorSection, QString::fromUtf16(entry.key), ColorText(palette.*entry.color));
    WritePresets(file, kBetBankerSection, banker);
    WritePresets(file, kBetPlayerSection, player);
    WritePresets(file, kBetTieSection, tie);
}

void WriteSettings(const QString& path, const QString& displayName, const RoadPalette& palette,
                   const QStringList& banker, const QStringList& player, const QStringList& tie) {
    ProfileFile file(path, displayName);
    if (file.IsUnreadable()) throw UnableToWriteTo(displayName);
    WriteSettings(file, palette, banker, player, tie);
    file.Flush();
}

int ReadShoeDecks(const ProfileFile& file) {
    bool ok = false;
    const int decks = file.ReadValue(kShoeSection, kDecksKey).trimmed().toInt(&ok);
    return ok && Shoe::IsDeckCount(decks) ? decks : Shoe::kDefaultDecks;
}

int ReadShoeDecks(const QString& path) {
    const ProfileFile file(path);
    return ReadShoeDecks(file);
}

void WriteShoeDecks(const QString& path, const QString& displayName, int decks) {
    ProfileFile file(path, displayName);
    if (file.IsUnreadable()) throw UnableToWriteTo(displayName);
    file.WriteValue(kShoeSection, kDecksKey, QString::number(decks));
    file.Flush();
}

namespace {
const QString kBoardSection = QStringLiteral("Board");
const QString kDragonTailKey = QStringLiteral("DragonTail");
}  // namespace

bool ReadDragonTail(const ProfileFile& file) {
    return file.ReadValue(kBoardSection, kDragonTailKey).trimmed() == QStringLiteral("1");
}

bool ReadDragonTail(const QString& path) {
    const ProfileFile file(path);
    return ReadDragonTail(file);
}

void WriteDragonTail(const QString& path, const QString& displayName, bool on) {
    ProfileFile file(path, displayName);
    if (file.IsUnreadable()) throw UnableToWriteTo(displayName);
    file.WriteValue(kBoardSection, kDragonTailKey, on ? QStringLiteral("1") : QStringLiteral("0"));
    file.Flush();
}

ViewPlaces ReadViewPlaces(const ProfileFile& file) {
    ViewPlaces places;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QString key = QString::fromUtf16(kViewKeys[i]);
        places[i].open = file.ReadValue(kViewsSection, key + kOpenSuffix) == QStringLiteral("1");
        places[i].place = PlaceFromText(file.ReadValue(kViewsSection, key));
    }
    return places;
}

ViewPlaces ReadViewPlaces(const QString& path) {
    const ProfileFile file(path);
    return ReadViewPlaces(file);
}

void WriteViewPlaces(ProfileFile& file, const ViewPlaces& places) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QString key = QString::fromUtf16(kViewKeys[i]);
        if (places[i].place) file.WriteValue(kViewsSection, key, PlaceText(*places[i].place));
        file.WriteValue(kViewsSection, key + kOpenSuffix,
                        places[i].open ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void WriteViewPlaces(const QString& path, const QString& displayName, const ViewPlaces& places) {
    ProfileFile file(path, displayName);
    if (file.IsUnreadable()) throw UnableToWriteTo(displayName);
    WriteViewPlaces(file, places);
    file.Flush();
}

QStringList MemoLines(const QString& memoText) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = memoText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = memoText[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(memoText.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && memoText[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(memoText.mid(start));
    return lines;
}

}  // namespace drevanto
