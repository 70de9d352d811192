/*
 * Holds the names of a record file's parts and sorts a section's name into the part of the record
 * it stands for. The texts are function statics, made on the first call and shared by the reading
 * and writing sides from then on.
 */
#include "RecordSections.h"

#include <cstring>
#include <vector>

#include "Big5.h"
#include "IniLines.h"
#include "LedgerRows.h"

namespace drevanto::record_file {

const std::array<QByteArray, 3>& OutcomeLabels() {
    // Converted once: WriteCell copies one of these for outcome cells, so a long record repeats no
    // Big5 conversion.
    static const std::array<QByteArray, 3> labels = {StringToBig5(OutcomeLabel(kOutcomes[0])),
                                                     StringToBig5(OutcomeLabel(kOutcomes[1])),
                                                     StringToBig5(OutcomeLabel(kOutcomes[2]))};
    return labels;
}

const QString& GeneralSection() {
    static const QString name = QStringLiteral("General");
    return name;
}

const QString& DealingSection() {
    static const QString name = QStringLiteral("Dealing");
    return name;
}

Place PlaceOfSection(const QString& name) {
    static const std::vector<QString> columns = [] {
        std::vector<QString> folded;
        for (const QString& header : LedgerHeaderTexts()) folded.push_back(FoldIniName(header));
        return folded;
    }();
    static const QString general = FoldIniName(GeneralSection());
    static const QString dealing = FoldIniName(DealingSection());
    // The name is folded just as the headers were, since folded and unfolded spellings would not
    // compare equal.
    const QString folded = FoldIniName(name);
    if (folded == general) return Place{Place::General, 0};
    if (folded == dealing) return Place{Place::Dealing, 0};
    for (int c = 0; c < kLedgerColumnCount; ++c)
        if (folded == columns[std::size_t(c)]) return Place{Place::Column, c};
    // Outside is never returned here; it is the state a Place starts with before any header is
    // met.
    return Place{Place::Other, 0};
}

}  // namespace drevanto::record_file
