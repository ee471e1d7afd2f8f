// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's regional settings followed while the program runs: on Windows, the
// separators and the date format changed in the user's settings reach Qt's system
// locale, and every window hears of them when the system announces the change.
#include "regionalsettings/regionalsettings.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// A window that counts the changes of locale it hears of.
class Listener : public QWidget {
public:
    int changes = 0;

protected:
    void changeEvent(QEvent *event) override {
        if (event->type() == QEvent::LocaleChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

#ifdef Q_OS_WIN
// The user's own settings, as the control panel reads and changes them.
QString userValue(LCTYPE item) {
    wchar_t value[80] = {};
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, item, value, 80) > 0 ? QString::fromWCharArray(value)
                                                                    : QString();
}

bool setUserValue(LCTYPE item, const QString &value) {
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, item, value.toStdWString().c_str());
}

// What the system sends every top-level window after a change of the settings.
bool announce(regional::SettingsFollower &follower, const wchar_t *area) {
    MSG message{};
    message.message = WM_SETTINGCHANGE;
    message.lParam = reinterpret_cast<LPARAM>(area);
    qintptr result = 0;
    return follower.nativeEventFilter("windows_generic_MSG", &message, &result);
}
#endif

} // namespace

class TestRegionalSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void changeIsTakenUp_data() {
        QTest::addColumn<QString>("area"); // what the announcement names
        QTest::addColumn<bool>("followed");
        QTest::newRow("the regional settings") << u"intl"_s << true;
        QTest::newRow("another setting") << u"Environment"_s << false;
    }
    void changeIsTakenUp() {
#ifndef Q_OS_WIN
        QSKIP("only Windows announces a change of the regional settings to a running program");
#else
        QFETCH(QString, area);
        QFETCH(bool, followed);
        const QString decimal = userValue(LOCALE_SDECIMAL), thousands = userValue(LOCALE_STHOUSAND),
                      shortDate = userValue(LOCALE_SSHORTDATE);
        const QString decimalBefore = QLocale::system().decimalPoint();
        const QString newDecimal = decimalBefore == u","_s ? u"."_s : u","_s;
        const QString newThousands = newDecimal == u","_s ? u"."_s : u","_s;
        QVERIFY(setUserValue(LOCALE_SDECIMAL, newDecimal));
        QVERIFY(setUserValue(LOCALE_STHOUSAND, newThousands));
        QVERIFY(setUserValue(LOCALE_SSHORTDATE, u"yyyy-MM-dd"_s));

        Listener window;
        window.show();
        regional::SettingsFollower follower;
        const std::wstring name = area.toStdWString();
        // The message goes on to every window whatever the follower did.
        QVERIFY(!announce(follower, name.c_str()));
        const QString decimalAfter = QLocale::system().decimalPoint();
        const QString groupAfter = QLocale::system().groupSeparator();
        const QString dateAfter = QLocale::system().dateFormat(QLocale::ShortFormat);
        const int changes = window.changes;

        setUserValue(LOCALE_SDECIMAL, decimal);
        setUserValue(LOCALE_STHOUSAND, thousands);
        setUserValue(LOCALE_SSHORTDATE, shortDate);
        regional::takeUpRegionalSettings();

        // Qt asks the system each time; what the announcement brings is that every
        // window hears of the change, and reads the texts it shows afresh.
        QCOMPARE(decimalAfter, newDecimal);
        QCOMPARE(groupAfter, newThousands);
        QCOMPARE(dateAfter, u"yyyy-MM-dd"_s);
        QCOMPARE(changes, followed ? 1 : 0);
        QCOMPARE(QLocale::system().decimalPoint(), decimalBefore);
#endif
    }
};

QTEST_MAIN(TestRegionalSettings)
#include "tst_regionalsettings.moc"
