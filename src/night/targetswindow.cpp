// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/targetswindow.h"

#include "night/targetlistmodel.h"
#include "night/targetssource.h"
#include "sky/skydata.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>

namespace {

// A change restarts the selection once the typing pauses this long.
constexpr int restartDelayMs = 60;
constexpr int allTypes = -1;
constexpr int widestName = 240; // pixels

QLabel *buddy(const QString &caption, QWidget *field) {
    auto *label = new QLabel(caption);
    label->setBuddy(field);
    return label;
}

} // namespace

TargetsWindow::TargetsWindow(const TargetsSource *source, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_source(source)
    , m_hours(new QDoubleSpinBox(this))
    , m_fill(new QSpinBox(this))
    , m_panels(new QSpinBox(this))
    , m_magnitude(new QDoubleSpinBox(this))
    , m_moonDistance(new QSpinBox(this))
    , m_type(new QComboBox(this))
    , m_order(new QComboBox(this))
    , m_list(new QTableView(this))
    , m_model(new TargetListModel(this))
    , m_status(new QLabel(this))
    , m_progress(new QProgressBar(this))
    , m_stop(new QPushButton(tr("Arrêter"), this))
    , m_choose(new QPushButton(tr("Charger dans Cadrage"), this))
    , m_addToList(new QPushButton(tr("Ajouter à la liste"), this)) {
    setWindowTitle(tr("Cibles de la nuit"));
    resize(980, 480);
    setUpCriteria();
    setUpList();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_stop);
    bottom->addWidget(m_addToList);
    bottom->addWidget(m_choose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(criteriaLayout());
    layout->addWidget(m_status);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);
    connectControls();
}

void TargetsWindow::setUpCriteria() {
    m_hours->setRange(0, 24);
    m_hours->setSingleStep(0.5);
    m_hours->setDecimals(1);
    m_hours->setValue(2);
    m_hours->setSuffix(tr(" h"));
    m_fill->setRange(0, 100);
    m_fill->setValue(20);
    m_fill->setSuffix(tr(" %"));
    m_panels->setRange(1, 100);
    m_panels->setValue(1);
    m_magnitude->setRange(0, 20);
    m_magnitude->setSingleStep(0.5);
    m_magnitude->setDecimals(1);
    m_magnitude->setSpecialValueText(tr("toutes")); // at the minimum: no limit
    m_magnitude->setValue(0);
    m_moonDistance->setRange(0, 180);
    m_moonDistance->setSingleStep(10);
    m_moonDistance->setSuffix(tr("°"));
    m_moonDistance->setSpecialValueText(tr("peu importe")); // at the minimum: no limit
    m_moonDistance->setValue(0);
    m_type->addItem(tr("Tous"), allTypes);
    for (int family = 0; family < sky::targetFamilyCount; ++family)
        m_type->addItem(TargetListModel::familyName(sky::TargetFamily(family)), family);
    m_order->addItem(tr("Heures dans la nuit"), int(sky::TargetOrder::HoursUp));
    m_order->addItem(tr("Taille dans le champ"), int(sky::TargetOrder::SizeInFrame));
}

QLayout *TargetsWindow::criteriaLayout() {
    auto *left = new QFormLayout;
    left->addRow(buddy(tr("Levé au moins :"), m_hours), m_hours);
    left->addRow(buddy(tr("Petit côté rempli :"), m_fill), m_fill);
    left->addRow(buddy(tr("Panneaux au plus :"), m_panels), m_panels);
    auto *right = new QFormLayout;
    right->addRow(buddy(tr("Magnitude jusqu'à :"), m_magnitude), m_magnitude);
    right->addRow(buddy(tr("Type :"), m_type), m_type);
    right->addRow(buddy(tr("Trier par :"), m_order), m_order);
    auto *third = new QFormLayout;
    third->addRow(buddy(tr("Loin de la Lune :"), m_moonDistance), m_moonDistance);
    auto *row = new QHBoxLayout;
    row->addLayout(left);
    row->addSpacing(16);
    row->addLayout(right);
    row->addSpacing(16);
    row->addLayout(third);
    row->addStretch();
    return row;
}

void TargetsWindow::setUpList() {
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setAccessibleName(tr("Cibles de la nuit"));
    m_progress->setAccessibleName(tr("Avancement de la recherche des cibles"));
    m_status->setWordWrap(true);
    m_choose->setEnabled(false);
    m_addToList->setEnabled(false);
    m_addToList->setToolTip(tr("Met les objets choisis (Maj ou Ctrl pour plusieurs, Ctrl+A pour "
                               "tous) sur la liste d'observation"));
}

void TargetsWindow::connectControls() {
    m_restart.setSingleShot(true);
    m_restart.setInterval(restartDelayMs);
    connect(&m_restart, &QTimer::timeout, this, &TargetsWindow::restart);
    connect(m_hours, &QDoubleSpinBox::valueChanged, this, &TargetsWindow::schedule);
    connect(m_fill, &QSpinBox::valueChanged, this, &TargetsWindow::schedule);
    connect(m_panels, &QSpinBox::valueChanged, this, &TargetsWindow::schedule);
    connect(m_magnitude, &QDoubleSpinBox::valueChanged, this, &TargetsWindow::schedule);
    connect(m_moonDistance, &QSpinBox::valueChanged, this, &TargetsWindow::schedule);
    connect(m_type, &QComboBox::currentIndexChanged, this, &TargetsWindow::schedule);
    connect(m_order, &QComboBox::currentIndexChanged, this, &TargetsWindow::schedule);
    connect(m_source, &TargetsSource::changed, this, &TargetsWindow::schedule);
    connect(m_stop, &QPushButton::clicked, this, &TargetsWindow::stop);
    connect(m_choose, &QPushButton::clicked, this, &TargetsWindow::chooseCurrent);
    connect(m_addToList, &QPushButton::clicked, this, [this] {
        // In the list's order, whatever the order of the clicks.
        QList<int> rows;
        for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        QList<int> objects;
        for (const int row : std::as_const(rows))
            objects << m_model->objectAt(row);
        Q_EMIT addToListWanted(objects);
    });
    // Enter or a double click on a row (activated), as the button.
    connect(m_list, &QAbstractItemView::activated, this, &TargetsWindow::chooseCurrent);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                m_choose->setEnabled(current.isValid());
                m_addToList->setEnabled(current.isValid());
            });
    connect(&m_watcher, &QFutureWatcher<Outcome>::progressValueChanged, m_progress,
            &QProgressBar::setValue);
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &TargetsWindow::showOutcome);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

TargetsWindow::~TargetsWindow() {
    stopWorker(); // the worker reads the catalogue: it ends before anything goes
}

void TargetsWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    schedule();
}

// Closed, it computes nothing; shown again, it starts afresh.
void TargetsWindow::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    stop();
}

void TargetsWindow::schedule() {
    if (isVisible())
        m_restart.start();
}

sky::TargetCriteria TargetsWindow::criteria() const {
    sky::TargetCriteria c;
    const calc::framing::FramingSizes &frame = m_source->frame();
    c.frame = {frame.frameWidth.value_or(0), frame.frameHeight.value_or(0),
               frame.cameraAngle.value_or(0)};
    c.overlap = frame.overlapPercent / 100;
    c.minimumHours = m_hours->value();
    c.minimumFill = m_fill->value() / 100.0;
    c.mostPanels = m_panels->value();
    if (m_magnitude->value() > m_magnitude->minimum())
        c.faintestMagnitude = m_magnitude->value();
    c.minimumMoonDistance = m_moonDistance->value();
    const int family = m_type->currentData().toInt();
    if (family != allTypes) {
        c.families.fill(false);
        c.families[std::size_t(family)] = true;
    }
    return c;
}

void TargetsWindow::stopWorker() {
    if (m_watcher.isRunning()) {
        m_watcher.cancel();
        m_watcher.waitForFinished(); // it looks at the flag every few hundred objects
    }
}

void TargetsWindow::stop() {
    m_restart.stop();
    if (!m_watcher.isRunning())
        return;
    stopWorker();
}

void TargetsWindow::restart() {
    m_restart.stop();
    stopWorker();
    m_model->setTargets(nullptr, {});
    m_choose->setEnabled(false);
    m_progress->setValue(0);
    const auto cannot = [this](const QString &why) {
        m_status->setText(why);
        m_progress->hide();
        m_stop->setEnabled(false);
        Q_EMIT finished();
    };
    const std::optional<sky::NightRequest> &night = m_source->night();
    if (!night)
        return cannot(tr("Le lieu ou la date de la page Nuit ne se lisent pas : les champs "
                         "marqués en rouge disent pourquoi."));
    const sky::TargetCriteria c = criteria();
    if (!(c.frame.width > 0 && c.frame.height > 0))
        return cannot(tr("Le champ du capteur n'est pas connu : il vient du télescope et du "
                         "capteur des autres pages."));
    // Read here, on this thread, before the worker reads it too.
    const sky::Catalogue &catalogue = skyData().catalogue();
    if (catalogue.isEmpty())
        return cannot(tr("Le catalogue n'a pu être lu : %1").arg(skyData().problem()));

    const auto order = sky::TargetOrder(m_order->currentData().toInt());
    // The night's darkness here (a couple of milliseconds, and the time zone's rules
    // stay on this thread); the worker only reads it.
    const auto targetNight = std::make_shared<const sky::TargetNight>(*night);
    m_progress->setRange(0, catalogue.size());
    m_progress->show();
    m_stop->setEnabled(true);
    m_status->setText(tr("Recherche des cibles…"));
    m_watcher.setFuture(
        QtConcurrent::run([&catalogue, targetNight, c, order](QPromise<Outcome> &promise) {
            Outcome outcome;
            outcome.darkHours = targetNight->darkHours();
            outcome.targets =
                sky::selectTargets(catalogue, *targetNight, c, order, [&promise](int done, int) {
                    promise.setProgressValue(done);
                    return !promise.isCanceled();
                });
            outcome.stopped = promise.isCanceled();
            promise.addResult(std::move(outcome));
        }));
}

void TargetsWindow::showOutcome() {
    m_progress->hide();
    m_stop->setEnabled(false);
    const QFuture<Outcome> future = m_watcher.future();
    if (future.isCanceled() || future.resultCount() == 0 || future.result().stopped) {
        m_status->setText(tr("Recherche arrêtée : changez un critère pour la relancer."));
        Q_EMIT finished();
        return;
    }
    Outcome outcome = future.result();
    const std::size_t found = outcome.targets.size();
    if (outcome.darkHours <= 0)
        m_status->setText(tr("Pas de nuit astronomique cette nuit-là : aucune cible."));
    else if (found == 0)
        m_status->setText(tr("Aucun objet ne répond aux critères cette nuit."));
    else
        m_status->setText((found == 1 ? tr("%1 objet, pour %2 de nuit noire.")
                                      : tr("%1 objets, pour %2 de nuit noire."))
                              .arg(found)
                              .arg(TargetListModel::hoursText(outcome.darkHours)));
    m_model->setTargets(&skyData().catalogue(), std::move(outcome.targets),
                        m_source->night() ? m_source->night()->zone : QTimeZone::utc());
    m_list->resizeColumnsToContents();
    // The longest names would push the figures out of sight: they are elided, and said
    // whole in their tooltips.
    m_list->setColumnWidth(TargetListModel::Name,
                           std::min(m_list->columnWidth(TargetListModel::Name), widestName));
    if (found > 0)
        m_list->selectRow(0);
    Q_EMIT finished();
}

void TargetsWindow::sayAdded(int added, int selected) {
    const QString addedText = added == 1
                                  ? tr("1 objet ajouté à la liste d'observation")
                                  : tr("%1 objets ajoutés à la liste d'observation").arg(added);
    m_status->setText(added == selected ? addedText + u'.'
                                        : tr("%1, %2 déjà dessus ou au-delà de sa taille.")
                                              .arg(addedText)
                                              .arg(selected - added));
}

void TargetsWindow::chooseCurrent() {
    const int object = m_model->objectAt(m_list->currentIndex().row());
    if (object >= 0)
        Q_EMIT chosen(object);
}
