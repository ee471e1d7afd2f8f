// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/importbatch.h"
#include "presets/ini/settingsfile.h"

#include <QChar>
#include <QHash>
#include <QString>

#include <vector>

// The equipment file of the Oculars plugin of the free planetarium program
// (ocular.ini), read with the settings file's own reader.
//
// Its format is documented by the plugin's own default file
// (plugins/Oculars/resources/default_ocular.ini in the planetarium's sources: the
// sections and key names below, and, in its 0.12 version, the comments on each
// eyepiece key) and by the planetarium's user guide, chapter "Stellarium at the
// Telescope", section "Oculars Plugin", "Configuration" (guide/plg_atTheTelescope.tex:
// the meaning and unit of every field). The file is written by Qt's QSettings in INI
// form: one section per kind of equipment, each item's keys prefixed by its index,
//   [telescope]  0\name, 0\focalLength (mm), 0\diameter (mm)
//   [ccd]        0\name, 0\resolutionX, 0\resolutionY (pixels), 0\chip_width,
//                0\chip_height (mm), 0\pixel_width, 0\pixel_height (µm)
//   [ocular]     0\name, 0\afov (apparent field, degrees), 0\efl (focal length, mm),
//                0\fieldStop (mm, 0 when unknown), 0\binoculars (true for binoculars,
//                whose other keys mean other things)
//   [lens]       0\name, 0\multipler (the factor of a Barlow or reducer)
// with the counts in [General] (telescope_count, ccd_count, ocular_count, lens_count). Files of
// the plugin's 0.12 version hold one section per item instead ([telescope0],
// [ccd0] with the misspelt key pixel_heght, [ocular0]) with the same keys unprefixed.
// QSettings may quote a text ("...") and escape characters in it (\\, \", \xHHHH).
// Numbers are written with a dot.
namespace presets {

// One telescope, eyepiece or camera of the file, as values of this
// program's keys, numbers written with the user's decimal separator.
struct OcularsEquipment {
    Kind kind = Kind::Telescope;
    QString name;
    QHash<QString, QString> values;
};

struct OcularsContents {
    std::vector<OcularsEquipment> equipment;
    std::vector<SkippedItem> skipped;
};

// Whether the file is an Oculars file: its [General] section names the plugin's
// version, or it holds the plugin's equipment sections.
bool isOcularsFile(const SettingsFile &file);

// The file's telescopes (aperture, focal length), eyepieces (focal length, apparent
// field, field stop when known) and cameras (cell size, cell counts, capture format
// from the resolution), each once, in that order. Lenses (Barlows, reducers), which no
// preset here holds, binoculars, and items whose figures do not read as positive
// numbers are listed as skipped.
OcularsContents readOcularsEquipment(const SettingsFile &file, QChar decimal);

// The same, as presets to import.
ImportBatch readOculars(const SettingsFile &file, QChar decimal);

} // namespace presets
