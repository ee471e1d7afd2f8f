// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface language: the choice from the user's list of languages, and the real
// start-up in a separate process under the environment variables users set.
#include "window/language.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using namespace Qt::StringLiterals;
using language::Language;

Q_DECLARE_METATYPE(language::Language)

class LanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choose_data();
    void choose();
    void startUpFollowsTheEnvironment_data();
    void startUpFollowsTheEnvironment();
};

void LanguageTest::choose_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("language");
    QTest::newRow("nothing set") << QStringList() << Language::French;
    QTest::newRow("the C locale") << QStringList{u"C"_s} << Language::French;
    QTest::newRow("French") << QStringList{u"fr-FR"_s, u"fr-Latn-FR"_s, u"fr"_s}
                            << Language::French;
    QTest::newRow("Canadian French") << QStringList{u"fr-CA"_s} << Language::French;
    QTest::newRow("American English")
        << QStringList{u"en-US"_s, u"en-Latn-US"_s, u"en"_s} << Language::English;
    QTest::newRow("British English") << QStringList{u"en-GB"_s} << Language::English;
    QTest::newRow("English, underscore form") << QStringList{u"en_AU"_s} << Language::English;
    QTest::newRow("upper case") << QStringList{u"EN"_s} << Language::English;
    QTest::newRow("German alone") << QStringList{u"de-DE"_s, u"de"_s} << Language::French;
    QTest::newRow("German, then English")
        << QStringList{u"de"_s, u"de-DE"_s, u"en"_s} << Language::English;
    QTest::newRow("English before French") << QStringList{u"en-GB"_s, u"fr"_s} << Language::English;
    QTest::newRow("French before English") << QStringList{u"fr"_s, u"en-US"_s} << Language::French;
    QTest::newRow("Spanish, then French, then English")
        << QStringList{u"es"_s, u"fr"_s, u"en"_s} << Language::French;
    QTest::newRow("a language named like English") << QStringList{u"enm"_s} << Language::French;
}

void LanguageTest::choose() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, language);
    QCOMPARE(language::choose(uiLanguages), language);
}

// Qt reads LANGUAGE, then LC_ALL, LC_MESSAGES and LANG for the interface; the number
// separators follow LC_ALL, LC_NUMERIC and LANG, whatever the interface language.
void LanguageTest::startUpFollowsTheEnvironment_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("telescopePage");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("cellWidthMark");
    const QString englishMark =
        u"\u201C5,6\u201D does not read as a number: the decimal separator is \u201C.\u201D."_s;
    const QString frenchMark =
        u"« 5,6 » ne se lit pas comme un nombre : le séparateur décimal est « . »."_s;
    QTest::newRow("no language variable")
        << QStringList() << u"fr"_s << u"Téléscope"_s << u"."_s << frenchMark;
    QTest::newRow("French locale")
        << QStringList{u"LANG=fr_FR.UTF-8"_s} << u"fr"_s << u"Téléscope"_s << u","_s << QString();
    QTest::newRow("LANGUAGE=en") << QStringList{u"LANGUAGE=en"_s} << u"en"_s << u"Telescope"_s
                                 << u"."_s << englishMark;
    QTest::newRow("LANG=en_US.UTF-8")
        << QStringList{u"LANG=en_US.UTF-8"_s} << u"en"_s << u"Telescope"_s << u"."_s << englishMark;
    QTest::newRow("LANGUAGE=fr under LC_ALL English")
        << QStringList{u"LANGUAGE=fr"_s, u"LC_ALL=en_US.UTF-8"_s} << u"fr"_s << u"Téléscope"_s
        << u"."_s << frenchMark;
    QTest::newRow("LANGUAGE=fr under LANG English")
        << QStringList{u"LANGUAGE=fr"_s, u"LANG=en_US.UTF-8"_s} << u"fr"_s << u"Téléscope"_s
        << u"."_s << frenchMark;
    QTest::newRow("English messages, French numbers")
        << QStringList{u"LC_MESSAGES=en_GB.UTF-8"_s, u"LANG=fr_FR.UTF-8"_s} << u"en"_s
        << u"Telescope"_s << u","_s << QString();
    QTest::newRow("German, then English") << QStringList{u"LANGUAGE=de:en"_s, u"LANG=de_DE.UTF-8"_s}
                                          << u"en"_s << u"Telescope"_s << u","_s << QString();
    QTest::newRow("German alone") << QStringList{u"LANG=de_DE.UTF-8"_s} << u"fr"_s << u"Téléscope"_s
                                  << u","_s << QString();
}

void LanguageTest::startUpFollowsTheEnvironment() {
#ifdef Q_OS_WIN
    QSKIP("Windows takes the interface language and the separators from the user's regional "
          "settings, not from these variables (tst_regionalsettings)");
#endif
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, telescopePage);
    QFETCH(QString, decimal);
    QFETCH(QString, cellWidthMark);

    QProcessEnvironment env;
    const QProcessEnvironment ours = QProcessEnvironment::systemEnvironment();
    for (const char *kept : {"PATH", "HOME", "TMPDIR", "ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QString name = QString::fromLatin1(kept);
        if (ours.contains(name))
            env.insert(name, ours.value(name));
    }
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));

    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(VISTAPLAN_LANGUAGE_PROBE), {});
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    QStringList expected{u"language="_s + language, u"telescopePage="_s + telescopePage,
                         u"decimal="_s + decimal, u"cellWidthMark="_s + cellWidthMark};
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
             expected);
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
