// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace night {

// A horizon file of another program, as the field Horizon writes it ("0/5 ; 90/12"):
// N.I.N.A.'s and APCC's .hrz ("azimuth altitude" a line, azimuths from north through
// east; N.I.N.A.'s documentation and Astro-Physics' APCC horizon file), and Stellarium's
// horizon list of a polygonal landscape (the same pairs a line, "#" starting a comment).
// Blanks, tabs or a comma part the two numbers; a point for the decimals. A file of
// more points than the field keeps is refused.
struct HorizonFileRead {
    QString profile; // as the field writes it; empty when the file holds no point
    int points = 0;
    QString problem; // why it is no horizon file
};

// The largest file read: a point every tenth of a degree is 150 kB.
inline constexpr qint64 largestHorizonFile = 4 * 1024 * 1024;

HorizonFileRead readHorizonFile(const QByteArray &bytes);

} // namespace night
