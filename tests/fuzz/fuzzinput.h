// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// What the fuzz targets share: the end of a run whose invariant broke, and the input
// taken apart a piece at a time.
namespace fuzz {

// Ends the run as libFuzzer expects of a finding, naming the invariant that broke.
inline void check(bool holds, const char *invariant) {
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

// The input read from its start; past its end, pieces come short, bytes as zeros.
class InputBytes {
public:
    InputBytes(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size) {}

    QByteArray take(std::size_t count) {
        const std::size_t taken = std::min(count, m_size - m_at);
        const QByteArray bytes(reinterpret_cast<const char *>(m_data + m_at), qsizetype(taken));
        m_at += taken;
        return bytes;
    }
    QByteArray rest() { return take(m_size - m_at); }
    unsigned byte() { return m_at < m_size ? m_data[m_at++] : 0u; }
    // Two bytes, the first the high one.
    unsigned word() {
        const unsigned high = byte();
        return high << 8 | byte();
    }
    // Eight bytes as a double's bits: any double, NaN and the infinities included.
    double number() {
        double value = 0;
        const QByteArray bits = take(sizeof value);
        std::memcpy(&value, bits.constData(), std::size_t(bits.size()));
        return value;
    }
    std::size_t left() const { return m_size - m_at; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Bytes as a text: UTF-8, or UTF-16 two bytes a character (the low one first), which
// reaches every character, lone surrogates too.
inline QString textOf(const QByteArray &bytes, bool utf16) {
    if (!utf16)
        return QString::fromUtf8(bytes);
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t(static_cast<unsigned char>(bytes[i]) |
                               static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
}

} // namespace fuzz
