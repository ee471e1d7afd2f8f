// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "regionalsettings/regionalsettings.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace regional {

bool SettingsFollower::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
#ifdef Q_OS_WIN
    if (eventType != "windows_generic_MSG")
        return false;
    const MSG *msg = static_cast<const MSG *>(message);
    if (msg->message == WM_SETTINGCHANGE && msg->lParam &&
        QStringView(reinterpret_cast<const char16_t *>(msg->lParam)) == u"intl")
        takeUpRegionalSettings();
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false; // every window still sees the message
}

void followRegionalSettings() {
#ifdef Q_OS_WIN
    static SettingsFollower follower;
    QCoreApplication::instance()->installNativeEventFilter(&follower);
#endif
}

void takeUpRegionalSettings() {
    // Qt asks the system for the separators and formats of its system locale each time
    // (the default locale, unless a test set another): only the windows need telling.
    // On Windows Qt 6 leaves that to its platform plugin, which no longer does it, so
    // every widget is told here, as Qt tells them elsewhere.
    QEvent change(QEvent::LocaleChange);
#ifdef Q_OS_WIN
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        QCoreApplication::sendEvent(widget, &change);
#else
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
#endif
}

} // namespace regional
