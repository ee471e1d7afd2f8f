// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framing/framingwindow.h"

#include "framing/framingview.h"
#include "framing/paneltablemodel.h"
#include "presets/presetexport.h"
#include "sky/coordinatetext.h"
#include "widgets/errorbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

FramingWindow::FramingWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(new FramingView(this))
    , m_description(new QLabel(this))
    , m_side(new QVBoxLayout)
    , m_aligned(new QCheckBox(tr("&Garder les panneaux alignés"), this))
    , m_count(new QLabel(this))
    , m_model(new PanelTableModel(this))
    , m_panels(new QTableView(this))
    , m_copy(new QPushButton(tr("&Copier les panneaux"), this))
    , m_export(new QPushButton(tr("E&xporter…"), this))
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

    setUpPanels();
    layOut();
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(m_copy, &QPushButton::clicked, this, [this] {
        if (const QString problem = copyPanels(); !problem.isEmpty())
            errorbox::show(problem, this);
    });
    connect(m_export, &QPushButton::clicked, this, &FramingWindow::exportPanelsAs);
    connect(m_recentre, &QPushButton::clicked, this, &FramingWindow::recentred);
    connect(m_aligned, &QCheckBox::toggled, this, &FramingWindow::alignedPanelsChanged);
    setMosaic({}, QString());
    setFrameCentre(std::nullopt, false);
}

// The panels' side: the alignment, their count, their table and what hands them over.
void FramingWindow::setUpPanels() {
    m_aligned->setObjectName(QStringLiteral("AlignedPanels"));
    m_aligned->setChecked(true);
    m_aligned->setToolTip(tr("Chaque panneau prend l'angle que la grille a en son centre, pour "
                             "que les images se raccordent comme sur le dessin ; sinon tous "
                             "prennent celui du cadre"));
    m_count->setObjectName(QStringLiteral("PanelCount"));
    m_count->setWordWrap(true);
    m_panels->setObjectName(QStringLiteral("MosaicPanels"));
    m_panels->setAccessibleName(tr("Panneaux de la mosaïque"));
    m_panels->setModel(m_model);
    m_panels->verticalHeader()->hide();
    m_panels->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_panels->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_panels->horizontalHeader()->setStretchLastSection(true);
    // Columns sized to the rows in view: measuring every row would compute every panel.
    m_panels->horizontalHeader()->setResizeContentsPrecision(0);
    m_copy->setObjectName(QStringLiteral("CopyPanels"));
    m_export->setObjectName(QStringLiteral("ExportPanels"));
    m_frameCentre->setObjectName(QStringLiteral("FrameCentre"));
    m_frameCentre->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_recentre->setObjectName(QStringLiteral("Recentre"));
    m_recentre->setToolTip(tr("Ramener le cadre sur l'objet"));
}

// The picture at the left, the sky's fields and the panels at its right, the words below.
void FramingWindow::layOut() {
    auto *centre = new QHBoxLayout;
    centre->addWidget(m_frameCentre, 1);
    centre->addWidget(m_recentre);
    m_side->addLayout(centre);
    m_side->addWidget(m_aligned);
    m_side->addWidget(m_count);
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

void FramingWindow::setMosaic(const MosaicPlan &plan, const QString &problem) {
    const bool sameGrid = plan.grid == m_model->grid();
    m_plan = plan;
    m_problem = problem;
    m_model->setMosaic(plan.grid, plan.name);
    if (!sameGrid)
        m_panels->resizeColumnsToContents();
    m_copy->setToolTip(problem.isEmpty()
                           ? tr("Au format de la mosaïque Telescopius, que N.I.N.A. et ASIAIR "
                                "importent")
                           : problem);
    m_export->setToolTip(problem);
    updatePanelCount();
}

void FramingWindow::updatePanelCount() {
    const sky::MosaicGrid &grid = m_plan.grid;
    QString text;
    if (!m_problem.isEmpty())
        text = m_problem;
    else if (grid.count() == 1)
        text = tr("Un seul champ : l'objet tient dans le cadre.");
    else if (grid.listable())
        text = tr("Mosaïque de %1 × %2 panneaux, numérotés ligne par ligne depuis le haut à "
                  "gauche.")
                   .arg(grid.across())
                   .arg(grid.down());
    else
        text = tr("Mosaïque de %1 × %2 panneaux : trop pour les lister (au plus %3).")
                   .arg(QLocale().toString(grid.across()), QLocale().toString(grid.down()),
                        QLocale().toString(sky::largestListedPanelCount));
    m_count->setText(text);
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

QString FramingWindow::panelsCsv() const {
    return m_problem.isEmpty() ? QString::fromUtf8(telescopiusCsv(m_plan)) : QString();
}

QString FramingWindow::copyPanels() const {
    if (!m_problem.isEmpty())
        return m_problem;
    QApplication::clipboard()->setText(panelsCsv());
    return QString();
}

QString FramingWindow::exportPanels(const QString &path, MosaicFormat format) const {
    if (!m_problem.isEmpty())
        return m_problem;
    if (format == MosaicFormat::EkosScheduler && !m_plan.minimumAltitudeProblem.isEmpty())
        return m_plan.minimumAltitudeProblem;
    try {
        presets::writeExportedFile(mosaicFile(m_plan, format, path), path,
                                   m_locate ? m_locate().path : QString());
    } catch (const std::exception &error) {
        return errorbox::messageOf(error);
    }
    return QString();
}

// The file dialog offers each format; a name with one of their suffixes takes that
// format, and a name without one takes the suffix of the format chosen.
std::pair<QString, MosaicFormat> FramingWindow::chooseTarget(const QString &suggestion) {
    if (m_chooseTarget)
        return m_chooseTarget(suggestion);
    QStringList filters;
    for (const MosaicFormatInfo &info : mosaicFormats)
        filters << QStringLiteral("%1 (*.%2)")
                       .arg(QCoreApplication::translate("MosaicFormats", info.description),
                            QLatin1String(info.suffix));
    QString chosenFilter = filters.first();
    QString path = QFileDialog::getSaveFileName(this, tr("Exporter les panneaux"), suggestion,
                                                filters.join(QStringLiteral(";;")), &chosenFilter);
    if (path.isEmpty())
        return {QString(), MosaicFormat::Telescopius};
    const MosaicFormatInfo &chosen =
        mosaicFormats[std::max<qsizetype>(0, filters.indexOf(chosenFilter))];
    if (const std::optional<MosaicFormat> named = mosaicFormatOfName(path))
        return {path, *named};
    return {path + u'.' + QLatin1String(chosen.suffix), chosen.format};
}

void FramingWindow::exportPanelsAs() {
    if (!m_problem.isEmpty()) {
        errorbox::show(m_problem, this);
        return;
    }
    // The object's name as a file's: no folder separator or character a system refuses.
    QString name = m_plan.name.trimmed();
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'-';
    }
    if (name.isEmpty())
        name = tr("mosaique");
    const QString suggestion =
        (m_lastFolder.isEmpty() ? QString() : m_lastFolder + u'/') + name + QStringLiteral(".csv");
    const auto [path, format] = chooseTarget(suggestion);
    if (path.isEmpty())
        return;
    m_lastFolder = QFileInfo(path).absolutePath();
    if (const QString problem = exportPanels(path, format); !problem.isEmpty()) {
        errorbox::show(problem, this);
        return;
    }
    const QString file = QFileInfo(path).fileName();
    m_count->setText(m_plan.grid.count() == 1
                         ? tr("Le champ est exporté dans « %1 ».").arg(file)
                         : tr("%1 panneaux exportés dans « %2 ».")
                               .arg(QLocale().toString(m_plan.grid.count()), file));
}
