/*
 * Stores ledger rows as nine 64-bit slots with two bit masks that say how each slot is to be read.
 * Writes go through Put or PutText, which pack a cell and set its mask bits; reads go through Text
 * and Amount, which test the masks before touching the slot. Texts that cannot be packed lie in
 * texts_, shared by all rows and addressed by index, so dropping rows must leave the indexes of
 * the remaining rows valid.
 */
#include "LedgerRows.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <new>

#include "Outcome.h"

namespace drevanto {

namespace {

constexpr char kResults[] = {kBankerCode, kPlayerCode, kTieCode};

// Column c owns bit c in both masks; the nine columns fit in 16 bits.
std::uint16_t Bit(int column) { return std::uint16_t(1u << column); }

}  // namespace

// Marked for the window's translation; the files keep them as written here.
const char* const kHeaderTexts[kLedgerColumnCount] = {
    QT_TRANSLATE_NOOP("drevanto::Ledger", "利潤"),    QT_TRANSLATE_NOOP("drevanto::Ledger", "累積純利"),
    QT_TRANSLATE_NOOP("drevanto::Ledger", "買莊"),    QT_TRANSLATE_NOOP("drevanto::Ledger", "買閒"),
    QT_TRANSLATE_NOOP("drevanto::Ledger", "買和"),    QT_TRANSLATE_NOOP("drevanto::Ledger", "開出"),
    QT_TRANSLATE_NOOP("drevanto::Ledger", "抽水"),    QT_TRANSLATE_NOOP("drevanto::Ledger", "累積抽水"),
    QT_TRANSLATE_NOOP("drevanto::Ledger", "累積利潤")};

// Built on the first call and kept, so the returned reference stays valid; these texts are
// untranslated, whereas LedgerHeaderName looks up the translation at every call.
const LedgerRow& LedgerHeaderTexts() {
    static const LedgerRow texts = [] {
        LedgerRow made;
        for (int c = 0; c < kLedgerColumnCount; ++c)
            made[std::size_t(c)] = QString::fromUtf8(kHeaderTexts[c]);
        return made;
    }();
    return texts;
}

QString LedgerHeaderName(int column) {
    return QCoreApplication::translate("drevanto::Ledger", kHeaderTexts[column]);
}

QString LedgerRows::Text(int row, int column) const {
    const Packed& cell = rows_.at(std::size_t(row));
    // The empty bit is tested first because emptying a cell leaves its old slot value behind.
    if (cell.emptyBits & Bit(column)) return QString();
    const std::int64_t slot = cell.slot[std::size_t(column)];
    if (cell.textBits & Bit(column)) return texts_[std::size_t(slot)];
    if (column == ColResult) return OutcomeLabel(char(slot));
    return MoneyToText(slot, QChar(cell.separator));
}

LedgerRow LedgerRows::Texts(int row) const {
    LedgerRow texts;
    for (int c = 0; c < kLedgerColumnCount; ++c) texts[std::size_t(c)] = Text(row, c);
    return texts;
}

std::optional<Money> LedgerRows::Amount(int row, int column) const {
    const Packed& cell = rows_.at(std::size_t(row));
    // The outcome column is excluded because its slot holds a character code, which would
    // otherwise pass for a sum of money.
    if (column == ColResult || ((cell.emptyBits | cell.textBits) & Bit(column))) return std::nullopt;
    return cell.slot[std::size_t(column)];
}

bool LedgerRows::ReadsAsAmount(int row, int column) const {
    // Tests whether an amount is present, not its value, so a kept 0 counts. An empty cell fails
    // here, and Totals throws on it.
    return Amount(row, column) ||
           ParseMoney(Text(row, column), QChar(rows_[std::size_t(row)].separator)).ok();
}

RunningTotals LedgerRows::Totals(int row) const {
    const auto read = [&](int column) {
        const std::optional<Money> amount = Amount(row, column);
        return amount ? *amount : TextToMoney(Text(row, column), QChar(rows_[std::size_t(row)].separator));
    };
    const Money profit = read(ColTotProfit);
    return RunningTotals{profit, read(ColTotTax)};
}

void LedgerRows::Put(Packed& row, int column, Money amount) {
    row.slot[std::size_t(column)] = amount;
    row.textBits &= std::uint16_t(~Bit(column));
    row.emptyBits &= std::uint16_t(~Bit(column));
}

// Packs the text only if Text can give back the same characters. With a point as separator, "12.5"
// becomes 125000 ten-thousandths, but "12.50" stays a text because it would come back as "12.5".
void LedgerRows::PutText(Packed& row, int column, QStringView text) {
    if (text.isEmpty()) {
        row.textBits &= std::uint16_t(~Bit(column));
        row.emptyBits |= Bit(column);
        return;
    }
    // A number in the outcome column matches no label and is kept as text; packed as an amount, it
    // would be read back as an outcome code.
    if (column == ColResult) {
        for (const char result : kResults) {
            if (text == OutcomeLabel(result)) {
                Put(row, column, result);
                return;
            }
        }
    } else if (const std::optional<Money> amount = CanonicalMoney(text, QChar(row.separator))) {
        Put(row, column, *amount);
        return;
    }
    // A cell that already owns a text reuses its place, so rewriting it does not lengthen texts_.
    if (row.textBits & Bit(column)) {
        texts_[std::size_t(row.slot[std::size_t(column)])] = text.toString();
        return;
    }
    // The text is stored before the row's bits change, so a failed allocation leaves the cell as
    // it was.
    texts_.push_back(text.toString());
    row.slot[std::size_t(column)] = std::int64_t(texts_.size() - 1);
    row.textBits |= Bit(column);
    row.emptyBits &= std::uint16_t(~Bit(column));
}

void LedgerRows::Append(const SettledRow& settled, QChar decimalSeparator) {
    Packed row;
    row.separator = decimalSeparator.unicode();
    Put(row, ColBetBanker, settled.banker);
    Put(row, ColBetPlayer, settled.player);
    Put(row, ColBetTie, settled.tie);
    Put(row, ColResult, settled.result);
    Put(row, ColProfit, settled.profit);
    Put(row, ColTax, settled.tax);
    Put(row, ColTotProfit, settled.totProfit);
    Put(row, ColTotTax, settled.totTax);
    Put(row, ColTotNetProfit, settled.totNetProfit);
    rows_.push_back(row);
}

void LedgerRows::Append(const LedgerRow& texts, QChar decimalSeparator) {
    Packed row;
    row.separator = decimalSeparator.unicode();
    // If a later cell or the new row cannot be stored, the texts already added are removed again,
    // leaving no entries without a row.
    const std::size_t textsBefore = texts_.size();
    try {
        for (int c = 0; c < kLedgerColumnCount; ++c) PutText(row, c, texts[std::size_t(c)]);
        rows_.push_back(row);
    } catch (...) {
        texts_.resize(textsBefore);
        throw;
    }
}

void LedgerRows::Resize(int count) {
    const std::size_t wanted = std::size_t(std::max(count, 0));
    // Finds the lowest text index used by the dropped rows. If they use 3 and 4 and the remaining
    // rows only 0 to 2, texts_ is cut to three entries.
    if (wanted < rows_.size() && !texts_.empty()) {
        // The texts of the dropped rows go too when they are the newest ones,
        // as they are whenever rows were added one after another.
        std::size_t firstDropped = texts_.size();
        for (std::size_t r = wanted; r < rows_.size(); ++r)
            for (int c = 0; c < kLedgerColumnCount; ++c)
                if (rows_[r].textBits & Bit(c))
                    firstDropped = std::min(firstDropped, std::size_t(rows_[r].slot[std::size_t(c)]));
        // A text set later in an early row can lie behind those of the dropped rows. Cutting would
        // then leave that row with an index past the end, so the whole list stays.
        bool keptAfter = false;
        for (std::size_t r = 0; r < wanted && !keptAfter; ++r)
            for (int c = 0; c < kLedgerColumnCount; ++c)
                if ((rows_[r].textBits & Bit(c)) &&
                    std::size_t(rows_[r].slot[std::size_t(c)]) >= firstDropped)
                    keptAfter = true;
        if (!keptAfter) texts_.resize(firstDropped);
    }
    rows_.resize(wanted, Packed{});
}

void LedgerRows::SetText(int row, int column, QStringView text, QChar decimalSeparator) {
    Packed& cell = rows_.at(std::size_t(row));
    // The separator must be set before PutText, which uses it to decide whether the text is an
    // amount.
    cell.separator = decimalSeparator.unicode();
    PutText(cell, column, text);
}

void LedgerRows::SetAmount(int row, int column, Money amount, QChar decimalSeparator) {
    Packed& cell = rows_.at(std::size_t(row));
    cell.separator = decimalSeparator.unicode();
    Put(cell, column, amount);
}

void LedgerRows::Clear() {
    rows_.clear();
    texts_.clear();
}

// Compares shown texts rather than slots, since equal cells may be stored differently: text
// indexes depend on the order of writing, and a whole amount such as 12 looks the same under
// either separator.
bool LedgerRows::operator==(const LedgerRows& other) const {
    if (rows_.size() != other.rows_.size()) return false;
    for (int r = 0; r < Count(); ++r)
        for (int c = 0; c < kLedgerColumnCount; ++c)
            if (Text(r, c) != other.Text(r, c)) return false;
    return true;
}

}  // namespace drevanto
