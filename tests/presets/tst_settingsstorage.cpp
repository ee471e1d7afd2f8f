// The settings file on disk: line ends as other systems write them, files that
// cannot be read, and rewrites that keep the file's owner, group and mode, in a
// writable folder (a new file renamed over the old one) and in a folder that only
// lets the file itself be written (a rewrite in place).
#include "ordinaryuser.h"
#include "settingsfile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using presets::SettingsError;
using presets::SettingsFile;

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
    QStringList folderEntries() const {
        return QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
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
        QCOMPARE(file.sections(), QStringList({"vistaplan", "T_Newton"}));
        QCOMPARE(file.readText("vistaplan", "Telescope", {}), QStringLiteral("Newton"));
        QCOMPARE(file.readText("T_Newton", "Diametre", {}), QStringLiteral("200"));
        // Storing what was read back is no line break either, and lines not written
        // keep their bytes, line ends included.
        SettingsFile again(m_ini);
        again.writeText("vistaplan", "Telescope", file.readText("vistaplan", "Telescope", {}));
        again.writeText("vistaplan", "Objet", "Lune");
        again.commit();
        QCOMPARE(readBytes(m_ini), rewritten);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStorage)
#include "tst_settingsstorage.moc"
