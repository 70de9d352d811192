#include "CsvText.h"

#include <QString>
#include <algorithm>
#include <array>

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

template <typename Row>
void AppendLine(QByteArray& out, const Row& row) {
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (column > 0) out += ',';
        AppendField(out, row[column]);
    }
    out += "\r\n";
}

QString RanksText(const std::vector<Rank>& cards) {
    QString text;
    for (const Rank card : cards) {
        if (!text.isEmpty()) text += QLatin1Char(' ');
        text += QLatin1Char(RankKey(card));
    }
    return text;
}

// A ledger line begins with what says which hand it is: the column's title
// on the header line, the hand's number on a row's.
std::array<QString, kLedgerColumnCount + 1> LedgerLine(const QString& hand, const LedgerRow& row) {
    std::array<QString, kLedgerColumnCount + 1> line;
    line[0] = hand;
    std::copy(row.begin(), row.end(), line.begin() + 1);
    return line;
}

}  // namespace

QByteArray ShoeCsv(const GameRecord& record) {
    QByteArray out("\xEF\xBB\xBF");
    const std::array<QString, 8> header = {
        QStringLiteral("局"),   QStringLiteral("牌靴"), QStringLiteral("閒牌"), QStringLiteral("莊牌"),
        QStringLiteral("結果"), MarkLabel(kBankerPair), MarkLabel(kPlayerPair), MarkLabel(kNatural)};
    AppendLine(out, header);
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    for (int hand = 0; hand < record.HandCount(); ++hand) {
        const HandMarks marks = record.MarksOf(hand);
        QString player, banker;
        if (const HandCards* cards = record.CardsOf(hand)) {
            const DealtHand dealt = cards->Dealt();
            player = RanksText(dealt.PlayerCards());
            banker = RanksText(dealt.BankerCards());
        }
        const std::array<QString, 8> line = {QString::number(hand + 1),
                                             QString::number(record.ShoeOf(hand)),
                                             player,
                                             banker,
                                             OutcomeLabel(record.MainRoad[std::size_t(hand)]),
                                             flag(marks & kBankerPair),
                                             flag(marks & kPlayerPair),
                                             flag(marks & kNatural)};
        AppendLine(out, line);
    }
    return out;
}

QByteArray LedgerCsv(const LedgerRow& headers, const LedgerRows& rows) {
    QByteArray out("\xEF\xBB\xBF");
    AppendLine(out, LedgerLine(QStringLiteral("局"), headers));
    for (int r = 0; r < rows.Count(); ++r) AppendLine(out, LedgerLine(QString::number(r + 1), rows.Texts(r)));
    return out;
}

}  // namespace drevanto
