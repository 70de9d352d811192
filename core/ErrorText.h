#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace drevanto {

// An error whose message is shown to the user. It keeps the text whole as a
// QString: what() is only a UTF-8 copy, which a NUL inside would cut short.
class TextError : public std::exception {
public:
    explicit TextError(const QString& text) : text_(text), utf8_(text.toUtf8()) {}
    const QString& Text() const { return text_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString text_;
    QByteArray utf8_;
};

// Raised when a text cannot be read back as a number (the message is the one
// shown, without the closing full stop that the error box adds).
class ConversionError : public TextError {
public:
    using TextError::TextError;
};

// The messages of a file that could not be written or read, naming it as
// the caller names it: "Unable to write to <name>" (any step of writing or
// replacing it failed, or it could not be read and so is not replaced) and
// "Unable to read <name>" (it is missing where a file is wanted, or cannot
// be read). Every such message is made here.
TextError UnableToWriteTo(const QString& name);
TextError UnableToRead(const QString& name);

// A text quoted in a message: control characters shown as visible symbols
// and anything past maxLength characters cut off with "…", so that a damaged
// file can produce neither a giant nor a garbled message box.
QString QuoteForMessage(const QString& text, int maxLength = 40);

// The message of any exception, its text whole.
QString ErrorMessageOf(const std::exception& error);

// The message as the error box shows it: a full stop added, unless it is a
// Chinese sentence that already ends in its own (。).
QString ErrorBoxText(const std::exception& error);

}  // namespace drevanto
