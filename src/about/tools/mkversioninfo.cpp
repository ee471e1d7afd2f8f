// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Build step: turns the text description of the program's version information
// into the binary block that is added to the executable.
//
// Input, one item a line:
//   @version 1.2.3.4          the four numbers of the fixed part
//   @translation 040C FDE9    language and code page, hexadecimal
//   Key=Value                 a text of that translation (UTF-8)
#include "about/versioninfo.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

bool parseLine(const QString &line, std::array<quint16, 4> &version, about::VersionStrings &table) {
    if (line.startsWith(u"@version ")) {
        const QStringList parts = line.mid(9).trimmed().split(u'.');
        for (int i = 0; i < 4; ++i)
            version[i] = i < parts.size() ? parts[i].toUShort() : 0;
        return true;
    }
    if (line.startsWith(u"@translation ")) {
        const QStringList parts = line.mid(13).split(u' ', Qt::SkipEmptyParts);
        bool okLanguage = false, okCodePage = false;
        if (parts.size() != 2)
            return false;
        table.language = parts[0].toUShort(&okLanguage, 16);
        table.codePage = parts[1].toUShort(&okCodePage, 16);
        return okLanguage && okCodePage;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0)
        return false;
    table.values.append({line.left(equals).toUtf8(), line.mid(equals + 1).toUtf8()});
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <description.txt> <block.bin>\n", argv[0]);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::array<quint16, 4> version{};
    about::VersionStrings table;
    QTextStream in(&input);
    int number = 0;
    for (QString line; in.readLineInto(&line);) {
        ++number;
        if (!line.trimmed().isEmpty() && !parseLine(line, version, table)) {
            std::fprintf(stderr, "%s:%d: cannot read this line\n", argv[1], number);
            return 1;
        }
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(about::buildVersionBlock(version, {table})) < 0 || !output.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
