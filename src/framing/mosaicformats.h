// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/framefit.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <optional>

// The files that hand a mosaic to a capture program, each written as its importer reads
// it (the sources are named beside each writer and its test). Every one holds J2000
// places and the camera's angle as the position angle of the image's up, north through
// east, in [0, 360); numbers with a decimal point whatever the locale; text in UTF-8.
enum class MosaicFormat {
    Telescopius,   // Telescopius' mosaic CSV: N.I.N.A., ASIAIR, StellarMate, Ekos
    CartesDuCiel,  // the mosaic file of Cartes du Ciel, which CCDciel imports
    EkosScheduler, // the scheduler list of KStars' Ekos, one job per panel
};

struct MosaicFormatInfo {
    MosaicFormat format;
    const char *suffix;      // of the file's name, without its dot
    const char *description; // for the file dialog, context "MosaicFormats"
};

// In the file dialog's order: a name ending in ".csv" is a Telescopius mosaic.
inline constexpr MosaicFormatInfo mosaicFormats[] = {
    {MosaicFormat::Telescopius, "csv",
     QT_TRANSLATE_NOOP("MosaicFormats", "Mosaïque Telescopius (N.I.N.A., ASIAIR, StellarMate, "
                                        "Ekos)")},
    {MosaicFormat::CartesDuCiel, "cdcc",
     QT_TRANSLATE_NOOP("MosaicFormats", "Mosaïque de Cartes du Ciel (CCDciel)")},
    {MosaicFormat::EkosScheduler, "esl",
     QT_TRANSLATE_NOOP("MosaicFormats", "Liste du planificateur Ekos (KStars)")},
};

const MosaicFormatInfo &mosaicFormatInfo(MosaicFormat format);
// The format a file's name asks for by its suffix; none for another suffix.
std::optional<MosaicFormat> mosaicFormatOfName(const QString &fileName);

// A mosaic as the files hold it: its panels, one when the object fits a frame.
struct MosaicPlan {
    QString name;                          // the object's, which names the panels
    sky::MosaicGrid grid;                  // the frame in degrees
    std::optional<double> minimumAltitude; // degrees: Ekos's constraint, when known
    QString minimumAltitudeProblem;        // why an altitude typed does not read
};

// "M 31 - 3", or "Pane 3" for an object without a name: panels counted from 1. A single
// frame takes the object's name alone ("Pane 1" without one).
QString panelName(const QString &objectName, std::int64_t number, std::int64_t count);

// A cell of a CSV file that spreadsheets open: a text that would start a formula (=, +,
// -, @, a tab or a carriage return) takes a leading apostrophe, and one that holds a
// comma, a quote, a line break or blanks at its ends is quoted, its quotes doubled.
QString spreadsheetCell(const QString &text);

QByteArray telescopiusCsv(const MosaicPlan &plan);
QByteArray cartesDuCielMosaic(const MosaicPlan &plan);
// Each job's capture sequence is the file `sequencePath`, which Ekos requires.
QByteArray ekosSchedulerList(const MosaicPlan &plan, const QString &sequencePath);

// The file in the format; an Ekos list names the sequence file beside `targetPath`, of
// the same name with ".esq".
QByteArray mosaicFile(const MosaicPlan &plan, MosaicFormat format, const QString &targetPath);
QString ekosSequencePath(const QString &targetPath);
