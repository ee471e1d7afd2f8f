// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Several running copies of the program share one settings file: each save reads,
// changes and rewrites it under a lock, so that none wipes out what another saved.
#include "presets/ini/settingsfile.h"
#include "testfiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using presets::SettingsFile;

class TestSettingsLocking : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_ini;

    std::unique_ptr<QProcess> startWriter(const QStringList &arguments) {
        auto writer = std::make_unique<QProcess>();
        writer->setProgram(QStringLiteral(SETTINGS_WRITER));
        writer->setArguments(arguments);
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start();
        return writer;
    }

private Q_SLOTS:
    void init() {
        QVERIFY(m_dir.isValid());
        m_ini = m_dir.filePath(QStringLiteral("vistaplan.ini"));
        QFile::remove(m_ini);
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
        QCOMPARE(holder->readAll(), QByteArray("locked\n"));
        QVERIFY(QFile::exists(m_ini + QStringLiteral(".lock")));
        holder->kill();
        QVERIFY(holder->waitForFinished());
        QVERIFY(QFile::exists(m_ini + QStringLiteral(".lock")));

        SettingsFile file(m_ini);
        file.writeText(u"vistaplan"_s, u"Objet"_s, u"Lune"_s);
        file.commit();
        QCOMPARE(readBytes(m_ini), QByteArray("[vistaplan]\nObjet=Lune\n"));
        QVERIFY(!QFile::exists(m_ini + QStringLiteral(".lock")));
    }
};

QTEST_GUILESS_MAIN(TestSettingsLocking)
#include "tst_settingslocking.moc"
