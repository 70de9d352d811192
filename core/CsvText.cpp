#include "CsvText.h"

#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "Int128.h"
#include "RecordOdds.h"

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
    const std::array<QString, 10> header = {
        QStringLiteral("局"),   QStringLiteral("牌靴"), QStringLiteral("閒牌"), QStringLiteral("莊牌"),
        QStringLiteral("結果"), MarkLabel(kBankerPair), MarkLabel(kPlayerPair), MarkLabel(kNatural),
        QStringLiteral("副牌"), QStringLiteral("燒牌")};
    AppendLine(out, header);
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const std::size_t shoes = record.ShoeStarts.size() + 1;
    const std::vector<BurnedCard> currentBurned = record.CurrentBurned();
    for (std::size_t shoe = 0; shoe < shoes; ++shoe) {
        const int number = record.FirstShoe + int(shoe);
        const int begins = shoe == 0 ? 0 : record.ShoeStarts[shoe - 1];
        const int ends = shoe + 1 < shoes ? record.ShoeStarts[shoe] : record.HandCount();
        const int decks = record.DecksOf(number);
        const QString decksText = decks != 0 ? QString::number(decks) : QString();
        const std::vector<BurnedCard>& burned =
            shoe + 1 < shoes && shoe < record.PastShoes.size() ? record.PastShoes[shoe].burned : currentBurned;
        std::size_t nextBurned = 0;
        // the cards burned before the hand numbered `before`, since the hand before it
        const auto burnedBefore = [&](int before) {
            std::vector<Rank> cards;
            for (; nextBurned < burned.size() && burned[nextBurned].before <= before; ++nextBurned)
                cards.push_back(burned[nextBurned].card);
            return RanksText(cards);
        };
        for (int hand = begins; hand < ends; ++hand) {
            const HandMarks marks = record.MarksOf(hand);
            QString player, banker;
            if (const HandCards* cards = record.CardsOf(hand)) {
                const DealtHand dealt = cards->Dealt();
                player = RanksText(dealt.PlayerCards());
                banker = RanksText(dealt.BankerCards());
            }
            const std::array<QString, 10> line = {QString::number(hand + 1),
                                                  QString::number(number),
                                                  player,
                                                  banker,
                                                  OutcomeLabel(record.MainRoad[std::size_t(hand)]),
                                                  flag(marks & kBankerPair),
                                                  flag(marks & kPlayerPair),
                                                  flag(marks & kNatural),
                                                  decksText,
                                                  burnedBefore(hand)};
            AppendLine(out, line);
        }
        // cards burned after the shoe's last hand: a line of their own,
        // without a hand
        if (nextBurned < burned.size()) {
            const std::array<QString, 10> line = {QString(), QString::number(number), QString(), QString(),
                                                  QString(), QString(),               QString(), QString(),
                                                  decksText, burnedBefore(ends)};
            AppendLine(out, line);
        }
    }
    return out;
}

char* WriteChance(char* at, std::uint64_t count, std::uint64_t total) {
    if (count == 0 || count == total) {
        *at++ = count == 0 ? '0' : '1';
        return at;
    }
    // the zeros after the point: the count times ten to their number is
    // the first place at which a tenth of it reaches the total
    std::uint64_t scaled = count;
    int zeros = 0;
    while (scaled * 10 < total) {
        scaled *= 10;
        ++zeros;
    }
    // thirteen digits from the first significant one, the last of them
    // deciding the rounding of the twelfth; below 2^53 times 10^13, inside
    // 128 bits, the quotient below 10^13
    constexpr std::uint64_t kTwelveDigits = 1000000000000;
    const std::uint64_t digits = MulDivDown(scaled, 10 * kTwelveDigits, total);
    std::uint64_t rounded = (digits + 5) / 10;
    if (rounded == kTwelveDigits) {  // all nines carry into one more place
        if (zeros == 0) {            // rounded to one, yet not certain
            constexpr std::string_view kOne = "1.00000000000";
            return std::copy(kOne.begin(), kOne.end(), at);
        }
        --zeros;
        rounded /= 10;
    }
    *at++ = '0';
    *at++ = '.';
    at = std::fill_n(at, zeros, '0');
    // two digits at a time, from the last
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    for (int place = 10; place >= 0; place -= 2, rounded /= 100) {
        const char* pair = kPairs + 2 * (rounded % 100);
        at[place] = pair[0];
        at[place + 1] = pair[1];
    }
    return at + 12;
}

namespace {

char* WriteNumber(char* at, int number) { return std::to_chars(at, at + 11, number).ptr; }

}  // namespace

QByteArray OddsCsv(const std::vector<HandOdds>& hands) {
    QByteArray out("\xEF\xBB\xBF");
    const std::array<QString, 10> header = {
        QStringLiteral("局"),      QStringLiteral("牌靴"),    QStringLiteral("剩餘"),
        OutcomeLabel(kBankerCode), OutcomeLabel(kPlayerCode), OutcomeLabel(kTieCode),
        MarkLabel(kBankerPair),    MarkLabel(kPlayerPair),    QStringLiteral("開出"),
        QStringLiteral("無法成局")};
    AppendLine(out, header);
    const std::array<QByteArray, 3> labels = {OutcomeLabel(kBankerCode).toUtf8(),
                                              OutcomeLabel(kPlayerCode).toUtf8(),
                                              OutcomeLabel(kTieCode).toUtf8()};
    // a line at a time in a buffer of its own: three numbers and their
    // commas, six chances and theirs, a label of a few bytes, CR LF
    char line[3 * 12 + 6 * (1 + kChanceLength) + 16];
    out.reserve(out.size() + qsizetype(hands.size()) * 100);  // most lines are 96 bytes
    for (const HandOdds& hand : hands) {
        const ShoeOdds& odds = hand.odds;
        char* at = WriteNumber(line, hand.hand + 1);
        *at++ = ',';
        at = WriteNumber(at, hand.shoe);
        *at++ = ',';
        at = WriteNumber(at, odds.cardsLeft);
        for (const std::uint64_t chance :
             {odds.banker, odds.player, odds.tie, odds.bankerPair, odds.playerPair}) {
            *at++ = ',';
            if (odds.state == ShoeOdds::State::Counted) at = WriteChance(at, chance, odds.total);
        }
        *at++ = ',';
        const QByteArray& label = labels[std::size_t(hand.outcome)];
        at = std::copy(label.begin(), label.end(), at);
        // the share of orderings that cannot complete the hand, at the end
        // of a shoe; 0 before it
        *at++ = ',';
        if (odds.state == ShoeOdds::State::Counted) at = WriteChance(at, odds.incomplete, odds.total);
        *at++ = '\r';
        *at++ = '\n';
        out.append(line, at - line);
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
