// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framing/framingwindow.h"

#include "framing/framingview.h"
#include "sky/coordinatetext.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

FramingWindow::FramingWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(new FramingView(this))
    , m_description(new QLabel(this))
    , m_side(new QVBoxLayout)
    , m_panels(new QTableWidget(0, 4, this))
    , m_copy(new QPushButton(tr("&Copier les panneaux"), this))
    , m_export(new QPushButton(tr("E&xporter en CSV…"), this))
    , m_frameCentre(new QLabel(this))
    , m_recentre(new QPushButton(tr("&Recentrer"), this)) {
    setObjectName(QStringLiteral("FramingWindow"));
    // A window takes the application's font, not its parent's: this one is a view of
    // the main window and speaks in its font.
    setAttribute(Qt::WA_WindowPropagation);
    setWindowTitle(tr("Cadrage"));
    m_view->setObjectName(QStringLiteral("FramingView"));
    m_view->setAccessibleName(tr("Image du cadrage"));
    m_view->setLegendShown(true);
    m_view->setNavigable(true);
    m_view->setToolTip(tr("Molette ou + et − : zoom ; glisser ou flèches : déplacer le ciel ; "
                          "glisser le cadre ou Maj+flèches : déplacer le cadre ; glisser sa "
                          "poignée : le tourner"));
    m_description->setObjectName(QStringLiteral("FramingDescription"));
    m_description->setWordWrap(true);
    m_description->setContentsMargins(6, 0, 6, 0);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_panels->setObjectName(QStringLiteral("MosaicPanels"));
    m_panels->setAccessibleName(tr("Panneaux de la mosaïque"));
    m_panels->setHorizontalHeaderLabels(
        {tr("Panneau"), tr("Ascension droite"), tr("Déclinaison"), tr("Rotation")});
    m_panels->verticalHeader()->hide();
    m_panels->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_copy->setObjectName(QStringLiteral("CopyPanels"));
    m_export->setObjectName(QStringLiteral("ExportPanels"));
    m_frameCentre->setObjectName(QStringLiteral("FrameCentre"));
    m_frameCentre->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_recentre->setObjectName(QStringLiteral("Recentre"));
    m_recentre->setToolTip(tr("Ramener le cadre sur l'objet"));
    auto *centre = new QHBoxLayout;
    centre->addWidget(m_frameCentre, 1);
    centre->addWidget(m_recentre);
    m_side->addLayout(centre);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_copy);
    buttons->addWidget(m_export);
    m_side->addWidget(m_panels, 1);
    m_side->addLayout(buttons);

    auto *top = new QHBoxLayout;
    top->addWidget(m_view, 3);
    top->addLayout(m_side, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(4);
    layout->addLayout(top, 1);
    layout->addWidget(m_description);
    setMinimumSize(minimumWindowSize);
    resize(860, 520);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(m_copy, &QPushButton::clicked, this, &FramingWindow::copyPanels);
    connect(m_export, &QPushButton::clicked, this, &FramingWindow::exportPanelsAs);
    connect(m_recentre, &QPushButton::clicked, this, &FramingWindow::recentred);
    setMosaic({}, QString(), 0);
    setFrameCentre(std::nullopt, false);
}

void FramingWindow::setPicture(const calc::framing::FramingSizes &sizes, const QString &description,
                               const calc::Separators &separators) {
    m_view->setPicture(sizes, description, separators);
    m_descriptionText = description;
    updateDescription();
}

void FramingWindow::setSkyInputs(QWidget *inputs) {
    inputs->setParent(this);
    m_side->insertWidget(0, inputs);
    inputs->show();
}

void FramingWindow::setMosaic(const sky::Mosaic &mosaic, const QString &objectName,
                              double rotation) {
    QList<PanelRow> rows;
    if (mosaic.panels.size() > 1) {
        const QString name = objectName.isEmpty() ? tr("Panneau") : objectName;
        int number = 1;
        for (const sky::MosaicPanel &panel : mosaic.panels)
            rows.append({QStringLiteral("%1 - %2").arg(name).arg(number++), panel.centre.ra,
                         panel.centre.dec, rotation});
    }
    if (rows != m_rows || m_panels->rowCount() != rows.size()) {
        m_rows = rows;
        fillPanelTable();
    }
    m_copy->setEnabled(!m_rows.isEmpty());
    m_export->setEnabled(!m_rows.isEmpty());
    m_panels->setToolTip(m_rows.isEmpty() ? tr("L'objet tient dans un champ : pas de mosaïque")
                                          : QString());
}

// Filled whole, then measured once: a table that sizes its columns to their contents
// would measure every row again for each cell set.
void FramingWindow::fillPanelTable() {
    m_panels->setUpdatesEnabled(false);
    m_panels->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_panels->setRowCount(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        const PanelRow &panel = m_rows[row];
        const QString texts[] = {panel.name, sky::rightAscensionText(panel.ra),
                                 sky::declinationText(panel.dec),
                                 QLocale().toString(panel.rotation, 'f', 1) + QChar(0xB0)};
        for (int column = 0; column < 4; ++column)
            m_panels->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    m_panels->resizeColumnsToContents();
    m_panels->setUpdatesEnabled(true);
}

void FramingWindow::setSkyProblem(const QString &problem) {
    m_skyProblem = problem;
    updateDescription();
}

void FramingWindow::setFrameCentre(const std::optional<sky::SkyPosition> &centre, bool moved) {
    m_frameCentre->setText(
        centre ? tr("Centre du cadre : %1 %2")
                     .arg(sky::rightAscensionText(centre->ra), sky::declinationText(centre->dec))
               : QString());
    m_recentre->setEnabled(moved);
}

// An angle written "1° 2,4′" is one figure: the line may break around it, not inside.
QString FramingWindow::withoutBreaksInFigures(const QString &text) {
    QString kept = text;
    for (qsizetype i = 1; i + 1 < kept.size(); ++i) {
        if (kept[i] == u' ' && kept[i - 1] == QChar(0x00B0) && kept[i + 1].isDigit())
            kept[i] = QChar(0x00A0);
    }
    return kept;
}

void FramingWindow::updateDescription() {
    const QString description = withoutBreaksInFigures(m_descriptionText);
    m_description->setText(m_skyProblem.isEmpty()
                               ? description
                               : description + u'\n' +
                                     tr("Ciel indisponible : %1").arg(m_skyProblem));
}

// Decimal hours and degrees with a point, as capture software reads them.
QString FramingWindow::panelsCsv() const {
    QString csv = QStringLiteral("name,ra_hours,dec_degrees,rotation_degrees\n");
    for (const PanelRow &panel : m_rows) {
        QString name = panel.name;
        name.replace(u'"', QStringLiteral("\"\""));
        csv += QStringLiteral("\"%1\",%2,%3,%4\n")
                   .arg(name)
                   .arg(panel.ra / 15, 0, 'f', 6)
                   .arg(panel.dec, 0, 'f', 5)
                   .arg(panel.rotation, 0, 'f', 2);
    }
    return csv;
}

void FramingWindow::copyPanels() const {
    QApplication::clipboard()->setText(panelsCsv());
}

bool FramingWindow::exportPanels(const QString &path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray csv = panelsCsv().toUtf8();
    if (file.write(csv) != csv.size())
        return false;
    return file.commit();
}

void FramingWindow::exportPanelsAs() {
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Exporter les panneaux"),
                                     QStringLiteral("mosaique.csv"), tr("Fichiers CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (!exportPanels(path))
        QMessageBox::critical(this, tr("Vistaplan"), tr("Ne peut écrire dans %1.").arg(path));
}
