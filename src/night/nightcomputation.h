// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "night/altitudechart.h"
#include "night/nightfigures.h"
#include "night/nightinputs.h"

#include <QCoreApplication>

namespace night {

// The night as the page shows it: the figures in words and the chart's curves.
struct NightShown {
    FigureTexts texts;
    AltitudeChartData chart;
    // The instant the night centres on (the middle of its darkness), where the bodies
    // chosen for it are placed; empty while the inputs wait.
    std::optional<double> middle;
};

// The most objects of a list drawn on one chart: beyond them the curves would not be
// told apart.
inline constexpr int mostCharted = 8;

class NightComputation {
    Q_DECLARE_TR_FUNCTIONS(NightPage)

public:
    // From the inputs as they read (or the word that they wait for the marked fields).
    static NightShown compute(const Inputs &in, QChar decimal);

private:
    // The list's other objects on the chart, and every object's highest point in words.
    static void addListed(const Inputs &in, double begin, double end, QChar decimal,
                          NightShown &shown);
};

} // namespace night
