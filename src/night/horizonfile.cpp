// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/horizonfile.h"

#include "calculations/fieldtable.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <utility>

namespace night {

namespace {

QString tr(const char *text) {
    return QCoreApplication::translate("night", text);
}

// The pair's numbers as the field writes them: at most two decimals, no trailing zeros.
QString pairText(double azimuth, double altitude) {
    const auto written = [](double value) {
        return QString::number(std::round(value * 100) / 100, 'g', 10);
    };
    return written(azimuth) + u'/' + written(altitude);
}

} // namespace

HorizonFileRead readHorizonFile(const QByteArray &bytes) {
    HorizonFileRead read;
    if (bytes.size() > largestHorizonFile) {
        read.problem = tr("Ce fichier est trop grand pour un horizon.");
        return read;
    }
    if (bytes.contains('\0')) {
        read.problem = tr("Ce fichier n'est pas un texte : ce n'est pas un horizon.");
        return read;
    }
    static const QRegularExpression parts(QStringLiteral("[\\s,;]+"));
    QStringList pairs;
    int lineNumber = 0;
    for (QString line : QString::fromUtf8(bytes).split(u'\n')) {
        ++lineNumber;
        const qsizetype comment = line.indexOf(u'#');
        if (comment >= 0)
            line.truncate(comment);
        const QStringList numbers = line.split(parts, Qt::SkipEmptyParts);
        if (numbers.isEmpty())
            continue;
        bool azimuthReads = false, altitudeReads = false;
        const double azimuth = numbers.size() >= 2 ? numbers[0].toDouble(&azimuthReads) : 0;
        const double altitude = numbers.size() >= 2 ? numbers[1].toDouble(&altitudeReads) : 0;
        if (!azimuthReads || !altitudeReads || azimuth < 0 || azimuth > 360 ||
            std::abs(altitude) > 90) {
            read.problem = tr("La ligne %1 n'est pas une paire azimut hauteur en degrés : « %2 ».")
                               .arg(lineNumber)
                               .arg(line.trimmed().left(60));
            return read;
        }
        pairs << pairText(std::fmod(azimuth, 360.0), altitude);
    }
    if (pairs.isEmpty()) {
        read.problem = tr("Ce fichier ne contient aucun point d'horizon.");
        return read;
    }
    QString profile = pairs.join(QStringLiteral("; "));
    // The field would cut it, and refuse what it kept (readProfile).
    if (profile.size() >= calc::longestProfileText) {
        read.problem = tr("Ses %1 points passent les %2 caractères que le champ Horizon garde. "
                          "Donnez-en moins : un point par dixième de degré suffit.")
                           .arg(QLocale().toString(pairs.size()),
                                QLocale().toString(calc::longestProfileText));
        return read;
    }
    read.points = int(pairs.size());
    read.profile = std::move(profile);
    return read;
}

} // namespace night
