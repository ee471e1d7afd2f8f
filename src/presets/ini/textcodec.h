// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace presets {

// The two encodings a settings file may be in: UTF-8 (files written here) and
// Windows-1252 (files brought from Windows, written in its ANSI code page).
enum class Encoding { Utf8, Windows1252 };

// Classifies a file's bytes. Valid UTF-8 holding non-ASCII bytes is UTF-8, any other
// non-ASCII content is Windows-1252; pure ASCII follows its line ends: CRLF means a
// Windows file (Windows-1252), LF or no line end at all means UTF-8.
Encoding detectEncoding(const QByteArray &bytes);

// Whether the bytes hold a CR LF pair.
bool containsCrLf(QByteArrayView bytes);

// Whether every byte is ASCII, a text both encodings read alike.
bool isAscii(QByteArrayView bytes);

// Whether the bytes are well-formed UTF-8 (pure ASCII is).
bool isValidUtf8(const QByteArray &bytes);

QString decodeText(QByteArrayView bytes, Encoding encoding);

// What a file's first bytes say it holds: text in one of the encodings above, or else
// UTF-16 (with a byte order mark, or without one, told by the zero bytes that every
// other byte of such a text is) or other bytes than text (a zero byte among them).
enum class Content { Text, Utf16, Binary };
Content classifyContent(QByteArrayView bytes);

// Encodes text, or returns false and sets *unencodable to the first character that
// the encoding cannot hold. A lone surrogate is no character: no encoding holds it.
bool encodeText(const QString &text, Encoding encoding, QByteArray *out, QString *unencodable);
// The same into a buffer of the caller's, which holds a name or a key with no
// allocation; *at, when asked for, is where the first character the encoding cannot
// hold stands.
using EncodedText = QVarLengthArray<char, 256>;
bool encodeInto(QStringView text, Encoding encoding, EncodedText *out, qsizetype *at = nullptr);
// Whether encodeText would take the text, with no copy of its bytes.
bool canEncode(QStringView text, Encoding encoding, QString *unencodable);

} // namespace presets
