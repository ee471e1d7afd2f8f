// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/nightpage.h"

#include "calculations/separators.h"
#include "night/altitudechart.h"
#include "night/horizonfile.h"
#include "night/nightcomputation.h"
#include "night/nightwindow.h"
#include "night/observinglistwindow.h"
#include "night/targetssource.h"
#include "night/targetswindow.h"
#include "night/yearstripview.h"
#include "object/cataloguefield.h"
#include "sky/skydata.h"

#include "night/datefield.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <utility>

namespace {
constexpr int stripDelayMs = 200;
} // namespace

NightPage::NightPage(QWidget *parent)
    : TTabSheet(parent)
    , m_targets(new TargetsSource(this)) {
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &NightPage::refresh);
    // A year of nights takes tens of milliseconds: it waits for the typing to pause.
    m_stripTimer.setSingleShot(true);
    m_stripTimer.setInterval(stripDelayMs);
    connect(&m_stripTimer, &QTimer::timeout, this, &NightPage::computeYearStrip);
}

NightPage::~NightPage() = default;

void NightPage::build() {
    if (isBuilt())
        return;
    m_controls = night::NightLayout::build(this);
    m_controls.catalogue->setText(m_framed.name);
    m_controls.catalogue->setCursorPosition(0);
    m_catalogueField = new CatalogueField(m_controls.catalogue);
    connectControls();
    if (isVisible()) {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->show();
    }
    showObjectChoice();
    Q_EMIT built();
    schedule();
}

void NightPage::connectControls() {
    const night::Controls &c = m_controls;
    for (QLineEdit *edit : c.fields)
        connect(edit, &QLineEdit::textChanged, this, &NightPage::schedule);
    for (QLineEdit *edit : {c.rightAscension, c.declination})
        connect(edit, &QLineEdit::textChanged, this, &NightPage::schedule);
    connect(c.date, &DateField::dateChanged, this, &NightPage::schedule);
    connect(c.target, &QComboBox::currentIndexChanged, this, &NightPage::showObjectChoice);
    connect(c.target, &QComboBox::currentIndexChanged, this, &NightPage::schedule);
    connect(m_catalogueField, &CatalogueField::chosen, this, &NightPage::chooseCatalogueObject);
    // A body chosen here is followed through the night as the list's bodies are, and
    // the page Cadrage takes its place at the night's middle (refresh() sets it).
    connect(m_catalogueField, &CatalogueField::bodyChosen, this,
            [this](sky::Body body, const sky::Place &place) {
                const int listed = m_controls.target->findData(int(body));
                m_controls.target->setCurrentIndex(
                    listed >= 0 ? listed : m_controls.target->findData(night::framedObjectItem));
                Q_EMIT catalogueBodyChosen(body, place);
            });
    // A search left without a choice gives the field back to the object's name.
    connect(c.catalogue, &QLineEdit::editingFinished, this, [this] {
        if (m_controls.catalogue->text() != m_framed.name)
            showFramedName();
    });
    connect(c.targetsButton, &QPushButton::clicked, this, &NightPage::openTargetsWindow);
    connect(c.listButton, &QPushButton::clicked, this, &NightPage::openListWindow);
    QLineEdit *horizon = c.field(calc::site::horizonProfile);
    horizon->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizon, &QWidget::customContextMenuRequested, this, &NightPage::showHorizonMenu);
    connect(c.strip, &YearStripView::nightChosen, this, &NightPage::chooseNight);
    // The strip's own menu chooses its hours, as the large window's box does.
    auto *moonDown = new QAction(tr("Nuits sans Lune"), c.strip);
    moonDown->setCheckable(true);
    c.strip->addAction(moonDown);
    c.strip->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(moonDown, &QAction::toggled, this, &NightPage::setCountMoonDown);
    m_moonDownAction = moonDown;
    connect(c.chart, &AltitudeChart::activated, this, &NightPage::openNightWindow);
}

const std::optional<sky::NightRequest> &NightPage::siteNight() const {
    return m_targets->night();
}

const calc::framing::FramingSizes &NightPage::frame() const {
    return m_targets->frame();
}

void NightPage::schedule() {
    if (isVisible() || m_window || m_targetsWindow)
        m_refresh.start();
}

void NightPage::refresh() {
    if (!isBuilt())
        return;
    m_refresh.stop();
    const night::Inputs in = night::readInputs(m_controls, m_framed);
    m_targets->setNight(in.siteNight, in.siteKey);
    const night::NightShown shown =
        night::NightComputation::compute(in, calc::localeSeparators().decimal);
    m_texts = shown.texts;
    const int listed = int(night::parseList(m_controls.field(calc::list::objects)->text()).size());
    m_controls.listSummary->setText(
        (listed == 1 ? tr("%1 objet sur la liste") : tr("%1 objets sur la liste")).arg(listed));
    if (shown.middle)
        m_catalogueField->setInstant(sky::dateTime(*shown.middle));
    if (in.complete)
        showYearStrip(in);
    const QStringList lines = m_texts.lines();
    const QString description = lines.join(QLatin1Char(' '));
    m_controls.figures->setText(m_texts.pageLines().join(QLatin1Char('\n')));
    m_controls.chart->setData(shown.chart, description);
    if (m_window) {
        m_window->chart()->setData(shown.chart, description);
        m_window->figures()->setText(lines.join(QLatin1Char('\n')));
    }
}

// The strip as computed, on the page and in the large window, with the chosen night.
void NightPage::showStrip(const QDate &first, const std::vector<double> &hours) {
    const QDate chosen = m_controls.date->date();
    m_controls.strip->setStrip(first, hours, chosen, m_moonDown);
    if (m_window) {
        m_window->yearStrip()->setStrip(first, hours, chosen, m_moonDown);
        m_window->bestNights()->setText(
            m_window->yearStrip()->bestNightsText(calc::localeSeparators().decimal));
    }
}

void NightPage::computeYearStrip() {
    m_stripTimer.stop();
    if (!m_stripInputs)
        return;
    const night::Inputs in = *std::exchange(m_stripInputs, std::nullopt);
    const QDate first(in.request.date.year(), 1, 1);
    showStrip(first, sky::yearStrip(in.request, first, first.daysInYear(), m_moonDown));
    m_stripKey = in.stripKey;
}

void NightPage::setCountMoonDown(bool moonDown) {
    if (moonDown == m_moonDown)
        return;
    m_moonDown = moonDown;
    m_moonDownAction->setChecked(moonDown);
    if (m_window)
        m_window->moonDownBox()->setChecked(moonDown);
    m_stripKey.clear();
    schedule();
}

// The strip is computed again only when what it depends on changed: the date within
// its year only moves the mark.
void NightPage::showYearStrip(const night::Inputs &in) {
    YearStripView *strip = m_controls.strip;
    const sky::NightRequest &r = in.request;
    if (in.withoutTarget) {
        m_stripTimer.stop();
        m_stripInputs.reset();
        showStrip(QDate(r.date.year(), 1, 1), {});
        m_stripKey.clear();
    } else if (in.stripKey != m_stripKey) {
        m_stripInputs = in;
        m_stripTimer.start();
    } else {
        showStrip(strip->firstNight(), strip->hours());
    }
}

void NightPage::chooseNight(const QDate &night) {
    m_controls.date->setDate(night);
}

// The framed object's catalogue field, or the typed coordinates, in the same row.
void NightPage::showObjectChoice() {
    const int choice = m_controls.target->currentData().toInt();
    m_controls.catalogueRow->setVisible(choice == night::framedObjectItem);
    m_controls.listRow->setVisible(choice == night::observingListItem);
    m_controls.coordinatesRow->setVisible(choice != night::framedObjectItem &&
                                          choice != night::observingListItem);
}

// Chosen here or among tonight's targets: the page Cadrage takes it, and the night
// follows it.
void NightPage::chooseCatalogueObject(int index) {
    if (m_controls.target)
        m_controls.target->setCurrentIndex(m_controls.target->findData(night::framedObjectItem));
    Q_EMIT catalogueObjectChosen(index);
}

void NightPage::showFramedName() {
    m_controls.catalogue->setText(m_framed.name);
    m_controls.catalogue->setCursorPosition(0);
}

void NightPage::followFramedObject(const night::FramedObject &object,
                                   const calc::framing::FramingSizes &frame) {
    if (!(object == m_framed)) {
        const bool renamed = object.name != m_framed.name;
        m_framed = object;
        if (m_controls.catalogue && renamed)
            showFramedName();
        if (m_controls.catalogue)
            m_controls.catalogue->setToolTip(object.placeText);
        if (m_controls.target &&
            m_controls.target->currentData().toInt() == night::framedObjectItem)
            schedule();
    }
    m_targets->setFrame(frame);
}

void NightPage::openTargetsWindow() {
    if (!m_targetsWindow) {
        m_targetsWindow = new TargetsWindow(m_targets, this);
        connect(m_targetsWindow, &TargetsWindow::chosen, this, &NightPage::chooseCatalogueObject);
        connect(m_targetsWindow, &TargetsWindow::addToListWanted, this,
                &NightPage::addTargetsToList);
    }
    refresh(); // the site's night as it reads now
    m_targetsWindow->show();
    m_targetsWindow->raise();
    m_targetsWindow->activateWindow();
}

void NightPage::openListWindow() {
    if (!m_listWindow) {
        auto *listBar = findChild<QWidget *>(QStringLiteral("ListBar"));
        m_listWindow = new ObservingListWindow(m_controls.field(calc::list::objects), listBar,
                                               m_targets, this);
        connect(m_listWindow, &ObservingListWindow::framedObjectWanted, this, [this] {
            if (m_framed.place)
                m_listWindow->addObjects({{m_framed.name, *m_framed.place}});
        });
        connect(m_listWindow, &ObservingListWindow::chartWanted, this, [this] {
            m_controls.target->setCurrentIndex(
                m_controls.target->findData(night::observingListItem));
            openNightWindow();
        });
    }
    m_listWindow->show();
    m_listWindow->raise();
    m_listWindow->activateWindow();
}

int NightPage::addToList(const QList<night::ListedObject> &objects) {
    QLineEdit *field = m_controls.field(calc::list::objects);
    QList<night::ListedObject> list = night::parseList(field->text());
    int added = 0;
    for (const night::ListedObject &object : objects)
        added += night::addToList(list, object) ? 1 : 0;
    field->setText(night::listText(list));
    return added;
}

void NightPage::addTargetsToList(const QList<int> &indices) {
    const sky::Catalogue &catalogue = skyData().catalogue();
    QList<night::ListedObject> objects;
    for (const int index : indices) {
        if (index >= 0 && index < catalogue.size())
            objects.append({catalogue.object(index).label(), catalogue.object(index).position});
    }
    const int added = addToList(objects);
    if (m_targetsWindow)
        m_targetsWindow->sayAdded(added, int(objects.size()));
}

QString NightPage::importHorizon(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Ne peut lire %1 : %2").arg(QDir::toNativeSeparators(path), file.errorString());
    const night::HorizonFileRead read =
        night::readHorizonFile(file.read(night::largestHorizonFile + 1));
    if (!read.problem.isEmpty())
        return tr("%1 : %2").arg(QDir::toNativeSeparators(path), read.problem);
    m_controls.field(calc::site::horizonProfile)->setText(read.profile);
    return {};
}

// The field's own menu, and the import of a horizon file at its end.
void NightPage::showHorizonMenu(const QPoint &at) {
    QLineEdit *horizon = m_controls.field(calc::site::horizonProfile);
    std::unique_ptr<QMenu> menu(horizon->createStandardContextMenu());
    menu->addSeparator();
    QAction *import = menu->addAction(tr("Importer un fichier d'horizon…"));
    if (menu->exec(horizon->mapToGlobal(at)) != import)
        return;
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Importer un horizon"), QString(),
                                     tr("Horizons (*.hrz *.txt);;Tous les fichiers (*)"));
    if (path.isEmpty())
        return;
    const QString problem = importHorizon(path);
    if (!problem.isEmpty())
        QMessageBox::warning(this, tr("Horizon"), problem);
}

void NightPage::openNightWindow() {
    if (!m_window) {
        m_window = new NightWindow(this);
        connect(m_window->yearStrip(), &YearStripView::nightChosen, this, &NightPage::chooseNight);
        m_window->moonDownBox()->setChecked(m_moonDown);
        connect(m_window->moonDownBox(), &QCheckBox::toggled, this, &NightPage::setCountMoonDown);
        connect(m_window->chart(), &AltitudeChart::activated, m_window, &QWidget::raise);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    refresh();
    showStrip(m_controls.strip->firstNight(), m_controls.strip->hours());
}

void NightPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    build();
    schedule();
}
