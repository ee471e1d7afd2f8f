// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/planning/framing.h"
#include "calculations/separators.h"

#include <QSize>
#include <QWidget>

class FramingView;
class QLabel;

// The framing picture large, in a window of its own that the user may resize, for a
// closer look; its owner keeps it following the fields while it is open.
class FramingWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own that lives as long as parent.
    explicit FramingWindow(QWidget *parent);

    // Large enough for the picture's legend and two lines of its description.
    static constexpr QSize minimumWindowSize{320, 240};

    FramingView *view() const { return m_view; }
    // The picture, and below it the same in words.
    void setPicture(const calc::planning::FramingSizes &sizes, const QString &description,
                    const calc::Separators &separators);

    // The description as shown: no line break inside an angle ("1° 2,4′").
    static QString withoutBreaksInFigures(const QString &text);

private:
    FramingView *m_view;
    QLabel *m_description;
};
