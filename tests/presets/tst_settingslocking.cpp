// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Several running copies of the program share one settings file: each save reads,
// changes and rewrites it under a lock, so that none wipes out what another saved.
// What copies that were killed, or other programs, leave in the way: locks of another
// user, a lock held on the file itself at start, temporaries of saves cut short.
#include "fakewindow.h"
#include "ordinaryuser.h"
#include "presets/ini/filestorage.h"
#include "presets/ini/nativefile.h"
#include "presets/ini/settingsfile.h"
#include "presets/presetlists.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using presets::Kind;
using presets::PresetLists;
using presets::SettingsError;
using presets::SettingsFile;
using presets::SettingsLocation;

namespace {

// Makes the file look last written that many seconds ago.
bool makeOlder(const QString &path, int seconds) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds),
                            QFileDevice::FileModificationTime);
}

} // namespace

class TestSettingsLocking : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_folder; // the settings file's folder, the ordinary user's own
    QString m_ini;

    std::unique_ptr<QProcess> startWriter(const QStringList &arguments) {
        auto writer = std::make_unique<QProcess>();
        writer->setProgram(QStringLiteral(SETTINGS_WRITER));
        writer->setArguments(arguments);
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start();
        return writer;
    }
    // Stores one selection, as closing the window does; the error's message, or empty.
    QString storeSelection(const QString &value) {
        try {
            SettingsFile file(m_ini);
            file.writeText(u"vistaplan"_s, u"Objet"_s, value);
            file.commit();
        } catch (const SettingsError &error) {
            return error.message();
        }
        return QString();
    }
    std::function<SettingsLocation()> locator() const {
        return [ini = m_ini] { return SettingsLocation{ini, u"Vistaplan"_s}; };
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The ordinary user reaches the folders below and has a runtime folder.
        QVERIFY(setMode(m_dir.path(), 0755));
        const QString runtime = m_dir.filePath(u"runtime"_s);
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(setMode(runtime, 0700));
        QVERIFY(giveToOrdinaryUser(runtime));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    void init() {
        m_folder = m_dir.filePath(u"config"_s);
        QDir(m_folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(giveToOrdinaryUser(m_folder));
        m_ini = m_folder + u"/vistaplan.ini"_s;
    }
    void cleanup() {
        presets::setLockWait(15s);
        setMode(m_folder, 0755);
    }

    void twoProgramsSavingAtOnceLoseNothing() {
        writeBytes(m_ini, "[vistaplan]\nTelescope=\n");
        constexpr int count = 50;
        auto first = startWriter({m_ini, QStringLiteral("T_A"), QString::number(count)});
        auto second = startWriter({m_ini, QStringLiteral("T_B"), QString::number(count)});
        QVERIFY(first->waitForStarted() && second->waitForStarted());
        // Both start saving at the same moment.
        first->write("\n");
        second->write("\n");
        QVERIFY(first->waitForBytesWritten() && second->waitForBytesWritten());
        for (QProcess *writer : {first.get(), second.get()}) {
            QVERIFY(writer->waitForFinished(120000));
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer->exitCode(), 0);
        }
        const SettingsFile file(m_ini);
        QCOMPARE(file.sections().size(), 1 + 2 * count);
        for (const QString &prefix : {QStringLiteral("T_A"), QStringLiteral("T_B")}) {
            for (int i = 0; i < count; ++i) {
                const QString section = prefix + QString::number(i);
                QCOMPARE(file.readText(section, u"Diametre"_s, {}), QString::number(i));
                QCOMPARE(file.readText(section, u"Occulaire"_s, {}), prefix);
            }
        }
    }

    // A copy killed while it held the lock does not block the others.
    void lockOfAKilledProgramIsTakenOver() {
        auto holder = startWriter({QStringLiteral("--hold"), m_ini});
        QVERIFY(holder->waitForReadyRead(20000));
        QCOMPARE(holder->readAll().trimmed(), QByteArray("locked"));
        QVERIFY(QFile::exists(m_ini + QStringLiteral(".lock")));
        holder->kill();
        QVERIFY(holder->waitForFinished());
        QVERIFY(QFile::exists(m_ini + QStringLiteral(".lock")));

        SettingsFile file(m_ini);
        file.writeText(u"vistaplan"_s, u"Objet"_s, u"Lune"_s);
        file.commit();
        QCOMPARE(readBytes(m_ini), QByteArray("[vistaplan]\nObjet=Lune\n"));
#ifdef Q_OS_WIN
        // The lock file stays, and nobody holds it.
        presets::native::File lock(m_ini + QStringLiteral(".lock"),
                                   presets::native::File::Mode::Read);
        QCOMPARE(lock.tryLock(true), presets::native::File::Lock::Taken);
#else
        QVERIFY(!QFile::exists(m_ini + QStringLiteral(".lock")));
#endif
    }

    // A copy run by another user (here root) and killed leaves a lock that this user
    // may not open, or something else than a lock sits in its place. Where the folder
    // lets this user remove it, it is removed and the save goes on; where not, the
    // save says so at once, naming the lock and its owner.
    void lockLeftByAnotherUser_data() {
        QTest::addColumn<QString>("left");      // "lock", "empty folder", "folder with files"
        QTest::addColumn<bool>("sharedFolder"); // root's folder of mode 1777, as /tmp
        QTest::addColumn<bool>("removable");
        QTest::newRow("root's lock, in the user's folder") << u"lock"_s << false << true;
        QTest::newRow("empty folder, in the user's folder") << u"empty folder"_s << false << true;
        QTest::newRow("root's lock, in a shared folder") << u"lock"_s << true << false;
        QTest::newRow("folder with files") << u"folder with files"_s << false << false;
    }
    void lockLeftByAnotherUser() {
        if (!runningAsRoot())
            QSKIP("only root can leave a lock of another user");
        QFETCH(QString, left);
        QFETCH(bool, sharedFolder);
        QFETCH(bool, removable);
#ifndef Q_OS_WIN
        if (sharedFolder) {
            QVERIFY(::chown(QFile::encodeName(m_folder).constData(), 0, 0) == 0);
            QVERIFY(setMode(m_folder, 01777));
        }
#else
        Q_UNUSED(sharedFolder); // not reached: no root there
#endif
        const QByteArray original = "[vistaplan]\nObjet=Mars\n";
        writeBytes(m_ini, original);
        QVERIFY(giveToOrdinaryUser(m_ini));
        const QString lock = m_ini + u".lock"_s;
        if (left == u"lock"_s) {
            auto holder = startWriter({u"--hold"_s, m_ini});
            QVERIFY(holder->waitForReadyRead(20000));
            holder->kill();
            QVERIFY(holder->waitForFinished());
        } else {
            QVERIFY(QDir().mkpath(lock));
            if (left == u"folder with files"_s)
                writeBytes(lock + u"/note"_s, "x");
        }
        QVERIFY(QFileInfo::exists(lock));

        QString message;
        {
            const OrdinaryUser user;
            message = storeSelection(u"Lune"_s);
        }
        if (removable) {
            QCOMPARE(message, QString());
            QCOMPARE(readBytes(m_ini), QByteArray("[vistaplan]\nObjet=Lune\n"));
            QVERIFY(!QFileInfo::exists(lock));
        } else {
            QVERIFY2(
                message.startsWith(u"Ne peut écrire dans "_s + QDir::toNativeSeparators(m_ini)),
                qPrintable(message));
            QVERIFY2(message.contains(lock) && message.contains(u"root"_s), qPrintable(message));
            QCOMPARE(readBytes(m_ini), original);
        }
        QDir(lock).removeRecursively();
    }

    // Another program locks the file itself (flock -x) for longer than the wait: the
    // start goes on with what the file holds, says so once, and keeps the file
    // read-only until the window closes, even once the lock is gone.
    void startWhileAnotherProgramLocksTheFile() {
        const QByteArray original = "[T_Newton]\nDiametre=200\n[Vistaplan]\nTelescope=Newton\n";
        writeBytes(m_ini, original);
        auto holder = startWriter({u"--flock"_s, m_ini, u"30"_s});
        QVERIFY(holder->waitForReadyRead(20000));
        QCOMPARE(holder->readAll().trimmed(), QByteArray("locked"));
        presets::setLockWait(300ms);

        FakeWindow window;
        auto lists = std::make_unique<PresetLists>(window, locator());
        try {
            lists->loadSelections();
            QFAIL("the start said nothing of the lock");
        } catch (const SettingsError &error) {
            QVERIFY2(error.message().contains(QDir::toNativeSeparators(m_ini)) &&
                         error.message().contains(u"lecture seule"_s),
                     qPrintable(error.message()));
        }
        QCOMPARE(window.listEntries(Kind::Telescope), QStringList(u"Newton"_s));
        QCOMPARE(window.listText(Kind::Telescope), u"Newton"_s);
        holder->kill();
        QVERIFY(holder->waitForFinished());

        window.setListText(Kind::Telescope, u"Dobson"_s);
        lists->save(Kind::Telescope);
        lists->remove(Kind::Sensor);
        lists->saveSelections();
        QCOMPARE(readBytes(m_ini), original);

        // The next start writes again.
        lists = std::make_unique<PresetLists>(window, locator());
        lists->loadSelections();
        window.setListText(Kind::Telescope, u"Dobson"_s);
        lists->saveSelections();
        QVERIFY(readBytes(m_ini).contains("Telescope=Dobson\n"));
    }

    // A save killed half-way leaves its temporary beside the file; the next save
    // removes it, and only it: not a temporary a save still running holds, not one
    // just made, not files of other names.
    void nextSaveRemovesWhatAKilledSaveLeft() {
        const QByteArray original = "[vistaplan]\nObjet=Mars\n";
        writeBytes(m_ini, original);
        auto killed = startWriter({u"--killed-saving"_s, m_ini});
#ifdef Q_OS_WIN
        // Ended from outside as Windows' own tool ends a program, at whatever point of
        // its saves it is: the file is then whole, as it was or as one save left it.
        QVERIFY(killed->waitForReadyRead(20000));
        QTest::qWait(700);
        QCOMPARE(QProcess::execute(u"taskkill"_s,
                                   {u"/F"_s, u"/PID"_s, QString::number(killed->processId())}),
                 0);
        QVERIFY(killed->waitForFinished(20000));
        const QByteArray found = readBytes(m_ini);
        if (found != original) {
            const QByteArray value = found.mid(found.indexOf("Diametre=") + 9).trimmed();
            QCOMPARE(value.size(), 4 * 1024 * 1024);
            QCOMPARE(value.count(value.at(0)), value.size());
        }
        const QStringList left = folderEntries(m_folder).filter(
            QRegularExpression(u"^vistaplan\\.ini\\.[A-Za-z0-9]{6}$"_s));
        QVERIFY2(left.size() <= 1, qPrintable(left.join(u' ')));
        for (const QString &name : left)
            QVERIFY(makeOlder(m_folder + u'/' + name, 120));
#else
        QVERIFY(killed->waitForFinished(20000));
        QCOMPARE(killed->exitStatus(), QProcess::CrashExit);
        QCOMPARE(readBytes(m_ini), original);
        const QStringList left = folderEntries(m_folder).filter(
            QRegularExpression(u"^vistaplan\\.ini\\.[A-Za-z0-9]{6}$"_s));
        QCOMPARE(left.size(), 1);
        QVERIFY(QFileInfo(m_folder + u'/' + left.first()).size() > 0);
        QVERIFY(makeOlder(m_folder + u'/' + left.first(), 120));
#endif

        const QStringList kept = {u"autre.ini.abcdef"_s, u"vistaplan.ini.Held01"_s,
                                  u"vistaplan.ini.Young1"_s, u"vistaplan.ini.bak"_s,
                                  u"vistaplan.ini.backup1"_s};
        for (const QString &name : kept) {
            writeBytes(m_folder + u'/' + name, "x");
            if (name != u"vistaplan.ini.Young1"_s)
                QVERIFY(makeOlder(m_folder + u'/' + name, 120));
        }
        using presets::native::File;
        File held(m_folder + u"/vistaplan.ini.Held01"_s, File::Mode::Read);
        QCOMPARE(held.tryLock(true), File::Lock::Taken);

        const QString message = storeSelection(u"Lune"_s);
        held.close();
        QCOMPARE(message, QString());
#ifdef Q_OS_WIN
        QCOMPARE(readBytes(m_ini), QByteArray(found).replace("Objet=Mars", "Objet=Lune"));
#else
        QCOMPARE(readBytes(m_ini), QByteArray("[vistaplan]\nObjet=Lune\n"));
#endif
        QStringList expected = kept;
        expected << settingsFileAndLock(u"vistaplan.ini"_s);
        expected.sort();
        QStringList entries = folderEntries(m_folder);
        entries.sort();
        QCOMPARE(entries, expected);
    }
};

QTEST_GUILESS_MAIN(TestSettingsLocking)
#include "tst_settingslocking.moc"
