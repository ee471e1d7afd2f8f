// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/textcodec.h"

#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace presets {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes that code page
// leaves undefined map to the C1 control of the same value, as Windows itself maps
// them, so that every byte decodes and encodes back to itself.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int cp1252Byte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    for (std::size_t i = 0; i < cp1252High.size(); ++i) {
        if (cp1252High[i] == unit)
            return int(0x80 + i);
    }
    return -1;
}

qsizetype loneSurrogateAt(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return i;
    }
    return -1;
}

// Enough of a file to tell text from other bytes.
constexpr qsizetype sniffedBytes = 8000;

} // namespace

// Eight bytes at a time: a settings file may be megabytes long.
bool isAscii(QByteArrayView bytes) {
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word = 0;
        std::memcpy(&word, data + i, sizeof word);
        if (word & 0x8080808080808080u)
            return false;
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    }
    return true;
}

Content classifyContent(QByteArrayView bytes) {
    bytes = bytes.first(std::min(bytes.size(), sniffedBytes));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return Content::Utf16;
    if (!bytes.contains('\0'))
        return Content::Text;
    // UTF-16 without a byte order mark: most characters of a settings file are ASCII,
    // so every other byte is zero, in one of the two places.
    std::array<qsizetype, 2> zeros = {0, 0};
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0')
            ++zeros[std::size_t(i % 2)];
    }
    const qsizetype pairs = bytes.size() / 2;
    const bool utf16 = (zeros[0] >= pairs / 2 && zeros[1] <= pairs / 20) ||
                       (zeros[1] >= pairs / 2 && zeros[0] <= pairs / 20);
    return utf16 && pairs > 0 ? Content::Utf16 : Content::Binary;
}

Encoding detectEncoding(const QByteArray &bytes) {
    if (isAscii(bytes))
        return containsCrLf(bytes) ? Encoding::Windows1252 : Encoding::Utf8;
    return isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Windows1252;
}

// From one carriage return to the next: QByteArray's search for two bytes compares
// at every byte.
bool containsCrLf(QByteArrayView bytes) {
    for (qsizetype cr = bytes.indexOf('\r'); cr >= 0; cr = bytes.indexOf('\r', cr + 1)) {
        if (cr + 1 < bytes.size() && bytes[cr + 1] == '\n')
            return true;
    }
    return false;
}

// Checked without decoding: a settings file may be megabytes long. A sequence cut off
// at the end is an error: taken for UTF-8, a file ending so would turn invalid once
// text is added after it, and read back as Windows-1252, with every name written
// meanwhile changed.
bool isValidUtf8(const QByteArray &bytes) {
    return QByteArrayView(bytes).isValidUtf8();
}

QString decodeText(QByteArrayView bytes, Encoding encoding) {
    if (encoding == Encoding::Utf8) {
        // fromUtf8 drops a leading byte order mark, but a name or a value may begin with
        // U+FEFF: it is a character of the text here, kept as written.
        constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");
        if (bytes.startsWith(byteOrderMark))
            return QChar(0xFEFF) + decodeText(bytes.sliced(byteOrderMark.size()), encoding);
        return QString::fromUtf8(bytes);
    }
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.append(byte >= 0x80 && byte < 0xA0 ? QChar(cp1252High[byte - 0x80])
                                                : QChar(char16_t(byte)));
    }
    return text;
}

bool encodeInto(QStringView text, Encoding encoding, EncodedText *out, qsizetype *at) {
    if (encoding == Encoding::Utf8) {
        // UTF-8 would write a lone surrogate as "?", which reads back as another text.
        if (const qsizetype lone = loneSurrogateAt(text); lone >= 0) {
            if (at)
                *at = lone;
            return false;
        }
        QStringEncoder encoder(QStringEncoder::Utf8);
        out->resize(encoder.requiredSpace(text.size()));
        out->resize(encoder.appendToBuffer(out->data(), text) - out->data());
        return true;
    }
    out->resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = cp1252Byte(text.at(i).unicode());
        if (byte < 0) {
            if (at)
                *at = i;
            return false;
        }
        (*out)[i] = char(byte);
    }
    return true;
}

namespace {

// The character at that the encoding cannot hold: Windows-1252 holds none beyond the
// first plane, so a pair is named whole; a lone surrogate alone.
QString unencodableAt(QStringView text, Encoding encoding, qsizetype at) {
    const bool pair =
        encoding == Encoding::Windows1252 && text.at(at).isHighSurrogate() && at + 1 < text.size();
    return text.mid(at, pair ? 2 : 1).toString();
}

} // namespace

bool encodeText(const QString &text, Encoding encoding, QByteArray *out, QString *unencodable) {
    EncodedText bytes;
    qsizetype at = -1;
    if (!encodeInto(text, encoding, &bytes, &at)) {
        *unencodable = unencodableAt(text, encoding, at);
        return false;
    }
    *out = QByteArray(bytes.data(), bytes.size());
    return true;
}

bool canEncode(QStringView text, Encoding encoding, QString *unencodable) {
    EncodedText bytes;
    qsizetype at = -1;
    if (encodeInto(text, encoding, &bytes, &at))
        return true;
    *unencodable = unencodableAt(text, encoding, at);
    return false;
}

} // namespace presets
