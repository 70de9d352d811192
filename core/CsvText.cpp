#include "CsvText.h"

#include <QString>

namespace drevanto {

namespace {

bool NeedsQuotes(const QString& field) {
    for (QChar c : field)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') return true;
    return false;
}

void AppendField(QByteArray& out, const QString& field) {
    if (!NeedsQuotes(field)) {
        out += field.toUtf8();
        return;
    }
    QString quoted = field;
    quoted.replace(u'"', QStringLiteral("\"\""));
    out += '"';
    out += quoted.toUtf8();
    out += '"';
}

// A line begins with what says which hand it is: the column's title on the
// header line, the hand's number on a row's.
void AppendLine(QByteArray& out, const QString& hand, const LedgerRow& row) {
    AppendField(out, hand);
    for (const QString& field : row) {
        out += ',';
        AppendField(out, field);
    }
    out += "\r\n";
}

}  // namespace

QByteArray LedgerCsv(const LedgerRow& headers, const LedgerRows& rows) {
    QByteArray out("\xEF\xBB\xBF");
    AppendLine(out, QStringLiteral("局"), headers);
    for (int r = 0; r < rows.Count(); ++r) AppendLine(out, QString::number(r + 1), rows.Texts(r));
    return out;
}

}  // namespace drevanto
