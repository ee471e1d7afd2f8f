// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/catalogue.h"
#include "sky/stars.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace sky {

inline constexpr char catalogueFileName[] = "vistaplan-catalogue.tsv";
inline constexpr char starFileName[] = "vistaplan-stars.bin";

// The folders a data file of the program is looked for in, in that order:
// share/vistaplan/ beside the executable's folder (installed, or the build tree), then
// vistaplan/ in each of the system's data folders.
QStringList dataFolders(const QString &applicationFolder);
// The first of those folders that holds the file; empty when none does.
QString findDataFile(const QString &applicationFolder, const char *fileName);

// The sky data, read from its files the first time it is asked for, never before, so
// that start-up pays nothing for it. A file that is missing or damaged gives an empty
// catalogue once, and its reason stays in problem() for the window to tell.
class SkyData {
public:
    // Looks for the files beside `applicationFolder`, or takes them from `folder` when
    // one is given (tests).
    explicit SkyData(QString applicationFolder, QString folder = QString());

    const Catalogue &catalogue();
    const StarCatalogue &stars();
    bool catalogueLoaded() const { return m_catalogue != nullptr; }
    bool starsLoaded() const { return m_stars != nullptr; }
    // Why the sky is incomplete, one line per file that failed; empty when all is well.
    QString problem() const;

private:
    QString path(const char *fileName) const;

    QString m_applicationFolder;
    QString m_folder;
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<StarCatalogue> m_stars;
    QString m_catalogueProblem;
    QString m_starProblem;
};

} // namespace sky

// The sky data the program reads, once, when first needed: beside the executable, or
// in the folder set for the tests.
sky::SkyData &skyData();
void setSkyDataFolder(const QString &folder);
