// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/targetssource.h"

void TargetsSource::setNight(const std::optional<sky::NightRequest> &night, const QString &key) {
    if (key == m_nightKey)
        return;
    m_nightKey = key;
    m_night = night;
    Q_EMIT changed();
}

// Only the frame's size, turn and overlap choose targets: the object framed does not.
void TargetsSource::setFrame(const calc::framing::FramingSizes &frame) {
    const auto same = [](const std::optional<qreal> &a, const std::optional<qreal> &b) {
        return a.has_value() == b.has_value() && (!a || *a == *b);
    };
    if (same(frame.frameWidth, m_frame.frameWidth) &&
        same(frame.frameHeight, m_frame.frameHeight) &&
        same(frame.cameraAngle, m_frame.cameraAngle) &&
        frame.overlapPercent == m_frame.overlapPercent)
        return;
    m_frame = frame;
    Q_EMIT changed();
}
