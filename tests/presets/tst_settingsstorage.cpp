// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file on disk: line ends as other systems write them, files that
// cannot be read, and rewrites that keep the file's owner, group and mode, in a
// writable folder (a new file renamed over the old one) and in a folder that only
// lets the file itself be written (a rewrite in place); paths with accents, other
// scripts and more than MAX_PATH characters; a full disk, and the causes a failed write
// names; on Windows, a file another program holds open and the read-only attribute.
#include "ordinaryuser.h"
#include "presets/ini/filestorage.h"
#include "presets/ini/nativefile.h"
#include "presets/ini/settingsfile.h"
#include "presets/ini/settingslocation.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

using presets::SettingsError;
using presets::SettingsFile;
using presets::native::SystemError;

namespace {

using namespace std::chrono_literals;

#ifndef Q_OS_WIN
struct Status {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
};

Status statusOf(const QString &path) {
    struct stat s {};
    if (::stat(QFile::encodeName(path).constData(), &s) != 0)
        return {};
    return {s.st_uid, s.st_gid, mode_t(s.st_mode & 07777)};
}

bool giveTo(const QString &path, uid_t owner, gid_t group) {
    return ::chown(QFile::encodeName(path).constData(), owner, group) == 0;
}

// Owner and group that no account of the machine has, as a file of another user.
constexpr uid_t otherOwner = 4242;
constexpr gid_t otherGroup = 4343;
#endif

} // namespace

class TestSettingsStorage : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_folder; // the settings file's folder, the ordinary user's own
    QString m_ini;

    // Runs the save of one selection, as closing the window does, and returns the
    // message of the error it raised (empty when none).
    QString storeSelection(const QString &value) {
        try {
            SettingsFile file(m_ini);
            file.writeText(QStringLiteral("vistaplan"), QStringLiteral("Objet"), value);
            file.commit();
        } catch (const SettingsError &error) {
            return error.message();
        }
        return QString();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The ordinary user reaches the folders below; lock files that cannot sit
        // beside the settings file go to its runtime folder, here a private one.
        QVERIFY(setMode(m_dir.path(), 0755));
        const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(setMode(runtime, 0700));
        QVERIFY(giveToOrdinaryUser(runtime));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    void init() {
        m_folder = m_dir.filePath(QStringLiteral("config"));
        QDir(m_folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(giveToOrdinaryUser(m_folder));
        m_ini = m_folder + QStringLiteral("/vistaplan.ini");
    }
    void cleanup() { setMode(m_folder, 0755); }

    // A file written on another system: a line end may be a lone carriage return.
    void everyLineEndEndsALine_data() {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("rewritten");
        QTest::newRow("CR CR LF after a value")
            << QByteArray("[vistaplan]\r\nTelescope=Newton\r\r\n[T_Newton]\r\nDiametre=200\r\n")
            << QByteArray("[vistaplan]\r\nTelescope=Newton\rObjet=Lune\r\n\r\n"
                          "[T_Newton]\r\nDiametre=200\r\n");
        QTest::newRow("CR only")
            << QByteArray("[vistaplan]\rTelescope=Newton\r[T_Newton]\rDiametre=200\r")
            << QByteArray("[vistaplan]\rTelescope=Newton\rObjet=Lune\r[T_Newton]\rDiametre=200\r");
        QTest::newRow("LF CR") << QByteArray(
                                      "[vistaplan]\n\rTelescope=Newton\n\r[T_Newton]\nDiametre=200")
                               << QByteArray(
                                      "[vistaplan]\n\rTelescope=Newton\nObjet=Lune\n\r[T_Newton]\n"
                                      "Diametre=200");
    }
    void everyLineEndEndsALine() {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, rewritten);
        writeBytes(m_ini, original);
        const SettingsFile file(m_ini);
        QCOMPARE(file.sections(), QStringList({u"vistaplan"_s, u"T_Newton"_s}));
        QCOMPARE(file.readText(u"vistaplan"_s, u"Telescope"_s, {}), QStringLiteral("Newton"));
        QCOMPARE(file.readText(u"T_Newton"_s, u"Diametre"_s, {}), QStringLiteral("200"));
        // Storing what was read back is no line break either, and lines not written
        // keep their bytes, line ends included.
        SettingsFile again(m_ini);
        again.writeText(u"vistaplan"_s, u"Telescope"_s,
                        file.readText(u"vistaplan"_s, u"Telescope"_s, {}));
        again.writeText(u"vistaplan"_s, u"Objet"_s, u"Lune"_s);
        again.commit();
        QCOMPARE(readBytes(m_ini), rewritten);
    }

#ifndef Q_OS_WIN
    // Owners, groups, modes, the umask and symbolic links are POSIX's: Windows has
    // access lists and the read-only attribute (tested below).
    // The user may write the file but not read it (mode 200): that is an error, and
    // nothing is written, for the file is not empty.
    void unreadableFileIsAnError() {
        const QByteArray original = "[T_Newton]\nDiametre=200\n[vistaplan]\nTelescope=Newton\n";
        writeBytes(m_ini, original);
        QVERIFY(giveToOrdinaryUser(m_ini));
        QVERIFY(setMode(m_ini, 0200));
        {
            const OrdinaryUser user;
            try {
                SettingsFile file(m_ini);
                QFAIL("an unreadable file was read as empty");
            } catch (const SettingsError &error) {
                QCOMPARE(error.message(),
                         QStringLiteral("Ne peut lire ") + QDir::toNativeSeparators(m_ini));
            }
            QCOMPARE(storeSelection(QStringLiteral("Lune")),
                     QStringLiteral("Ne peut lire ") + QDir::toNativeSeparators(m_ini));
        }
        QVERIFY(setMode(m_ini, 0644));
        QCOMPARE(readBytes(m_ini), original);
    }

    // The file became unreadable between reading it and writing the change.
    void fileUnreadableAtCommitKeepsIt() {
        const QByteArray original = "[T_Newton]\nDiametre=200\n";
        writeBytes(m_ini, original);
        QVERIFY(giveToOrdinaryUser(m_ini));
        {
            const OrdinaryUser user;
            SettingsFile file(m_ini);
            file.writeText(u"vistaplan"_s, u"Telescope"_s, u"Newton"_s);
            QVERIFY(setMode(m_ini, 0200));
            QVERIFY_THROWS_EXCEPTION(SettingsError, file.commit());
        }
        QVERIFY(setMode(m_ini, 0644));
        QCOMPARE(readBytes(m_ini), original);
    }

    // A file that yields fewer bytes than its size (the kernel's own files do).
    void shortReadIsAnError() {
        const QString shortFile = QStringLiteral("/sys/kernel/profiling");
        const QFileInfo info(shortFile);
        if (!info.isFile() || readBytes(shortFile).size() >= info.size())
            QSKIP("no file here reads shorter than its size");
        QVERIFY_THROWS_EXCEPTION(SettingsError, SettingsFile{shortFile});
    }

    void rewriteKeepsOwnerGroupAndMode() {
        if (!runningAsRoot())
            QSKIP("only root can give a file to another owner");
        writeBytes(m_ini, "[vistaplan]\nObjet=Mars\n");
        QVERIFY(giveTo(m_ini, otherOwner, otherGroup));
        QVERIFY(setMode(m_ini, 0640));
        QCOMPARE(storeSelection(QStringLiteral("Lune")), QString());
        QCOMPARE(readBytes(m_ini), QByteArray("[vistaplan]\nObjet=Lune\n"));
        const Status status = statusOf(m_ini);
        QCOMPARE(status.owner, otherOwner);
        QCOMPARE(status.group, otherGroup);
        QCOMPARE(status.mode, mode_t(0640));
    }

    // A user may write another user's file (mode 666) in a folder it may write, but
    // a new file would be its own: the save fails rather than take the file over.
    void ownerThatCannotBeKeptFails() {
        if (!runningAsRoot())
            QSKIP("only root can give a file to another owner");
        const QByteArray original = "[vistaplan]\nObjet=Mars\n";
        writeBytes(m_ini, original);
        QVERIFY(giveTo(m_ini, otherOwner, otherGroup));
        QVERIFY(setMode(m_ini, 0666));
        {
            const OrdinaryUser user;
            QCOMPARE(storeSelection(QStringLiteral("Lune")),
                     QStringLiteral("Ne peut écrire dans ") + QDir::toNativeSeparators(m_ini));
        }
        QCOMPARE(readBytes(m_ini), original);
        QCOMPARE(statusOf(m_ini).owner, otherOwner);
        QCOMPARE(folderEntries(m_folder), QStringList(QStringLiteral("vistaplan.ini")));
    }

    // The user's own file, of a group the user is not in (chown user:root): a new file
    // cannot be given that group, so the file is rewritten in place, and keeps its
    // owner, group and mode.
    void ownFileOfAForeignGroupIsSaved() {
        if (!runningAsRoot())
            QSKIP("only root can give a file a group its owner is not in");
        writeBytes(m_ini, "[vistaplan]\nObjet=Mars\n");
        QVERIFY(giveTo(m_ini, OrdinaryUser::uid(), 0));
        QVERIFY(setMode(m_ini, 0640));
        {
            const OrdinaryUser user;
            QCOMPARE(storeSelection(QStringLiteral("Lune")), QString());
        }
        QCOMPARE(readBytes(m_ini), QByteArray("[vistaplan]\nObjet=Lune\n"));
        const Status status = statusOf(m_ini);
        QCOMPARE(status.owner, OrdinaryUser::uid());
        QCOMPARE(status.group, gid_t(0));
        QCOMPARE(status.mode, mode_t(0640));
        QCOMPARE(folderEntries(m_folder), QStringList(QStringLiteral("vistaplan.ini")));
    }

    // The folder is not the user's to write, the file is (mode 666): the save
    // succeeds, in place, and the file stays whose it was.
    void writableFileInReadOnlyFolder() {
        const QByteArray original = "; réglages communs\n[vistaplan]\r\nObjet=Mars\n";
        writeBytes(m_ini, original + QByteArray(3000, ';') + '\n');
        QVERIFY(setMode(m_ini, 0666));
        const Status before = statusOf(m_ini);
        QVERIFY(setMode(m_folder, 0555));
        {
            const OrdinaryUser user;
            QCOMPARE(storeSelection(QStringLiteral("Io")), QString());
        }
        // Shorter than before: nothing of the old text is left at the end.
        QCOMPARE(readBytes(m_ini),
                 "; réglages communs\n[vistaplan]\r\nObjet=Io\n" + QByteArray(3000, ';') + '\n');
        const Status after = statusOf(m_ini);
        QCOMPARE(after.owner, before.owner);
        QCOMPARE(after.mode, mode_t(0666));
        QCOMPARE(folderEntries(m_folder), QStringList(QStringLiteral("vistaplan.ini")));
    }

    // A rewrite in place that cannot be completed (here: a limit on file sizes, as a
    // full disk would) leaves the old text whole.
    void failedWriteInPlaceKeepsOldFile() {
        SKIP_WITHOUT_FILE_SIZE_LIMIT();
        const QByteArray original = "[vistaplan]\nObjet=Mars\n";
        writeBytes(m_ini, original);
        QVERIFY(setMode(m_ini, 0666));
        QVERIFY(setMode(m_folder, 0555));
        {
            const OrdinaryUser user;
            const FileSizeLimit limit(original.size() + 10);
            QCOMPARE(storeSelection(QString(100, u'L')),
                     QStringLiteral("Ne peut écrire dans ") + QDir::toNativeSeparators(m_ini));
        }
        QCOMPARE(readBytes(m_ini), original);
    }

    // A file the program creates gets the mode the user's umask gives any new file.
    void newFileTakesTheUsualMode() {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(storeSelection(QStringLiteral("Lune")), QString());
        QCOMPARE(statusOf(m_ini).mode, mode_t(0666 & ~mask));
    }

    // A settings path that is a symbolic link: the file it points to is rewritten,
    // and the link stays.
    void symbolicLinkIsFollowed() {
        const QString target = m_dir.filePath(QStringLiteral("elsewhere.ini"));
        writeBytes(target, "[vistaplan]\nObjet=Mars\n");
        QVERIFY(QFile::link(target, m_ini));
        QCOMPARE(storeSelection(QStringLiteral("Lune")), QString());
        QVERIFY(QFileInfo(m_ini).isSymLink());
        QCOMPARE(readBytes(target), QByteArray("[vistaplan]\nObjet=Lune\n"));
        QFile::remove(target);
    }

#endif

    // The system's error codes, as a failed write says them to the user.
    void writeFaultsSayTheCause_data() {
        QTest::addColumn<presets::native::SystemError>("error");
        QTest::addColumn<QString>("cause");
        const QString full = u" : le disque est plein."_s;
        const QString quota = u" : votre quota d'espace disque est atteint."_s;
        const QString readOnly = u" : le disque est en lecture seule."_s;
#ifdef Q_OS_WIN
        QTest::newRow("full disk") << SystemError(ERROR_DISK_FULL) << full;
        QTest::newRow("full disk, at the end of a file")
            << SystemError(ERROR_HANDLE_DISK_FULL) << full;
        QTest::newRow("quota") << SystemError(1295) /* ERROR_DISK_QUOTA_EXCEEDED */ << quota;
        QTest::newRow("write-protected disk") << SystemError(ERROR_WRITE_PROTECT) << readOnly;
        QTest::newRow("access denied, said as before") << SystemError(ERROR_ACCESS_DENIED) << u""_s;
        QTest::newRow("sharing violation, said as before")
            << SystemError(ERROR_SHARING_VIOLATION) << u""_s;
#else
        QTest::newRow("full disk") << SystemError(ENOSPC) << full;
        QTest::newRow("quota") << SystemError(EDQUOT) << quota;
        QTest::newRow("read-only file system") << SystemError(EROFS) << readOnly;
        QTest::newRow("size limit, said as before") << SystemError(EFBIG) << u""_s;
        QTest::newRow("permission, said as before") << SystemError(EACCES) << u""_s;
#endif
    }
    void writeFaultsSayTheCause() {
        QFETCH(presets::native::SystemError, error);
        QFETCH(QString, cause);
        const QString path = QStringLiteral("/home/u/vistaplan.ini");
        QCOMPARE(presets::writeFailure(path, presets::native::writeFaultOf(error)),
                 u"Ne peut écrire dans "_s + QDir::toNativeSeparators(path) + cause);
    }

    // A disk too full for the new text: the save says so, and the old file stays whole,
    // whether it is renamed over or, in a folder only its file may be written, rewritten
    // in place.
    void fullDiskIsSaid_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("new file renamed over the old one") << false;
        QTest::newRow("rewrite in place") << true;
    }
    void fullDiskIsSaid() {
        QFETCH(bool, inPlace);
        const QByteArray original = "[vistaplan]\nObjet=Mars\n";
        const auto save = [&] {
            const QString message = storeSelection(QString(13000, u'L'));
            return readBytes(m_ini) == original ? message : QStringLiteral("file changed");
        };
#ifdef Q_OS_WIN
        if (inPlace)
            QSKIP("a folder that lets only its file be written is made of POSIX modes here");
        SKIP_WITHOUT_FILE_SIZE_LIMIT();
        writeBytes(m_ini, original);
        QString said;
        {
            const FileSizeLimit limit(original.size());
            said = save();
        }
#else
        // Three pages of 4 KiB: the file takes one (and the lock file one beside it),
        // the new text needs four.
        const std::optional<QString> small = onSmallDisk(m_folder, 12 * 1024, [&] {
            writeBytes(m_ini, original);
            if (inPlace && !(setMode(m_ini, 0666) && setMode(m_folder, 0555)))
                return QStringLiteral("modes not set");
            std::optional<OrdinaryUser> user;
            if (inPlace)
                user.emplace();
            return save();
        });
        if (!small)
            QSKIP("no process may mount a small file system here");
        const QString said = *small;
#endif
        QCOMPARE(said, u"Ne peut écrire dans "_s + QDir::toNativeSeparators(m_ini) +
                           u" : le disque est plein."_s);
    }

#ifndef Q_OS_WIN
    // A disk mounted read-only: a new file cannot be made beside the old one, nor the old
    // one rewritten in place, which is tried next; the save names the cause, and the file
    // stays whole.
    void readOnlyDiskIsSaid() {
        const QByteArray original = "[vistaplan]\nObjet=Mars\n";
        const std::optional<QString> said = onSmallDisk(m_folder, 64 * 1024, [&] {
            writeBytes(m_ini, original);
            if (!giveToOrdinaryUser(m_ini) || !remountReadOnly(m_folder))
                return QStringLiteral("not remounted");
            const OrdinaryUser user; // the user's own file, on a disk nobody may write
            const QString message = storeSelection(u"Lune"_s);
            return readBytes(m_ini) == original ? message : QStringLiteral("file changed");
        });
        if (!said)
            QSKIP("no process may mount a small file system here");
        QCOMPARE(*said,
                 u"Ne peut écrire dans "_s + m_ini + u" : le disque est en lecture seule."_s);
    }
#endif

    // Folders whose names have accents or other scripts, and a path longer than
    // Windows' MAX_PATH of 260 characters: the file is made, read back and rewritten.
    void unusualPaths_data() {
        QTest::addColumn<QString>("folders");
        QTest::newRow("accents") << u"Réglages de José/Astronomie"_s;
        QTest::newRow("other scripts") << u"天文/Астрономия/Αστρονομία"_s;
        QString longer;
        while (longer.size() < 300)
            longer += u"un dossier assez long pour le chemin/"_s;
        QTest::newRow("longer than MAX_PATH") << longer.chopped(1);
    }
    void unusualPaths() {
        QFETCH(QString, folders);
        const QString folder = m_folder + u'/' + folders;
        QVERIFY(QDir().mkpath(folder));
        m_ini = folder + u"/vistaplan.ini"_s;
        QCOMPARE(storeSelection(u"Lune"_s), QString());
        QCOMPARE(storeSelection(u"Mars"_s), QString());
        QCOMPARE(SettingsFile(m_ini).readText(u"vistaplan"_s, u"Objet"_s, {}), u"Mars"_s);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 settingsFileAndLock(u"vistaplan.ini"_s));
    }

#ifdef Q_OS_WIN
    // Another program holds the file open and shares it less than this one needs: a
    // read is refused while it holds the file for reading too, a rename over it as
    // long as it holds it at all. After the wait, the same messages as on Linux, and
    // the file is whole when the program lets go.
    void fileHeldByAnotherProgram_data() {
        QTest::addColumn<int>("sharing");
        QTest::addColumn<QString>("message");
        QTest::newRow("shared with nobody") << 0 << u"Ne peut lire "_s;
        QTest::newRow("shared for reading") << int(FILE_SHARE_READ) << u"Ne peut écrire dans "_s;
        QTest::newRow("shared for reading and writing")
            << int(FILE_SHARE_READ | FILE_SHARE_WRITE) << u"Ne peut écrire dans "_s;
    }
    void fileHeldByAnotherProgram() {
        QFETCH(int, sharing);
        QFETCH(QString, message);
        const QByteArray original = "[T_Newton]\nDiametre=200\n";
        writeBytes(m_ini, original);
        presets::setLockWait(300ms);
        const HANDLE held =
            CreateFileW(QDir::toNativeSeparators(m_ini).toStdWString().c_str(), GENERIC_READ,
                        DWORD(sharing), nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        const QString said = storeSelection(u"Lune"_s);
        CloseHandle(held);
        presets::setLockWait(15s);
        QCOMPARE(said, message + QDir::toNativeSeparators(m_ini));
        QCOMPARE(readBytes(m_ini), original);
        // No temporary beside it (a lock file only where the save got as far as that).
        const QStringList left = folderEntries(m_folder);
        QVERIFY2(left == QStringList(u"vistaplan.ini"_s) ||
                     left == settingsFileAndLock(u"vistaplan.ini"_s),
                 qPrintable(left.join(u' ')));
        QCOMPARE(storeSelection(u"Lune"_s), QString());
    }

    // The read-only attribute protects the file: nothing may replace it, and it
    // stays as it was.
    void readOnlyAttributeKeepsTheFile() {
        const QByteArray original = "[vistaplan]\nObjet=Mars\n";
        writeBytes(m_ini, original);
        QVERIFY(SetFileAttributesW(QDir::toNativeSeparators(m_ini).toStdWString().c_str(),
                                   FILE_ATTRIBUTE_READONLY));
        QVERIFY(presets::isProtected(m_ini));
        QCOMPARE(storeSelection(u"Lune"_s),
                 u"Ne peut écrire dans "_s + QDir::toNativeSeparators(m_ini));
        QVERIFY(SetFileAttributesW(QDir::toNativeSeparators(m_ini).toStdWString().c_str(),
                                   FILE_ATTRIBUTE_NORMAL));
        QCOMPARE(readBytes(m_ini), original);
        QCOMPARE(folderEntries(m_folder), settingsFileAndLock(u"vistaplan.ini"_s));
    }
#endif

    // A file read again that holds the bytes already read is not held twice: the bytes
    // read share those known. Any change, wherever it lies, gives the file's own.
    void readAgainSharesBytesOnlyWhenTheFileHoldsThem_data() {
        QTest::addColumn<QByteArray>("known");
        QTest::addColumn<QByteArray>("onDisk");
        // Longer than the piece compared at a time.
        QByteArray text;
        for (int i = 0; text.size() < 200 * 1024; ++i)
            text += "[T_Lunette " + QByteArray::number(i) + "]\nDiametre=80\n";
        QByteArray first = text, middle = text, last = text;
        first[0] = ';';
        middle[150 * 1024] = '#';
        last[last.size() - 1] = ' ';
        QTest::newRow("the same bytes") << text << text;
        QTest::newRow("the first byte changed") << text << first;
        QTest::newRow("a byte changed in a later piece") << text << middle;
        QTest::newRow("the last byte changed") << text << last;
        QTest::newRow("a byte more") << text << text + '\n';
        QTest::newRow("a byte less") << text << text.chopped(1);
        QTest::newRow("nothing known") << QByteArray() << text;
    }
    void readAgainSharesBytesOnlyWhenTheFileHoldsThem() {
        QFETCH(QByteArray, known);
        QFETCH(QByteArray, onDisk);
        writeBytes(m_ini, onDisk);
        QByteArray bytes;
        QCOMPARE(presets::readWholeFile(m_ini, &bytes, known), presets::ReadStatus::Read);
        QCOMPARE(bytes, onDisk);
        QCOMPARE(bytes.constData() == known.constData(), known == onDisk);
    }

    // The same file read twice in a row is parsed once; a change made by hand in
    // between, even one that keeps the file's size, is seen all the same.
    void handEditBetweenReadsIsSeen() {
        writeBytes(m_ini, "[T_Newton]\nDiametre=125\n");
        QCOMPARE(SettingsFile(m_ini).readText(u"T_Newton"_s, u"Diametre"_s, {}),
                 QStringLiteral("125"));
        writeBytes(m_ini, "[T_Newton]\nDiametre=200\n");
        QCOMPARE(SettingsFile(m_ini).readText(u"T_Newton"_s, u"Diametre"_s, {}),
                 QStringLiteral("200"));
    }

    // Writes that add lines to one section leave every later section where a read
    // or a further write finds it, in one use of the file and across commits.
    void everySectionFoundAfterEdits() {
        writeBytes(m_ini, "[A]\nx=1\n[B]\ny=2\n[C]\nz=3\n[B]\ny=9\n");
        SettingsFile file(m_ini);
        file.writeText(u"A"_s, u"added"_s, u"a"_s);
        QCOMPARE(file.readText(u"B"_s, u"y"_s, {}), QStringLiteral("2"));
        file.writeText(u"B"_s, u"added"_s, u"b"_s);
        file.writeText(u"D"_s, u"new"_s, u"d"_s);
        file.writeText(u"C"_s, u"z"_s, u"4"_s);
        QCOMPARE(file.readText(u"C"_s, u"z"_s, {}), QStringLiteral("4"));
        QCOMPARE(file.readText(u"D"_s, u"new"_s, {}), QStringLiteral("d"));
        file.commit();
        file.eraseSection(u"A"_s);
        file.writeText(u"C"_s, u"added"_s, u"c"_s);
        QCOMPARE(file.sections(), QStringList({u"B"_s, u"C"_s, u"D"_s}));
        file.commit();
        QCOMPARE(readBytes(m_ini), QByteArray("[B]\ny=2\nadded=b\n[C]\nz=4\nadded=c\n[B]\ny=9\n"
                                              "[D]\nnew=d\n"));
    }

    // The lines left keep their line ends when the last section, which had none at
    // its end, is erased: the blank line before it stays.
    void erasingTheLastSectionKeepsTheLinesBefore() {
        writeBytes(m_ini, "[A]\nx=1\n\n[B]\ny=2");
        SettingsFile file(m_ini);
        file.eraseSection(u"B"_s);
        file.commit();
        QCOMPARE(readBytes(m_ini), QByteArray("[A]\nx=1\n\n"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStorage)
#include "tst_settingsstorage.moc"
