// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framing/mosaicformats.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

constexpr double hoursPerDegree = 1.0 / 15;
constexpr int secondsPerUnit = 3600;
constexpr long long secondsPerDay = 24LL * secondsPerUnit;

// A value of hours or degrees in whole seconds, rounded once so that 59.6″ carries into
// the next minute; right ascensions wrap at 24 h.
struct WholeSeconds {
    bool negative = false;
    long long units = 0;
    int minutes = 0;
    int seconds = 0;
};
WholeSeconds wholeSeconds(double value, bool wrapsAtDay) {
    long long total = std::llround(std::fabs(value) * secondsPerUnit);
    if (wrapsAtDay)
        total %= secondsPerDay;
    return {value < 0 && total > 0, total / secondsPerUnit, int(total / 60 % 60), int(total % 60)};
}

QString twoDigits(long long value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Decimals with a point, and an angle brought into [0, 360) after its rounding.
QString decimals(double value, int count) {
    return QString::number(value, 'f', count);
}
QString angleDecimals(double degrees, int count) {
    QString text = decimals(sky::normalizedDegrees(degrees), count);
    if (text.toDouble() >= 360)
        text = decimals(0, count);
    return text;
}

QString arcminutes(double degrees) {
    return decimals(degrees * 60, 2);
}

// XML's five reserved characters, as the KStars files write them.
QString xmlText(const QString &text) {
    QString escaped = text.toHtmlEscaped();
    escaped.replace(u'\'', QStringLiteral("&apos;"));
    return escaped;
}

} // namespace

const MosaicFormatInfo &mosaicFormatInfo(MosaicFormat format) {
    for (const MosaicFormatInfo &info : mosaicFormats) {
        if (info.format == format)
            return info;
    }
    return mosaicFormats[0];
}

std::optional<MosaicFormat> mosaicFormatOfName(const QString &fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    for (const MosaicFormatInfo &info : mosaicFormats) {
        if (suffix.compare(QLatin1String(info.suffix), Qt::CaseInsensitive) == 0)
            return info.format;
    }
    return std::nullopt;
}

QString panelName(const QString &objectName, std::int64_t number, std::int64_t count) {
    const QString name = objectName.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Pane %1").arg(number);
    return count == 1 ? name : QStringLiteral("%1 - %2").arg(name).arg(number);
}

QString spreadsheetCell(const QString &text) {
    QString cell = text;
    if (!cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell.front()))
        cell.prepend(u'\'');
    const bool quoted = cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') ||
                        cell.contains(u'\r') || cell.startsWith(u' ') || cell.endsWith(u' ');
    if (!quoted)
        return cell;
    cell.replace(u'"', QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

// Telescopius' mosaic CSV as its "Copy CSV" gives it and N.I.N.A.'s sequencer
// (SimpleSequenceVM.ImportTargets: columns Pane, RA, DEC, Position Angle (East)) and KStars'
// framing assistant (FramingAssistantUI::parseMosaicCSV: the Center row, the largest Row
// and Column) read it: ", " between cells, RA as "21hr 46' 08"", Dec as "58º 29' 44"" with
// the masculine ordinal (U+00BA) Telescopius writes, widths in arcminutes, the overlap in
// percent. The Center row comes first; the panes follow, counted from 1.
QByteArray telescopiusCsv(const MosaicPlan &plan) {
    const auto ra = [](double degrees) {
        const WholeSeconds s = wholeSeconds(degrees * hoursPerDegree, true);
        return QStringLiteral("%1hr %2' %3\"")
            .arg(twoDigits(s.units), twoDigits(s.minutes), twoDigits(s.seconds));
    };
    const auto dec = [](double degrees) {
        const WholeSeconds s = wholeSeconds(degrees, false);
        return QStringLiteral("%1%2\u00BA %3' %4\"")
            .arg(s.negative ? QStringLiteral("-") : QString(), twoDigits(s.units),
                 twoDigits(s.minutes), twoDigits(s.seconds));
    };
    const sky::MosaicGrid &grid = plan.grid;
    const QString size =
        arcminutes(grid.frame().width) + QStringLiteral(", ") + arcminutes(grid.frame().height);
    const QString overlap = QString::number(grid.overlap() * 100, 'g', 6) + u'%';
    QString csv = QStringLiteral("Pane, RA, DEC, Position Angle (East), Pane width (arcmins), "
                                 "Pane height (arcmins), Overlap, Row, Column\n");
    const auto row = [&](const QString &name, const sky::SkyPosition &place, double angle,
                         const QString &rowText, const QString &columnText) {
        csv += QStringList{name, ra(place.ra), dec(place.dec), angleDecimals(angle, 2),
                           size, overlap,      rowText,        columnText}
                   .join(QStringLiteral(", ")) +
               u'\n';
    };
    row(QStringLiteral("Center"), grid.centre(), grid.frame().cameraAngle, QStringLiteral("-"),
        QStringLiteral("-"));
    for (std::int64_t index = 0; index < grid.count(); ++index) {
        const sky::MosaicPanel panel = grid.panel(index);
        row(spreadsheetCell(panelName(plan.name, index + 1, grid.count())), panel.centre,
            panel.cameraAngle, QString::number(panel.row + 1), QString::number(panel.column + 1));
    }
    return csv.toUtf8();
}

// Cartes du Ciel's mosaic file, as its documentation gives it (Mosaic tool, "File format")
// and CCDciel's sequence editor imports it (Tf_EditTargets.BtnImportMosaicClick): a first
// line EQUINOX= with the Julian day of the coordinates' equinox (J2000 here), then a panel
// a line, its fields split at single spaces: the mosaic's name and the panel's number,
// RA "05h47m49s", Dec "-02d42m13s", the angle, the width and the height in arcminutes. A
// name cannot hold a blank there: blanks become "_".
QByteArray cartesDuCielMosaic(const MosaicPlan &plan) {
    QString name = plan.name.trimmed();
    for (QChar &c : name) {
        if (c.isSpace())
            c = u'_';
    }
    if (name.isEmpty())
        name = QStringLiteral("Mosaic");
    const sky::MosaicGrid &grid = plan.grid;
    QString text = QStringLiteral("EQUINOX=2451545.0\n");
    for (std::int64_t index = 0; index < grid.count(); ++index) {
        const sky::MosaicPanel panel = grid.panel(index);
        const WholeSeconds ra = wholeSeconds(panel.centre.ra * hoursPerDegree, true);
        const WholeSeconds dec = wholeSeconds(panel.centre.dec, false);
        text += QStringLiteral("%1_%2 %3h%4m%5s %6%7d%8m%9s")
                    .arg(name, twoDigits(index + 1), twoDigits(ra.units), twoDigits(ra.minutes),
                         twoDigits(ra.seconds),
                         dec.negative ? QStringLiteral("-") : QStringLiteral("+"),
                         twoDigits(dec.units), twoDigits(dec.minutes), twoDigits(dec.seconds));
        text += u' ' + angleDecimals(panel.cameraAngle, 2) + u' ' + arcminutes(grid.frame().width) +
                u' ' + arcminutes(grid.frame().height) + u'\n';
    }
    return text.toUtf8();
}

// KStars 3.6's scheduler list (Ekos, File > Save: SchedulerList version 1.5), as its
// loader reads each Job: Name, Priority, Coordinates (J2000RA in hours, J2000DE in
// degrees, the C locale), Sequence, PositionAngle, StartupCondition, Constraints
// (MinimumAltitude with its value), CompletionCondition and Steps.
QByteArray ekosSchedulerList(const MosaicPlan &plan, const QString &sequencePath) {
    const sky::MosaicGrid &grid = plan.grid;
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<SchedulerList version='1.5'>\n");
    QString constraints;
    if (plan.minimumAltitude)
        constraints = QStringLiteral("<Constraint value='%1'>MinimumAltitude</Constraint>\n")
                          .arg(QString::number(*plan.minimumAltitude, 'g', 10));
    for (std::int64_t index = 0; index < grid.count(); ++index) {
        const sky::MosaicPanel panel = grid.panel(index);
        xml +=
            QStringLiteral("<Job>\n<Name>%1</Name>\n<Priority>10</Priority>\n"
                           "<Coordinates>\n<J2000RA>%2</J2000RA>\n<J2000DE>%3</J2000DE>\n"
                           "</Coordinates>\n<Sequence>%4</Sequence>\n"
                           "<PositionAngle>%5</PositionAngle>\n")
                .arg(xmlText(panelName(plan.name, index + 1, grid.count())),
                     decimals(panel.centre.ra * hoursPerDegree, 6), decimals(panel.centre.dec, 5),
                     xmlText(sequencePath), angleDecimals(panel.cameraAngle, 2));
        xml += QStringLiteral("<StartupCondition>\n<Condition>ASAP</Condition>\n"
                              "</StartupCondition>\n<Constraints>\n%1</Constraints>\n"
                              "<CompletionCondition>\n<Condition>Sequence</Condition>\n"
                              "</CompletionCondition>\n<Steps>\n<Step>Track</Step>\n"
                              "<Step>Focus</Step>\n<Step>Align</Step>\n<Step>Guide</Step>\n"
                              "</Steps>\n</Job>\n")
                   .arg(constraints);
    }
    xml += QStringLiteral("</SchedulerList>\n");
    return xml.toUtf8();
}

QString ekosSequencePath(const QString &targetPath) {
    const QFileInfo target(targetPath);
    return target.absoluteDir().filePath(target.completeBaseName() + QStringLiteral(".esq"));
}

QByteArray mosaicFile(const MosaicPlan &plan, MosaicFormat format, const QString &targetPath) {
    switch (format) {
    case MosaicFormat::Telescopius:
        return telescopiusCsv(plan);
    case MosaicFormat::CartesDuCiel:
        return cartesDuCielMosaic(plan);
    case MosaicFormat::EkosScheduler:
        return ekosSchedulerList(plan, ekosSequencePath(targetPath));
    }
    return {};
}
