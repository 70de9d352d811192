#pragma once

#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <ostream>
#include <string>

// Readable failure output for Qt's strings: texts as UTF-8, bytes with
// everything outside printable ASCII as \xHH.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0) *os << ", ";
        PrintTo(list[i], os);
    }
    *os << '}';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"';
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '\r') {
            *os << "\\r";
        } else if (u == '\n') {
            *os << "\\n";
        } else if (u >= 0x20 && u < 0x7F && u != '\\') {
            *os << c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            *os << hex;
        }
    }
    *os << '"';
}

namespace drevanto::testing_support {

// Bytes spelled out in a test, NULs and all.
inline QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(bytes);
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return file.readAll();
}

// Root may write where permission bits say no; tests of such refusals run
// only where the kernel enforces them.
inline bool RunningAsRoot() { return geteuid() == 0; }

}  // namespace drevanto::testing_support
