#include "RecordFile.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "Big5.h"
#include "ErrorText.h"
#include "Parsed.h"

namespace drevanto {

namespace {

constexpr int kSignificantDigits = 15;

const QString& GeneralSection() {
    static const QString name = QStringLiteral("General");
    return name;
}

// The row keys "1" to n, made once for all nine columns.
std::vector<QString> RowKeys(int hands) {
    std::vector<QString> keys;
    keys.reserve(std::size_t(hands));
    for (int r = 1; r <= hands; ++r) keys.push_back(QString::number(r));
    return keys;
}

// The magnitude's 15 significant digits and the number of them that stand
// before the point (zero or less for an amount below 1).
void SignificantDigits(double magnitude, std::string& digits, int& integerDigits) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string text(buffer, result.ptr);  // "d.ddddddddddddddde[+-]xx"
    const std::size_t e = text.find('e');
    digits = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = 0;
    const char* expBegin = text.data() + e + 1;
    if (*expBegin == '+') ++expBegin;
    std::from_chars(expBegin, text.data() + text.size(), exponent);
    integerDigits = exponent + 1;
}

Money ReadAmount(const QString& text, QChar decimalSeparator) {
    const Parsed<Money> amount = ParseMoney(text, decimalSeparator);
    if (amount.failure == ParseFailure::OutOfRange)
        throw TextError(QStringLiteral("Invalid floating point operation"));
    return amount.ValueOr(0);
}

}  // namespace

QString AmountText(Money value, QChar decimalSeparator) {
    if (value == 0) return QStringLiteral("0");
    std::string digits;
    int integerDigits = 0;
    SignificantDigits(std::fabs(double(value) / double(kMoneyScale)), digits, integerDigits);
    std::string integerPart;
    std::string fraction;
    if (integerDigits <= 0) {
        integerPart = "0";
        fraction = std::string(std::size_t(-integerDigits), '0') + digits;
    } else if (integerDigits >= kSignificantDigits) {
        integerPart = digits + std::string(std::size_t(integerDigits - kSignificantDigits), '0');
    } else {
        integerPart = digits.substr(0, std::size_t(integerDigits));
        fraction = digits.substr(std::size_t(integerDigits));
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    QString text = value < 0 ? QStringLiteral("-") : QString();
    text += QString::fromLatin1(integerPart);
    if (!fraction.empty()) {
        text += decimalSeparator;
        text += QString::fromLatin1(fraction);
    }
    // rounding up the largest amounts would leave Money: keep their whole units
    if (ParseMoney(text, decimalSeparator).failure == ParseFailure::OutOfRange)
        return QString::number(value / kMoneyScale);
    return text;
}

void WriteRecord(ProfileFile& file, const GameRecord& record, QChar decimalSeparator) {
    const QString& general = GeneralSection();
    file.RemoveSection(general);
    file.WriteValue(general, QStringLiteral("OpenProfit"), AmountText(record.OpenProfit, decimalSeparator));
    file.WriteValue(general, QStringLiteral("OpenTax"), AmountText(record.OpenTax, decimalSeparator));
    file.WriteValue(general, QStringLiteral("MainRoad"), Big5ToString(record.MainRoad));
    file.WriteValue(general, QStringLiteral("WinLose"), Big5ToString(record.WinLose));

    // every column section goes, then comes back row by row: the same file
    // as writing one column after the other, read in the order the rows lie
    const LedgerRow& sections = LedgerHeaderTexts();
    for (const QString& section : sections) file.RemoveSection(section);
    const int hands = record.HandCount();
    const std::vector<QString> keys = RowKeys(hands);
    const LedgerRow empty;
    for (int r = 0; r < hands; ++r) {
        const LedgerRow& row = std::size_t(r) < record.Rows.size() ? record.Rows[std::size_t(r)] : empty;
        for (int c = 0; c < kLedgerColumnCount; ++c)
            file.WriteValue(sections[c], keys[std::size_t(r)], row[c]);
    }
}

GameRecord ReadRecord(const ProfileFile& file, QChar decimalSeparator) {
    const QString& general = GeneralSection();
    GameRecord record;
    record.OpenProfit = ReadAmount(file.ReadValue(general, QStringLiteral("OpenProfit")), decimalSeparator);
    record.OpenTax = ReadAmount(file.ReadValue(general, QStringLiteral("OpenTax")), decimalSeparator);
    record.MainRoad = StringToBig5(file.ReadValue(general, QStringLiteral("MainRoad"))).toStdString();
    record.WinLose = StringToBig5(file.ReadValue(general, QStringLiteral("WinLose"))).toStdString();

    const int hands = record.HandCount();
    const std::vector<QString> keys = RowKeys(hands);
    const LedgerRow& sections = LedgerHeaderTexts();
    record.Rows.resize(std::size_t(hands));
    for (int r = 0; r < hands; ++r) {
        LedgerRow& row = record.Rows[std::size_t(r)];
        for (int c = 0; c < kLedgerColumnCount; ++c)
            row[c] = file.ReadValue(sections[c], keys[std::size_t(r)]);
    }
    return record;
}

void SaveRecordFile(const QString& path, const GameRecord& record, QChar decimalSeparator) {
    ProfileFile file(path);
    // what an unreadable file holds besides the record could not be kept
    if (file.IsUnreadable()) throw TextError(QStringLiteral("Unable to write to ") + path);
    WriteRecord(file, record, decimalSeparator);
    file.Flush();
}

GameRecord LoadRecordFile(const QString& path, QChar decimalSeparator) {
    const ProfileFile file(path);
    if (file.IsUnreadable()) throw TextError(QStringLiteral("Unable to read ") + path);
    return ReadRecord(file, decimalSeparator);
}

}  // namespace drevanto
