// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/settingsfile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

using presets::SettingsError;
using presets::SettingsFile;

namespace {

const QString section = QStringLiteral("S");
const QString key = QStringLiteral("K");

// The Windows-1252 bytes of "Lune étoilée" and of "µ".
const QByteArray luneCp1252("Lune \xE9toil\xE9\x65");
const QByteArray microCp1252("\xB5");

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_ini;

private Q_SLOTS:
    void init() {
        QVERIFY(m_dir.isValid());
        m_ini = m_dir.filePath(QStringLiteral("Vistaplan.ini"));
        QFile::remove(m_ini);
    }

    void locate_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("selection");
        QTest::newRow("no extension") << "/opt/astro/Vistaplan"
                                      << "/opt/astro/Vistaplan.ini"
                                      << "Vistaplan";
        QTest::newRow("exe extension") << "/opt/astro/Vistaplan.exe"
                                       << "/opt/astro/Vistaplan.ini"
                                       << "Vistaplan";
        QTest::newRow("last dot only") << "/opt/astro/Vista.plan.bin"
                                       << "/opt/astro/Vista.plan.ini"
                                       << "Vista.plan";
        QTest::newRow("dot in folder only") << "/opt/v1.2/vistaplan"
                                            << "/opt/v1.2/vistaplan.ini"
                                            << "vistaplan";
    }
    void locate() {
        QFETCH(QString, executable);
        QFETCH(QString, path);
        QFETCH(QString, selection);
        const presets::SettingsLocation location = presets::locateSettings(executable);
        QCOMPARE(location.path, path);
        QCOMPARE(location.selectionSection, selection);
    }

    // The executable's folder: its mode, and whether a settings file (or a folder of
    // that name) already sits there.
    void locateFallback_data() {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("present"); // "file", "folder" or empty
        QTest::addColumn<bool>("beside");
        QTest::newRow("writable folder") << 0755 << QString() << true;
        QTest::newRow("group-writable folder") << 0575 << QString() << true;
        QTest::newRow("folder without write bits") << 0555 << QString() << false;
        QTest::newRow("read-only folder holding the file") << 0555 << "file" << true;
        QTest::newRow("read-only file in read-only folder") << 0555 << "read-only file" << true;
        QTest::newRow("folder named like the file") << 0555 << "folder" << false;
    }
    void locateFallback() {
        QFETCH(int, folderMode);
        QFETCH(QString, present);
        QFETCH(bool, beside);
#ifdef Q_OS_WIN
        if (!beside)
            QSKIP("a folder's mode bits do not keep Windows from writing in it");
#endif
        const QString bin = m_dir.filePath(u"bin"_s);
        const QString user = m_dir.filePath(u"config/Vistaplan"_s);
        QVERIFY(QDir().mkpath(bin));
        const QString besidePath = bin + u"/vistaplan.ini"_s;
        if (present == u"folder"_s)
            QVERIFY(QDir().mkpath(besidePath));
        else if (!present.isEmpty())
            writeBytes(besidePath, "[vistaplan]\n");
        if (present == u"read-only file"_s)
            QVERIFY(::chmod(QFile::encodeName(besidePath).constData(), 0444) == 0);
        QVERIFY(::chmod(QFile::encodeName(bin).constData(), mode_t(folderMode)) == 0);

        const presets::SettingsLocation location =
            presets::locateSettings(bin + u"/vistaplan"_s, user);
        ::chmod(QFile::encodeName(bin).constData(), 0755);
        QDir(bin).removeRecursively();

        QCOMPARE(location.path, beside ? besidePath : user + u"/vistaplan.ini"_s);
        QCOMPARE(location.selectionSection, QStringLiteral("vistaplan"));
    }

    // An installed program: nothing may be written beside it, and the user's folder
    // does not exist yet. The first save creates the folder; nothing lands beside.
    void userFolderCreatedOnFirstSave() {
        const QString bin = m_dir.filePath(u"usr/bin"_s);
        const QString user = m_dir.filePath(u"home/.config/Vistaplan"_s);
        QVERIFY(QDir().mkpath(bin));
#ifdef Q_OS_WIN
        // Windows has no mode to take the folder's writing away: it is an installation
        // folder instead, beside which nothing is written either.
        const QStringList installed{bin};
#else
        QVERIFY(::chmod(QFile::encodeName(bin).constData(), 0555) == 0);
        const QStringList installed;
#endif
        const presets::SettingsLocation location =
            presets::locateSettings(bin + u"/vistaplan"_s, user, installed);

        SettingsFile file(location.path);
        QCOMPARE(file.readText(location.selectionSection, u"Capteur"_s, u"none"_s), u"none"_s);
        file.writeText(location.selectionSection, u"Capteur"_s, u"Webcam"_s);
        file.commit();

        QCOMPARE(readBytes(user + u"/vistaplan.ini"_s),
                 QByteArray("[vistaplan]\nCapteur=Webcam\n"));
        QVERIFY(QDir(bin).isEmpty());
        const presets::SettingsLocation again =
            presets::locateSettings(bin + u"/vistaplan"_s, user, installed);
        QCOMPARE(again.path, location.path);
        QCOMPARE(SettingsFile(again.path).readText(again.selectionSection, u"Capteur"_s, {}),
                 u"Webcam"_s);
        ::chmod(QFile::encodeName(bin).constData(), 0755);
    }

    void userFolderThatCannotBeMadeFails() {
        const QString blocker = m_dir.filePath(u"blocker"_s);
        writeBytes(blocker, "a file where a folder should be");
        SettingsFile file(blocker + u"/Vistaplan/vistaplan.ini"_s);
        file.writeText(u"vistaplan"_s, u"Objet"_s, u"Lune"_s);
        QVERIFY_THROWS_EXCEPTION(SettingsError, file.commit());
        QCOMPARE(readBytes(blocker), QByteArray("a file where a folder should be"));
    }

    void readInteger_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("decimal") << QByteArray("5") << 5;
        QTest::newRow("negative") << QByteArray("-3") << -3;
        QTest::newRow("plus sign") << QByteArray("+7") << 7;
        QTest::newRow("leading blanks") << QByteArray("  12") << 12;
        QTest::newRow("leading tab") << QByteArray("\t12") << 12;
        QTest::newRow("dollar hex") << QByteArray("$1F") << 31;
        QTest::newRow("0x hex") << QByteArray("0x1f") << 31;
        QTest::newRow("0X hex") << QByteArray("0X1F") << 31;
        QTest::newRow("blanks then 0x") << QByteArray(" 0x1") << 1;
        QTest::newRow("hex all ones wraps") << QByteArray("$FFFFFFFF") << -1;
        QTest::newRow("int max") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("int min") << QByteArray("-2147483648") << int(-2147483648LL);
        QTest::newRow("above int max") << QByteArray("2147483648") << 42;
        QTest::newRow("below int min") << QByteArray("-2147483649") << 42;
        QTest::newRow("hex beyond 32 bits") << QByteArray("$100000000") << 42;
        QTest::newRow("0x alone") << QByteArray("0x") << 42;
        QTest::newRow("dollar alone") << QByteArray("$") << 42;
        QTest::newRow("sign before hex") << QByteArray("-$5") << 42;
        QTest::newRow("trailing blank") << QByteArray("12 ") << 42;
        QTest::newRow("decimal point") << QByteArray("1.5") << 42;
        QTest::newRow("word") << QByteArray("deux") << 42;
        QTest::newRow("empty") << QByteArray("") << 42;
    }
    void readInteger() {
        QFETCH(QByteArray, stored);
        QFETCH(int, expected);
        writeBytes(m_ini, "[S]\nK=" + stored + "\n");
        QCOMPARE(SettingsFile(m_ini).readInteger(section, key, 42), expected);
    }

    void readFlag_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("expected");
        QTest::newRow("2 is true") << QByteArray("2") << false << true;
        QTest::newRow("0x1 is true") << QByteArray("0x1") << false << true;
        QTest::newRow("blanks then 1 is true") << QByteArray("   1") << false << true;
        QTest::newRow("0 is false") << QByteArray("0") << true << false;
        QTest::newRow("word gives default true") << QByteArray("oui") << true << true;
        QTest::newRow("word gives default false") << QByteArray("oui") << false << false;
        QTest::newRow("empty gives default") << QByteArray("") << true << true;
    }
    void readFlag() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, fallback);
        QFETCH(bool, expected);
        writeBytes(m_ini, "[S]\nK=" + stored + "\n");
        QCOMPARE(SettingsFile(m_ini).readFlag(section, key, fallback), expected);
    }

    void readTextForms() {
        writeBytes(m_ini, "[S]\nEmpty=\nSpaced=  5,6 \nLong=" + QByteArray(1500, 'x') + "\n");
        const SettingsFile file(m_ini);
        QCOMPARE(file.readText(section, QStringLiteral("Empty"), QStringLiteral("d")), u""_s);
        QCOMPARE(file.readText(section, QStringLiteral("Missing"), QStringLiteral("d")), u"d"_s);
        QCOMPARE(file.readText(QStringLiteral("T"), QStringLiteral("Empty"), QStringLiteral("d")),
                 u"d"_s);
        QCOMPARE(file.readText(section, QStringLiteral("Spaced"), {}), u"  5,6 "_s);
        QCOMPARE(file.readText(section, QStringLiteral("Long"), {}), QString(1023, u'x'));
        QCOMPARE(file.readWholeText(section, QStringLiteral("Long"), {}), QString(1500, u'x'));
        QCOMPARE(file.readWholeText(section, QStringLiteral("Missing"), u"d"_s), u"d"_s);
        QCOMPARE(file.readWholeText(section, QStringLiteral("Empty"), u"d"_s), u""_s);
        QCOMPARE(SettingsFile(m_dir.filePath(u"absent.ini"_s)).readText(section, key, u"d"_s),
                 u"d"_s);
    }

    void namesAndValuesRoundTrip_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("closing bracket") << "Newton]";
        QTest::newRow("bracket inside") << "a]b [c]";
        QTest::newRow("equals sign") << "f=1250";
        QTest::newRow("semicolon first") << ";commentaire";
        QTest::newRow("hash first") << "#1";
        QTest::newRow("leading blanks") << "  Lune";
        QTest::newRow("trailing blanks") << "Lune  ";
        QTest::newRow("accents") << "Lune étoilée";
        QTest::newRow("micro sign") << "5,6 µm";
        QTest::newRow("outside Latin-1") << "Ω Centauri 天";
        QTest::newRow("zero-width no-break space first") << u"\uFEFF\uFEFFLune"_s;
        QTest::newRow("empty") << "";
    }
    void namesAndValuesRoundTrip() {
        QFETCH(QString, name);
        const QString presetSection = QStringLiteral("T_") + name;
        {
            SettingsFile file(m_ini);
            file.writeText(QStringLiteral("Vistaplan"), QStringLiteral("Telescope"), name);
            file.writeText(presetSection, QStringLiteral("Diametre"), name);
            file.commit();
        }
        const SettingsFile file(m_ini);
        QCOMPARE(file.sections(), QStringList({QStringLiteral("Vistaplan"), presetSection}));
        QCOMPARE(file.readText(u"Vistaplan"_s, u"Telescope"_s, u"?"_s), name);
        QCOMPARE(file.readText(presetSection, u"Diametre"_s, u"?"_s), name);
    }

    // A line break would end the line; a null character would make the file no text.
    void textThatNoLineCanHoldRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("why");
        QTest::newRow("newline in name") << "Lune\nRousse"
                                         << "1" << u"saut de ligne"_s;
        QTest::newRow("carriage return in value") << "Lune"
                                                  << "18\r00" << u"saut de ligne"_s;
        QTest::newRow("null character in value")
            << "Lune" << QString(QChar(u'\0')) + u"18"_s << u"caractère nul"_s;
    }
    void textThatNoLineCanHoldRefused() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, why);
        writeBytes(m_ini, "[O_Mars]\nObjet=6779\n");
        SettingsFile file(m_ini);
        try {
            file.writeText(QStringLiteral("O_") + name, QStringLiteral("Objet"), value);
            QFAIL("the text was accepted");
        } catch (const SettingsError &error) {
            QVERIFY(error.message().startsWith(QStringLiteral("Ne peut écrire dans ") +
                                               QDir::toNativeSeparators(m_ini)));
            QVERIFY2(error.message().contains(why), qPrintable(error.message()));
        }
        file.commit();
        QCOMPARE(readBytes(m_ini), QByteArray("[O_Mars]\nObjet=6779\n"));
    }

    // What the program does not own survives every rewrite in place and in order.
    void foreignContentKept() {
        const QByteArray original = "; notes de l'observatoire\n"
                                    "global=1\n"
                                    "\n"
                                    "[Vistaplan]\n"
                                    "Telescope=Ancien\n"
                                    "Couleur = bleu\n"
                                    "\n"
                                    "[Autre]\n"
                                    "; à garder\n"
                                    "Cle=Valeur\n"
                                    "\n"
                                    "[T_Newton 125]\n"
                                    "Diametre=125\n"
                                    "AjoutManuel=1\n"
                                    "; fin du télescope\n"
                                    "\n"
                                    "[Fin]\n"
                                    "X=Y\n";
        writeBytes(m_ini, original);
        SettingsFile file(m_ini);
        file.writeText(u"Vistaplan"_s, u"Telescope"_s, u"Newton 125"_s);
        file.writeText(u"Vistaplan"_s, u"Capteur"_s, u"Webcam"_s);
        file.eraseSection(u"T_Newton 125"_s);
        file.writeText(u"T_Newton 125"_s, u"Diametre"_s, u"130"_s);
        file.commit();
        QCOMPARE(readBytes(m_ini), QByteArray("; notes de l'observatoire\n"
                                              "global=1\n"
                                              "\n"
                                              "[Vistaplan]\n"
                                              "Telescope=Newton 125\n"
                                              "Couleur = bleu\n"
                                              "Capteur=Webcam\n"
                                              "\n"
                                              "[Autre]\n"
                                              "; à garder\n"
                                              "Cle=Valeur\n"
                                              "\n"
                                              "; fin du télescope\n"
                                              "\n"
                                              "[Fin]\n"
                                              "X=Y\n"
                                              "[T_Newton 125]\n"
                                              "Diametre=130\n"));
    }

    void windowsFileLoadsAndKeepsItsForm() {
        const QByteArray original = "[O_" + luneCp1252 +
                                    "]\r\nObjet=3476\r\n[C_Webcam]\r\n"
                                    "CCDLenghtH=5,6 " +
                                    microCp1252 +
                                    "m\r\n[Vistaplan]\r\n"
                                    "Objet=" +
                                    luneCp1252;
        writeBytes(m_ini, original);
        SettingsFile file(m_ini);
        QCOMPARE(file.sections(),
                 QStringList({u"O_Lune étoilée"_s, u"C_Webcam"_s, u"Vistaplan"_s}));
        QCOMPARE(file.readText(u"C_Webcam"_s, u"CCDLenghtH"_s, {}), u"5,6 µm"_s);
        QCOMPARE(file.readText(u"Vistaplan"_s, u"Objet"_s, {}), u"Lune étoilée"_s);
        file.writeText(u"Vistaplan"_s, u"Capteur"_s, u"Caméra µ"_s);
        file.writeText(u"T_Été"_s, u"Diametre"_s, u"200"_s);
        file.commit();
        QCOMPARE(readBytes(m_ini), original.left(original.size() - luneCp1252.size() - 6) +
                                       "Objet=" + luneCp1252 +
                                       "\r\nCapteur=Cam\xE9ra \xB5\r\n"
                                       "[T_\xC9t\xE9]\r\nDiametre=200");
    }

    void unencodableTextRefused() {
        const QByteArray original = "[Vistaplan]\r\nObjet=" + luneCp1252 + "\r\n";
        writeBytes(m_ini, original);
        SettingsFile file(m_ini);
        try {
            file.writeText(u"O_Ω Centauri"_s, u"Objet"_s, u"1"_s);
            QFAIL("a character outside Windows-1252 was accepted");
        } catch (const SettingsError &error) {
            QVERIFY(error.message().contains(QStringLiteral("« Ω »")));
            QVERIFY(error.message().contains(QStringLiteral("Windows-1252")));
        }
        file.writeText(u"Vistaplan"_s, u"Telescope"_s,
                       u"€ 1"_s); // the euro sign is in the code page
        file.commit();
        QCOMPARE(readBytes(m_ini), original + "Telescope=\x80 1\r\n");
    }

    void encodingChosen_data() {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("no file: UTF-8, LF") << QByteArray() << QByteArray("[S]\nK=é\n");
        QTest::newRow("ASCII with CRLF: Windows-1252")
            << QByteArray("[A]\r\nB=1\r\n") << QByteArray("[A]\r\nB=1\r\n[S]\r\nK=\xE9\r\n");
        QTest::newRow("ASCII with LF: UTF-8")
            << QByteArray("[A]\nB=1\n") << QByteArray("[A]\nB=1\n[S]\nK=é\n");
        QTest::newRow("UTF-8 with CRLF stays both")
            << QByteArray("[A]\r\nB=ü\r\n") << QByteArray("[A]\r\nB=ü\r\n[S]\r\nK=é\r\n");
        QTest::newRow("UTF-8 with BOM keeps it")
            << QByteArray("\xEF\xBB\xBF[A]\n") << QByteArray("\xEF\xBB\xBF[A]\n[S]\nK=é\n");
        QTest::newRow("no line end, ASCII: UTF-8")
            << QByteArray("[A]") << QByteArray("[A]\n[S]\nK=é");
        QTest::newRow("a UTF-8 sequence cut off at the end: Windows-1252")
            << QByteArray("[A]\nB=\xC3") << QByteArray("[A]\nB=\xC3\n[S]\nK=\xE9");
    }
    void encodingChosen() {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, expected);
        if (!original.isNull())
            writeBytes(m_ini, original);
        SettingsFile file(m_ini);
        file.writeText(section, key, QStringLiteral("é"));
        file.commit();
        QCOMPARE(readBytes(m_ini), expected);
        QCOMPARE(SettingsFile(m_ini).readText(section, key, {}), QStringLiteral("é"));
    }

    void everySectionListedWhole() {
        QByteArray text;
        QStringList expected;
        for (int i = 0; i < 600; ++i) {
            const QString name =
                QStringLiteral("T_Télescope numéro %1 avec un nom assez long").arg(i);
            text += "[" + name.toUtf8() + "]\nDiametre=1\n";
            expected << name;
        }
        writeBytes(m_ini, text);
        QCOMPARE(SettingsFile(m_ini).sections(), expected);
    }

    // A kind's names are listed as they are written, each once, without the kind's
    // prefix; they read, and are found, as texts, whatever the file's encoding.
    void namesListedUnderTheirPrefixes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("UTF-8") << QByteArray("[T_\xC3\x89t\xC3\xA9]\n[C_x]\n[T_\xC3\xA9t\xC3\xA9]\n"
                                             "[T_\xC3\x89t\xC3\xA9]\n[T_Zoo \xE2\x82\xAC]\n");
        QTest::newRow("Windows-1252") << QByteArray("[T_\xC9t\xE9]\r\n[C_x]\r\n[T_\xE9t\xE9]\r\n"
                                                    "[T_\xC9t\xE9]\r\n[T_Zoo \x80]\r\n");
    }
    void namesListedUnderTheirPrefixes() {
        QFETCH(QByteArray, text);
        const QString accented = u"Zoo €"_s;
        writeBytes(m_ini, text);
        const std::vector<presets::NameList> names =
            SettingsFile(m_ini).sectionsUnder({u"T_"_s, u"O_"_s, u"C_"_s});
        QCOMPARE(names.size(), std::size_t(3));
        const presets::NameList &telescopes = names[0];
        QCOMPARE(telescopes.toStringList(), (QStringList{u"Été"_s, u"été"_s, accented}));
        QCOMPARE(telescopes.at(2), accented);
        QVERIFY(telescopes.contains(u"été"_s));
        QVERIFY(telescopes.contains(accented));
        QVERIFY(!telescopes.contains(u"ete"_s));
        QVERIFY(!telescopes.contains(u"T_été"_s));
        QVERIFY(!telescopes.contains(u"Zoo ✓"_s)); // no such character in Windows-1252 either
        QVERIFY(names[1].isEmpty());
        QCOMPARE(names[2].toStringList(), QStringList{u"x"_s});
    }

    void protectedTest() {
        writeBytes(m_ini, "[S]\n");
        QFile::setPermissions(m_ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QVERIFY(presets::isProtected(m_ini));
        QFile::setPermissions(m_ini, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!presets::isProtected(m_ini));
        QVERIFY(!presets::isProtected(m_dir.filePath(u"absent.ini"_s)));
        QVERIFY(QDir(m_dir.path()).mkdir(u"dossier.ini"_s));
        QFile::setPermissions(m_dir.filePath(u"dossier.ini"_s), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!presets::isProtected(m_dir.filePath(u"dossier.ini"_s)));
    }

    void writeFailure_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("folder is a regular file") << "plainfile/Vistaplan.ini";
        QTest::newRow("settings path is a folder") << "folder.ini";
    }
    void writeFailure() {
        writeBytes(m_dir.filePath(u"plainfile"_s), "x");
        QVERIFY(QDir(m_dir.path()).mkpath(u"folder.ini"_s));
        QFETCH(QString, path);
        path = m_dir.filePath(path);
        SettingsFile file(path);
        file.writeText(u"Vistaplan"_s, u"Telescope"_s, u"Newton"_s);
        try {
            file.commit();
            QFAIL("the write was reported as done");
        } catch (const SettingsError &error) {
            QCOMPARE(error.message(),
                     QStringLiteral("Ne peut écrire dans ") + QDir::toNativeSeparators(path));
            QCOMPARE(QString::fromStdString(error.what()), error.message());
        }
        QCOMPARE(readBytes(m_dir.filePath(u"plainfile"_s)), QByteArray("x"));
    }

    void failedWriteLeavesOldFile() {
        SKIP_WITHOUT_FILE_SIZE_LIMIT();
        const QByteArray original = "[T_Newton]\nDiametre=125\n[Vistaplan]\nTelescope=Newton\n";
        writeBytes(m_ini, original);
        SettingsFile file(m_ini);
        file.eraseSection(u"T_Newton"_s);
        file.writeText(u"T_Newton"_s, u"Diametre"_s, QString(200, u'9'));
        {
            const FileSizeLimit limit(original.size());
            QVERIFY_THROWS_EXCEPTION(SettingsError, file.commit());
        }
        QCOMPARE(readBytes(m_ini), original);
        // and no temporary left beside it
        QCOMPARE(QDir(m_dir.path()).entryList({u"Vistaplan*"_s}, QDir::Files),
                 settingsFileAndLock(u"Vistaplan.ini"_s));
    }

    void rewriteKeepsPermissions() {
#ifdef Q_OS_WIN
        QSKIP("Windows files have access lists, which a file made in the folder inherits");
#endif
        writeBytes(m_ini, "[S]\n");
        const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QFile::setPermissions(m_ini, mode);
        SettingsFile file(m_ini);
        file.writeText(section, key, u"1"_s);
        file.commit();
        QCOMPARE(QFile::permissions(m_ini) & ~(QFile::ReadUser | QFile::WriteUser), mode);
    }

    // Each of two users of the file keeps what the other wrote in between.
    void twoWritersLoseNothing() {
        SettingsFile first(m_ini);
        SettingsFile second(m_ini);
        first.writeText(u"T_Newton"_s, u"Diametre"_s, u"125"_s);
        first.commit();
        second.writeText(u"Vistaplan"_s, u"Telescope"_s, u"Newton"_s);
        second.commit();
        SettingsFile third(m_ini);
        third.eraseSection(u"T_Newton"_s);
        third.commit();
        first.writeText(u"C_Webcam"_s, u"FormatH"_s, u"640"_s);
        first.commit();
        QCOMPARE(readBytes(m_ini),
                 QByteArray("[Vistaplan]\nTelescope=Newton\n[C_Webcam]\nFormatH=640\n"));
    }

    // A file that became something else than text since the start is not written
    // to: 8-bit lines added to it would leave a file of two encodings.
    void fileThatIsNotTextIsNotWritten_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE[\0T\0_\0A\0]\0\n\0", 14);
        QTest::newRow("binary") << QByteArray("\x7F"
                                              "ELF\0\0\0\x01",
                                              8);
    }
    void fileThatIsNotTextIsNotWritten() {
        QFETCH(QByteArray, bytes);
        SettingsFile file(m_ini);
        file.writeText(u"Vistaplan"_s, u"Telescope"_s, u"Newton"_s);
        writeBytes(m_ini, bytes);
        try {
            file.commit();
            QFAIL("the file was written");
        } catch (const SettingsError &error) {
            QVERIFY2(error.message().startsWith(u"Ne peut écrire dans "_s +
                                                QDir::toNativeSeparators(m_ini)),
                     qPrintable(error.message()));
        }
        QCOMPARE(readBytes(m_ini), bytes);
    }

    void nothingChangedWritesNothing() {
        SettingsFile file(m_ini);
        file.eraseSection(u"T_Absent"_s);
        file.commit();
        QVERIFY(!QFile::exists(m_ini));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)

#include "tst_settingsfile.moc"
