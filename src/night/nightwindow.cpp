// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/nightwindow.h"

#include "night/altitudechart.h"
#include "night/yearstripview.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

NightWindow::NightWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_chart(new AltitudeChart(this))
    , m_strip(new YearStripView(this))
    , m_moonDown(new QCheckBox(tr("Nuits sans Lune"), this))
    , m_bestNights(new QLabel(this))
    , m_figures(new QLabel(this)) {
    setWindowTitle(tr("Nuit"));
    m_figures->setWordWrap(true);
    m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_bestNights->setWordWrap(true);
    m_moonDown->setToolTip(tr("Compter dans l'année les heures de nuit noire où la Lune est "
                              "aussi couchée"));
    m_strip->setMinimumHeight(48);
    auto *stripRow = new QHBoxLayout;
    stripRow->addWidget(m_strip, 1);
    stripRow->addWidget(m_moonDown);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addLayout(stripRow);
    layout->addWidget(m_bestNights);
    layout->addWidget(m_figures);
    resize(760, 560);
}
