// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the settings file lives: an installed program (its executable in a folder
// the build installs to) always uses the user's configuration folder, whoever runs
// it; any other copy keeps the file beside itself when it can.
#include "ordinaryuser.h"
#include "presets/ini/settingsfile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using presets::SettingsFile;
using presets::SettingsLocation;

class TestSettingsLocation : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_bin;        // the executable's folder
    QString m_installed;  // how the build names that folder: through a link, as /bin
    QString m_executable; // in m_bin
    QString m_user;       // the user's configuration folder

    SettingsLocation locate(bool installed) const {
        const QStringList folders =
            installed ? QStringList{m_installed} : QStringList{m_dir.filePath(u"opt/bin"_s)};
        return presets::locateSettings(m_executable, m_user, folders);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(setMode(m_dir.path(), 0755));
        m_bin = m_dir.filePath(QStringLiteral("usr/bin"));
        m_installed = m_dir.filePath(QStringLiteral("bin"));
        m_executable = m_bin + QStringLiteral("/vistaplan");
        m_user = m_dir.filePath(QStringLiteral("home/.config/Vistaplan"));
        QVERIFY(QDir().mkpath(m_bin));
#ifdef Q_OS_WIN
        // A link on Windows is a shortcut file, which no path resolves through.
        m_installed = m_bin;
#else
        QVERIFY(QFile::link(m_bin, m_installed));
#endif
        writeBytes(m_executable, "\x7f"
                                 "ELF");
    }
    void init() {
        QVERIFY(setMode(m_bin, 0755));
        QFile::remove(m_bin + QStringLiteral("/vistaplan.ini"));
        QDir(m_dir.filePath(QStringLiteral("home"))).removeRecursively();
    }

    void locate_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("fileBeside");
        QTest::addColumn<bool>("ordinaryUser");
        QTest::addColumn<bool>("beside");
        QTest::newRow("installed, root") << true << 0755 << false << false << false;
        QTest::newRow("installed, root, a file beside") << true << 0755 << true << false << false;
        QTest::newRow("installed, ordinary user") << true << 0755 << false << true << false;
        QTest::newRow("installed, ordinary user, a file beside")
            << true << 0755 << true << true << false;
        QTest::newRow("installed, folder everyone may write")
            << true << 0777 << false << true << false;
        QTest::newRow("elsewhere, root") << false << 0755 << false << false << true;
        QTest::newRow("elsewhere, folder everyone may write")
            << false << 0777 << false << true << true;
        QTest::newRow("elsewhere, ordinary user, another user's folder")
            << false << 0755 << false << true << false;
        QTest::newRow("elsewhere, ordinary user, a file beside")
            << false << 0755 << true << true << true;
    }
    void locate() {
        QFETCH(bool, installed);
        QFETCH(int, folderMode);
        QFETCH(bool, fileBeside);
        QFETCH(bool, ordinaryUser);
        QFETCH(bool, beside);
#ifdef Q_OS_WIN
        if (ordinaryUser || folderMode != 0755)
            QSKIP("Windows folders have access lists, not modes, and no user to switch to");
#endif
        if (ordinaryUser && !runningAsRoot() && folderMode == 0755)
            QSKIP("the folder is this user's own");
        if (fileBeside)
            writeBytes(m_bin + QStringLiteral("/vistaplan.ini"), "[vistaplan]\n");
        QVERIFY(setMode(m_bin, mode_t(folderMode)));
        SettingsLocation location;
        if (ordinaryUser) {
            const OrdinaryUser user;
            location = locate(installed);
        } else {
            location = locate(installed);
        }
        QCOMPARE(location.path, (beside ? m_bin : m_user) + QStringLiteral("/vistaplan.ini"));
        QCOMPARE(location.selectionSection, QStringLiteral("vistaplan"));
    }

    // One run of the installed program as root stores root's own selections and
    // leaves nothing beside the executable for the users to find.
    void rootRunOfInstalledProgramLeavesNothingBeside() {
        const SettingsLocation location = locate(true);
        SettingsFile file(location.path);
        file.writeText(location.selectionSection, u"Objet"_s, u"Lune"_s);
        file.commit();
        QCOMPARE(QDir(m_bin).entryList(QDir::Files), QStringList(QStringLiteral("vistaplan")));
        QCOMPARE(readBytes(m_user + QStringLiteral("/vistaplan.ini")),
                 QByteArray("[vistaplan]\nObjet=Lune\n"));
    }

    // The build names the folders it installs to; this test's own folder is none.
    void buildInstallFolders() {
        const QStringList folders = presets::configuredInstallFolders();
        QVERIFY(!folders.isEmpty());
#ifdef Q_OS_WIN
        // The installer's folder in Program Files.
        const QString ending = QStringLiteral("/Vistaplan");
#else
        const QString ending = QStringLiteral("/bin");
#endif
        for (const QString &folder : folders)
            QVERIFY2(QDir::isAbsolutePath(folder) && folder.endsWith(ending), qPrintable(folder));
        QVERIFY(!folders.contains(QCoreApplication::applicationDirPath()));
    }
};

QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "tst_settingslocation.moc"
