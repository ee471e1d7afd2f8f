// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/nightwindow.h"

#include "night/altitudechart.h"
#include "night/yearstripview.h"

#include <QLabel>
#include <QVBoxLayout>

NightWindow::NightWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_chart(new AltitudeChart(this))
    , m_strip(new YearStripView(this))
    , m_figures(new QLabel(this)) {
    setWindowTitle(tr("Nuit"));
    m_figures->setWordWrap(true);
    m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_strip->setMinimumHeight(40);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_strip);
    layout->addWidget(m_figures);
    resize(760, 520);
}
