// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>

// The user's regional settings (decimal and thousands separators, short date and long
// time formats) while the program runs. Qt reads them once; on Windows the user may
// change them in the control panel at any time, and the system announces it to every
// window (WM_SETTINGCHANGE, "intl"). Then every window hears of the change
// (QEvent::LocaleChange), as a change of locale reaches it on any system, and reads
// the separators and formats afresh. On Linux the locale comes from the environment, which
// does not change under a running program: nothing is announced there.
namespace regional {

class SettingsFollower : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
};

// Installs a follower on the application for as long as it runs.
void followRegionalSettings();

// Takes up the settings as they are now: QEvent::LocaleChange to every window.
void takeUpRegionalSettings();

} // namespace regional
