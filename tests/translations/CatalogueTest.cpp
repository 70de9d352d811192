#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

// The catalogues of translations/ against the sources: every text the
// program shows has a finished translation in each, with the same place
// markers and the same accelerator key.

namespace {

struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty for a finished one
};

// Every message of a .ts file; a file that cannot be read gives none and a
// failure.
std::vector<Entry> ReadCatalogue(const QString& path) {
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << qPrintable(path);
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Entry entry;
            entry.context = context;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    entry.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else if (xml.name() == u"translation") {
                    entry.type = xml.attributes().value(QStringLiteral("type")).toString();
                    entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
            entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(path) << ": " << qPrintable(xml.errorString());
    return entries;
}

QString Named(const Entry& entry) { return entry.context + QStringLiteral(": \"") + entry.source + u'"'; }

// "%1", "%2"… in the order they are numbered, each once.
QStringList Markers(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%([1-9][0-9]?)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text)) found.insert(match.captured(1));
    QStringList sorted(found.begin(), found.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The accelerator key of a caption ("莊(&B)" and "&Banker" have B), empty
// for none; "&&" is a plain ampersand.
QString AcceleratorOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toUpper();
    }
    return {};
}

// What is wrong with a catalogue's entries, one line each.
QStringList Faults(const std::vector<Entry>& entries) {
    QStringList faults;
    for (const Entry& entry : entries) {
        if (entry.type == u"vanished" || entry.type == u"obsolete") {
            faults << QStringLiteral("no source shows it any more: ") + Named(entry);
            continue;
        }
        if (entry.type == u"unfinished" || entry.translation.isEmpty()) {
            faults << QStringLiteral("no translation: ") + Named(entry);
            continue;
        }
        if (Markers(entry.source) != Markers(entry.translation))
            faults << QStringLiteral("other place markers: ") + Named(entry);
        if (AcceleratorOf(entry.source) != AcceleratorOf(entry.translation))
            faults << QStringLiteral("another accelerator key: ") + Named(entry);
    }
    return faults;
}

QStringList Catalogues() {
    const QDir folder(QStringLiteral(DREVANTO_TRANSLATIONS_DIR));
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

QSet<QString> Names(const std::vector<Entry>& entries) {
    QSet<QString> names;
    for (const Entry& entry : entries) names.insert(Named(entry));
    return names;
}

TEST(Catalogue, ThereIsAnEnglishOne) {
    EXPECT_TRUE(Catalogues().contains(QStringLiteral(DREVANTO_TRANSLATIONS_DIR "/drevanto_en.ts")));
}

TEST(Catalogue, EveryCommittedEntryIsTranslated) {
    for (const QString& path : Catalogues()) {
        const std::vector<Entry> entries = ReadCatalogue(path);
        EXPECT_FALSE(entries.empty()) << qPrintable(path);
        EXPECT_EQ(Faults(entries).join(u'\n'), QString()) << qPrintable(path);
    }
}

// lupdate reads the sources into a copy of each catalogue, as a translator's
// update would: a text the sources show that the catalogue lacks comes out
// unfinished, and one they no longer show is dropped.
TEST(Catalogue, EveryTextOfTheSourcesIsTranslated) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const QString& path : Catalogues()) {
        const QString copy = scratch.filePath(QFileInfo(path).fileName());
        ASSERT_TRUE(QFile::copy(path, copy));
        QProcess lupdate;
        QStringList arguments = QStringLiteral(DREVANTO_LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts);
        arguments << QStringLiteral("@" DREVANTO_LUPDATE_SOURCES) << QStringLiteral("-ts") << copy;
        lupdate.start(QStringLiteral(DREVANTO_LUPDATE), arguments);
        ASSERT_TRUE(lupdate.waitForFinished(60000));
        const QString said = QString::fromUtf8(lupdate.readAllStandardError());
        ASSERT_EQ(lupdate.exitCode(), 0) << qPrintable(said);
        // lupdate warns of a text it cannot take (a tr() of no literal, say)
        EXPECT_FALSE(said.contains(QStringLiteral("arning"))) << qPrintable(said);

        const std::vector<Entry> updated = ReadCatalogue(copy);
        EXPECT_EQ(Faults(updated).join(u'\n'), QString()) << qPrintable(path);
        const QSet<QString> kept = Names(ReadCatalogue(path)) - Names(updated);
        EXPECT_EQ(QStringList(kept.begin(), kept.end()).join(u'\n'), QString())
            << "entries of " << qPrintable(path) << " that no source shows any more";
    }
}

// The checks themselves, on entries made up for them.
TEST(CatalogueChecks, FindEachKindOfFault) {
    const std::vector<Entry> entries = {
        {"C", "第 %1 局", "Hand %1", ""},           // fine
        {"C", "莊(&B)", "&Banker", ""},             // fine
        {"C", "新牌靴", "", "unfinished"},          // untranslated
        {"C", "第 %1 靴　%2 副牌", "Shoe %1", ""},  // a marker lost
        {"C", "清除資料(&C)", "&Erase", ""},        // another key
        {"C", "舊的", "Old", "vanished"},           // gone from the sources
    };
    const QStringList faults = Faults(entries);
    ASSERT_EQ(faults.size(), 4) << qPrintable(faults.join(u'\n'));
    EXPECT_TRUE(faults[0].startsWith(QStringLiteral("no translation")));
    EXPECT_TRUE(faults[1].startsWith(QStringLiteral("other place markers")));
    EXPECT_TRUE(faults[2].startsWith(QStringLiteral("another accelerator key")));
    EXPECT_TRUE(faults[3].startsWith(QStringLiteral("no source shows it any more")));
}

}  // namespace
