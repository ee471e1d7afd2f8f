// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/skydata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString folderForTests;
std::unique_ptr<sky::SkyData> data;
} // namespace

sky::SkyData &skyData() {
    if (!data)
        data =
            std::make_unique<sky::SkyData>(QCoreApplication::applicationDirPath(), folderForTests);
    return *data;
}

void setSkyDataFolder(const QString &folder) {
    folderForTests = folder;
    data.reset();
}

namespace sky {

QStringList dataFolders(const QString &applicationFolder) {
    QStringList folders{
        QDir::cleanPath(QDir(applicationFolder).filePath(QStringLiteral("../share/vistaplan")))};
    for (const QString &data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir::cleanPath(QDir(data).filePath(QStringLiteral("vistaplan")));
    return folders;
}

QString findDataFile(const QString &applicationFolder, const char *fileName) {
    for (const QString &folder : dataFolders(applicationFolder)) {
        const QString file = QDir(folder).filePath(QLatin1String(fileName));
        if (QFileInfo(file).isFile())
            return file;
    }
    return QString();
}

namespace {

// A file found in none of the folders: the user is told where it was looked for.
QString notFound(const char *message, const QString &applicationFolder, const char *fileName) {
    QStringList folders = dataFolders(applicationFolder);
    for (QString &folder : folders)
        folder = QDir::toNativeSeparators(folder);
    return QCoreApplication::translate("Sky", message)
        .arg(QLatin1String(fileName), folders.join(QStringLiteral(", ")));
}

} // namespace

SkyData::SkyData(QString applicationFolder, QString folder)
    : m_applicationFolder(std::move(applicationFolder))
    , m_folder(std::move(folder)) {}

QString SkyData::path(const char *fileName) const {
    if (!m_folder.isEmpty())
        return QDir(m_folder).filePath(QLatin1String(fileName));
    return findDataFile(m_applicationFolder, fileName);
}

const Catalogue &SkyData::catalogue() {
    if (!m_catalogue) {
        const QString file = path(catalogueFileName);
        if (file.isEmpty()) {
            m_catalogueProblem =
                notFound(QT_TRANSLATE_NOOP("Sky", "catalogue %1 introuvable, cherché dans : %2"),
                         m_applicationFolder, catalogueFileName);
            m_catalogue = std::make_unique<Catalogue>();
        } else {
            m_catalogue = std::make_unique<Catalogue>(Catalogue::read(file, &m_catalogueProblem));
        }
    }
    return *m_catalogue;
}

const StarCatalogue &SkyData::stars() {
    if (!m_stars) {
        const QString file = path(starFileName);
        if (file.isEmpty()) {
            m_starProblem = notFound(
                QT_TRANSLATE_NOOP("Sky", "fichier d'étoiles %1 introuvable, cherché dans : %2"),
                m_applicationFolder, starFileName);
            m_stars = std::make_unique<StarCatalogue>();
        } else {
            m_stars = std::make_unique<StarCatalogue>(StarCatalogue::read(file, &m_starProblem));
        }
    }
    return *m_stars;
}

QString SkyData::problem() const {
    QStringList problems;
    if (!m_catalogueProblem.isEmpty())
        problems << m_catalogueProblem;
    if (!m_starProblem.isEmpty())
        problems << m_starProblem;
    return problems.join(u'\n');
}

} // namespace sky
