#include "RecordReading.h"

#include "ErrorText.h"
#include "Parsed.h"

namespace drevanto::record_file {

Money ReadAmount(const QString& text, QChar decimalSeparator) {
    const Parsed<Money> amount = ParseMoney(text, decimalSeparator);
    if (amount.failure == ParseFailure::OutOfRange)
        throw TextError(QStringLiteral("Invalid floating point operation"));
    return amount.ValueOr(0);
}

}  // namespace drevanto::record_file
