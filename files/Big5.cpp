#include "Big5.h"

#include <iconv.h>

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <vector>

#include "ErrorText.h"

namespace drevanto {

namespace {

constexpr char16_t kKeptByteBase = 0xE000;      // a byte that is no character reads as U+E000 + byte
constexpr unsigned kFirstLead = 0x81;           // lead bytes run from 0x81 to 0xFE
constexpr unsigned kFirstTrail = 0x40;          // trail bytes lie in 0x40..0xFE
constexpr std::uint16_t kNotWritable = 0xFFFF;  // no Big5 bytes for this character

// Converts one short byte sequence with an open iconv descriptor; true when
// all of it was converted. The descriptor is reset first, so no shift state
// carries over from the previous call.
bool Convert(iconv_t cd, const unsigned char* in, std::size_t inLength, unsigned char* out,
             std::size_t& outLength) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = reinterpret_cast<char*>(const_cast<unsigned char*>(in));
    std::size_t inLeft = inLength;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = outLength;
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    outLength -= outLeft;
    return result != std::size_t(-1) && inLeft == 0;
}

class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool ok() const { return cd_ != iconv_t(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// The character tables, read out of iconv once.
struct Tables {
    std::array<char16_t, 256> single{};  // what a lone byte reads as
    std::vector<char16_t> pair;          // (lead - 0x80) * 256 + trail -> character, 0 for none
    std::vector<std::uint16_t> write;    // character -> bytes: < 0x100 one byte, else lead * 256 + trail

    Tables() : pair(0x80 * 0x100, 0), write(0x10000, kNotWritable) {
        Iconv decoder("UTF-16LE", "CP950");
        Iconv encoder("CP950", "UTF-16LE");
        if (!decoder.ok() || !encoder.ok())
            throw TextError(
                QCoreApplication::translate("drevanto::Files", "Big5 conversion is not available"));
        for (unsigned b = 0; b < 0x100; ++b) ReadSingle(decoder.get(), encoder.get(), b);
        for (unsigned lead = kFirstLead; lead < 0xFF; ++lead) {
            for (unsigned trail = kFirstTrail; trail < 0x100; ++trail)
                ReadPair(decoder.get(), encoder.get(), lead, trail);
        }
    }

    // The one UTF-16 unit that `bytes` read as, when they read as exactly one
    // character outside the kept-byte range and that character writes back
    // as the same bytes; 0 otherwise.
    static char16_t RoundTrip(iconv_t decoder, iconv_t encoder, const unsigned char* bytes,
                              std::size_t length) {
        unsigned char utf16[8];
        std::size_t utf16Length = sizeof utf16;
        if (!Convert(decoder, bytes, length, utf16, utf16Length) || utf16Length != 2) return 0;
        const char16_t c = char16_t(utf16[0] | (utf16[1] << 8));
        if (QChar::isSurrogate(c) || (c >= kKeptByteBase && c <= kKeptByteBase + 0xFF)) return 0;
        unsigned char back[8];
        std::size_t backLength = sizeof back;
        if (!Convert(encoder, utf16, 2, back, backLength) || backLength != length) return 0;
        for (std::size_t i = 0; i < length; ++i) {
            if (back[i] != bytes[i]) return 0;
        }
        return c;
    }

    void ReadSingle(iconv_t decoder, iconv_t encoder, unsigned b) {
        const unsigned char byte = static_cast<unsigned char>(b);
        const char16_t c = b == 0 ? u'\0' : RoundTrip(decoder, encoder, &byte, 1);
        if (b == 0 || c != 0) {
            single[b] = c;
            write[c] = std::uint16_t(b);
        } else {
            single[b] = char16_t(kKeptByteBase + b);
            write[single[b]] = std::uint16_t(b);
        }
    }

    void ReadPair(iconv_t decoder, iconv_t encoder, unsigned lead, unsigned trail) {
        const unsigned char bytes[2] = {static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
        const char16_t c = RoundTrip(decoder, encoder, bytes, 2);
        if (c == 0 || write[c] != kNotWritable) return;
        pair[(lead - 0x80) * 0x100 + trail] = c;
        write[c] = std::uint16_t(lead * 0x100 + trail);
    }
};

const Tables& TheTables() {
    static const Tables tables;
    return tables;
}

}  // namespace

char16_t Big5CharAt(QByteArrayView bytes, qsizetype i, int& length) {
    const Tables& t = TheTables();
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= kFirstLead && i + 1 < bytes.size()) {
        if (const char16_t c = t.pair[(b - 0x80u) * 0x100u + static_cast<unsigned char>(bytes[i + 1])]) {
            length = 2;
            return c;
        }
    }
    length = 1;
    return t.single[b];
}

QString Big5ToString(QByteArrayView bytes) {
    const Tables& t = TheTables();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    QString text(n, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const begin = out;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = in[i];
        if (b >= kFirstLead && i + 1 < n) {
            if (const char16_t c = t.pair[(b - 0x80u) * 0x100u + in[i + 1]]) {
                *out++ = c;
                i += 2;
                continue;
            }
        }
        *out++ = t.single[b];
        ++i;
    }
    text.truncate(out - begin);
    return text;
}

char* WriteBig5(QStringView text, char* out) {
    const Tables& t = TheTables();
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const std::uint16_t bytes = t.write[in[i]];
        if (bytes < 0x100) {
            *out++ = char(bytes);
        } else if (bytes != kNotWritable) {
            *out++ = char(bytes >> 8);
            *out++ = char(bytes & 0xFF);
        } else {
            // a character outside the Basic Multilingual Plane is one "?", not two
            if (QChar::isHighSurrogate(in[i]) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) ++i;
            *out++ = '?';
        }
    }
    return out;
}

void AppendBig5(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    out.resize(start + 2 * text.size());  // never more than two bytes a character
    char* const begin = out.data();
    out.truncate(WriteBig5(text, begin + start) - begin);
}

QByteArray StringToBig5(QStringView text) {
    QByteArray out;
    AppendBig5(out, text);
    return out;
}

}  // namespace drevanto
