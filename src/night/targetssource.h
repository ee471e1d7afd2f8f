// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/framing/framinggeometry.h"
#include "sky/nightevents.h"

#include <QObject>

#include <optional>

// What tonight's targets are chosen for: the night that the page Nuit's site and date
// give, and the frame that the page Cadrage computes. The page Nuit keeps it current;
// the targets window reads it and follows its changes.
class TargetsSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Empty while a site field does not read.
    const std::optional<sky::NightRequest> &night() const { return m_night; }
    const calc::framing::FramingSizes &frame() const { return m_frame; }

    // Each announces changed() when it brings something new to the selection.
    void setNight(const std::optional<sky::NightRequest> &night, const QString &key);
    void setFrame(const calc::framing::FramingSizes &frame);

Q_SIGNALS:
    void changed();

private:
    std::optional<sky::NightRequest> m_night;
    QString m_nightKey; // what m_night was read from
    calc::framing::FramingSizes m_frame;
};
