#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "Color.h"
#include "ProfileFile.h"

namespace drevanto {

// What the settings file keeps between runs: the six bead colours and the
// preset lists of the three stake boxes.
struct Settings {
    RoadPalette palette;
    QStringList betBanker;
    QStringList betPlayer;
    QStringList betTie;

    bool operator==(const Settings&) const = default;
};

// The list a stake box gets when its section is missing or has no entries.
QStringList DefaultPresets();

// The settings a file holds. A colour that is missing, empty or no 32-bit
// integer takes its default; a preset section with c entries gives the
// values of the keys "0" to c - 1 (a missing one is an empty preset), one
// without entries the default list. A missing or unreadable file gives the
// defaults throughout.
Settings ReadSettings(const ProfileFile& file);
Settings ReadSettings(const QString& path);

// Writes the colours into "Color" (entries that exist keep their places) and
// replaces each preset section by the keys "0" to n - 1; an empty list leaves
// no section. The first form does not flush. The second writes the file at
// path and throws TextError "Unable to write to <displayName>" when it cannot
// be written, or cannot be read (its other contents could not be kept),
// leaving the old file exactly as it was.
void WriteSettings(ProfileFile& file, const RoadPalette& palette, const QStringList& banker,
                   const QStringList& player, const QStringList& tie);
void WriteSettings(const QString& path, const QString& displayName, const RoadPalette& palette,
                   const QStringList& banker, const QStringList& player, const QStringList& tie);

// The number of decks the shoe window deals from, kept in a section of its
// own ("Shoe", key "Decks"): 1 to 8, and 8 when the entry is missing, not a
// number or outside that range. Writing it changes nothing else in the file
// and throws as WriteSettings does.
int ReadShoeDecks(const ProfileFile& file);
int ReadShoeDecks(const QString& path);
void WriteShoeDecks(const QString& path, const QString& displayName, int decks);

// Whether the roads turn along their bottom row, the dragon's tail (長龍轉彎),
// kept in a section of its own ("Board", key "DragonTail"): on for "1", off
// when the entry is missing or holds anything else. Writing it ("1" or "0")
// changes nothing else in the file and throws as WriteSettings does.
bool ReadDragonTail(const ProfileFile& file);
bool ReadDragonTail(const QString& path);
void WriteDragonTail(const QString& path, const QString& displayName, bool on);

// The views of the game (the bead plate, the net-profit curve, the shoe
// window): whether each was open, and where it stood, kept for the next run
// in a section of their own ("Views"). Each view has two keys: its name
// ("BeadPlate", "ProfitCurve", "Shoe") with the place, and its name followed
// by "Open" with 1 for an open view and 0 for a closed one. A place is
// "x,y,width,height": where the top left corner of the window's frame lies,
// and the size of the window inside its frame.
struct ViewPlace {
    bool open = false;
    std::optional<QRect> place;  // none where it never stood anywhere yet

    bool operator==(const ViewPlace&) const = default;
};
enum class GameView { BeadPlate, ProfitCurve, Shoe };
using ViewPlaces = std::array<ViewPlace, 3>;  // by GameView

// A view reads as open only from the value 1; a place that is missing or is
// not four whole numbers (a width and a height of 1 to 100000, a corner
// within a million pixels of the origin) reads as none. A missing or
// unreadable file: every view closed, none with a place.
ViewPlaces ReadViewPlaces(const ProfileFile& file);
ViewPlaces ReadViewPlaces(const QString& path);
// Writes each view's open key and, where it has one, its place, changing
// nothing else in the file, and throws as WriteSettings does. The first form
// does not flush.
void WriteViewPlaces(ProfileFile& file, const ViewPlaces& places);
void WriteViewPlaces(const QString& path, const QString& displayName, const ViewPlaces& places);

// The decimal text a colour is stored as: its 32 bits as a signed integer,
// so that a system colour (0x80000000 plus its index) is negative.
QString ColorText(Color color);

// The lines of a multi-line text: a line break at the very end starts no
// further line, empty lines before it count, and an empty text has none.
// CR LF, LF and a lone CR all break lines.
QStringList MemoLines(const QString& memoText);

}  // namespace drevanto
