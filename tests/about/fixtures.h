// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QTemporaryDir>

// Files for the About tests: small ELF files (a header, the given sections, a
// section-name table and the section headers, in that order) carrying version
// information and icons.
namespace fixture {

struct Section {
    QByteArray name;
    QByteArray data;
};

enum class Format { Elf64Little, Elf32Big };

QByteArray makeElf(const QList<Section> &sections, Format format = Format::Elf64Little);

// Places of the fields that the corruption tests overwrite (64-bit little-endian files).
inline constexpr int sectionTableOffsetAt = 0x28;
inline constexpr int sectionCountAt = 0x3C;
inline constexpr int nameTableIndexAt = 0x3E;
inline constexpr int sectionHeaderSize = 64;
qint64 sectionHeaderAt(const QByteArray &elf, int index);

// Writes a little-endian integer of the given width into bytes at offset.
void poke(QByteArray &bytes, qint64 offset, quint64 value, int width);

// The ten texts of a complete test file, in reading order.
using Values = QList<std::pair<QByteArray, QByteArray>>;
extern const Values allValues;

// A version block with one translation (French, UTF-8) holding the values.
QByteArray versionBlock(const Values &values = allValues);
// A square PNG picture of one colour.
QByteArray iconPng(QColor color = Qt::red, int side = 32);
// A two-colour GIF picture: a square frame of frameSide pixels on a logical screen of
// screenSide pixels, which is what a reader decodes it to.
QByteArray gifPicture(int screenSide, int frameSide);
// An ELF file with a code section and, when not null, the version block and the icon.
QByteArray describedFile(const QByteArray &block, const QByteArray &icon);

bool writeFile(const QString &path, const QByteArray &bytes);
// Writes the file into the folder and returns its path; stops the test run on failure.
QString fileIn(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
// Sets the file's last-write time (a test failure when it cannot).
void setModified(const QString &path, const QDateTime &when);

} // namespace fixture
