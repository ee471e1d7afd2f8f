// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/observinglistwindow.h"

#include "calculations/numbertext.h"
#include "calculations/separators.h"
#include "night/nightfigures.h"
#include "night/targetlistmodel.h"
#include "night/targetssource.h"
#include "sky/coordinatetext.h"
#include "sky/skydata.h"
#include "sky/tonighttargets.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

using night::ListedObject;
using night::ListFormat;
using night::ListRow;

// A list to import is a few kilobytes; nothing larger is read.
constexpr qint64 largestImport = 1024 * 1024;

enum Column { Name, RightAscension, Declination, Type, Size, Magnitude, Hours, Transit, Count };

// The catalogue's entry for a listed object: by the name it was listed under, or its
// first designation.
const sky::DeepSkyObject *catalogued(const ListedObject &object) {
    const sky::Catalogue &catalogue = skyData().catalogue();
    int index = catalogue.find(object.name);
    if (index < 0)
        index = catalogue.find(object.name.section(QStringLiteral(" · "), 0, 0));
    return index >= 0 ? &catalogue.object(index) : nullptr;
}

void describe(ListRow &row, const sky::DeepSkyObject &object) {
    const calc::Separators separators = calc::localeSeparators();
    const auto number = [&](double value) {
        return calc::formatFixed(static_cast<long double>(value), 1, separators);
    };
    row.type = TargetListModel::familyName(sky::familyOf(object.type));
    if (object.majorAxis > 0)
        row.size = object.minorAxis > 0
                       ? QStringLiteral("%1′ × %2′")
                             .arg(number(object.majorAxis), number(object.minorAxis))
                       : QStringLiteral("%1′").arg(number(object.majorAxis));
    if (!std::isnan(object.magnitude) && object.magnitude != 0)
        row.magnitude = number(object.magnitude);
}

} // namespace

ObservingListWindow::ObservingListWindow(QLineEdit *objects, QWidget *listBar,
                                         const TargetsSource *night, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_objects(objects)
    , m_listBar(listBar)
    , m_night(night)
    , m_table(new QTableWidget(this))
    , m_status(new QLabel(this))
    , m_addFramed(new QPushButton(tr("Ajouter l'objet de Cadrage"), this))
    , m_remove(new QPushButton(tr("Retirer"), this))
    , m_chart(new QPushButton(tr("Voir sur le graphique"), this))
    , m_export(new QPushButton(tr("Exporter…"), this))
    , m_import(new QPushButton(tr("Importer…"), this)) {
    setWindowTitle(tr("Liste d'observation"));
    resize(860, 420);
    m_table->setColumnCount(Count);
    m_table->setHorizontalHeaderLabels({tr("Objet"), tr("AD J2000"), tr("Déc. J2000"), tr("Type"),
                                        tr("Taille"), tr("Mag."), tr("Heures"), tr("Méridien")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(tr("Objets de la liste d'observation"));
    m_status->setWordWrap(true);
    m_listBar->setParent(this);
    m_listBar->setMinimumHeight(m_listBar->height());
    m_listBar->show();
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_addFramed, m_remove, m_chart, m_import, m_export})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_listBar);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    connect(m_objects, &QLineEdit::textChanged, this, &ObservingListWindow::refill);
    connect(m_night, &TargetsSource::changed, this, &ObservingListWindow::refill);
    connect(m_addFramed, &QPushButton::clicked, this, &ObservingListWindow::framedObjectWanted);
    connect(m_remove, &QPushButton::clicked, this, &ObservingListWindow::removeSelected);
    connect(m_chart, &QPushButton::clicked, this, &ObservingListWindow::chartWanted);
    connect(m_export, &QPushButton::clicked, this, &ObservingListWindow::chooseExport);
    connect(m_import, &QPushButton::clicked, this, &ObservingListWindow::chooseImport);
    auto *remove = new QShortcut(QKeySequence::Delete, m_table);
    connect(remove, &QShortcut::activated, this, &ObservingListWindow::removeSelected);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    refill();
}

QList<ListedObject> ObservingListWindow::objects() const {
    return night::parseList(m_objects->text());
}

QString ObservingListWindow::listName() const {
    const auto *list = m_listBar->findChild<QComboBox *>();
    const QString name = list ? list->currentText().trimmed() : QString();
    return name.isEmpty() ? tr("Liste d'observation") : name;
}

void ObservingListWindow::writeObjects(const QList<ListedObject> &objects) {
    m_objects->setText(night::listText(objects));
}

int ObservingListWindow::addObjects(const QList<ListedObject> &added) {
    QList<ListedObject> list = objects();
    int count = 0;
    for (const ListedObject &object : added)
        count += night::addToList(list, object) ? 1 : 0;
    writeObjects(list);
    if (list.size() >= night::mostListedObjects && count < int(added.size()))
        m_status->setText(tr("La liste est pleine : elle garde %1 objets au plus.")
                              .arg(night::mostListedObjects));
    return count;
}

void ObservingListWindow::removeSelected() {
    std::set<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows.insert(index.row());
    if (rows.empty())
        return;
    QList<ListedObject> list = objects();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (*row < list.size())
            list.removeAt(*row);
    }
    writeObjects(list);
}

QList<ListRow> ObservingListWindow::rows() const {
    const QList<ListedObject> list = objects();
    std::optional<sky::TargetNight> night;
    if (m_night->night())
        night.emplace(*m_night->night());
    QList<ListRow> rows;
    for (const ListedObject &object : list) {
        ListRow row{object, {}, {}, {}, {}, {}};
        if (const sky::DeepSkyObject *entry = catalogued(object))
            describe(row, *entry);
        if (night && night->isValid()) {
            row.hours = TargetListModel::hoursText(night->hoursUp(object.place));
            const sky::TargetNight::Highest highest = night->highest(object.place);
            if (highest.transit)
                row.transit = night::timeText(*highest.transit, m_night->night()->zone);
        }
        rows << row;
    }
    return rows;
}

void ObservingListWindow::refill() {
    const QList<ListRow> all = rows();
    m_table->setRowCount(int(all.size()));
    for (int i = 0; i < int(all.size()); ++i) {
        const ListRow &row = all[i];
        const QString cells[Count] = {row.object.name,
                                      sky::rightAscensionText(row.object.place.ra),
                                      sky::declinationText(row.object.place.dec),
                                      row.type,
                                      row.size,
                                      row.magnitude,
                                      row.hours,
                                      row.transit};
        for (int column = 0; column < Count; ++column)
            m_table->setItem(i, column, new QTableWidgetItem(cells[column]));
    }
    m_table->resizeColumnsToContents();
    m_remove->setEnabled(!all.isEmpty());
    m_chart->setEnabled(!all.isEmpty());
    m_export->setEnabled(!all.isEmpty());
    m_status->setText(all.isEmpty()
                          ? tr("La liste est vide : ajoutez-y l'objet de Cadrage, ou "
                               "des cibles de la nuit (« Ajouter à la liste »).")
                          : (all.size() == 1 ? tr("%1 objet.") : tr("%1 objets.")).arg(all.size()));
}

QString ObservingListWindow::exportTo(const QString &path, ListFormat format) const {
    const QByteArray bytes = night::ListFiles::write(format, listName(), rows());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return tr("Ne peut écrire dans %1 : %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

QString ObservingListWindow::importFrom(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Ne peut lire %1 : %2").arg(QDir::toNativeSeparators(path), file.errorString());
    if (file.size() > largestImport)
        return tr("%1 est trop grand pour une liste d'objets.").arg(QDir::toNativeSeparators(path));
    QString problem;
    int unread = 0;
    const QList<ListedObject> read = night::ListFiles::readCsv(file.readAll(), &problem, &unread);
    if (!problem.isEmpty())
        return problem;
    const int added = addObjects(read);
    QString said =
        (added == 1 ? tr("%1 objet ajouté à la liste.") : tr("%1 objets ajoutés à la liste."))
            .arg(added);
    if (unread > 0)
        said += QLatin1Char(' ') +
                (unread == 1
                     ? tr("Une ligne sans nom ni place lisibles laissée de côté.")
                     : tr("%1 lignes sans nom ni place lisibles laissées de côté.").arg(unread));
    m_status->setText(said);
    return {};
}

void ObservingListWindow::chooseExport() {
    const QString csv = tr("Liste CSV (*.csv)"), cdc = tr("Liste de Cartes du Ciel (*.txt)"),
                  sol = tr("Liste de Stellarium (*.sol)");
    QString filter;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Exporter la liste"), listName() + QStringLiteral(".csv"),
        QStringList{csv, cdc, sol}.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return;
    const ListFormat format = filter == sol                           ? ListFormat::Stellarium
                              : filter == cdc                         ? ListFormat::CartesDuCiel
                              : path.endsWith(QStringLiteral(".sol")) ? ListFormat::Stellarium
                                                                      : ListFormat::Csv;
    const QString problem = exportTo(path, format);
    m_status->setText(problem.isEmpty()
                          ? tr("Liste écrite dans %1.").arg(QDir::toNativeSeparators(path))
                          : problem);
}

void ObservingListWindow::chooseImport() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Importer une liste"), QString(),
                                                      tr("Liste CSV (*.csv)"));
    if (path.isEmpty())
        return;
    const QString problem = importFrom(path);
    if (!problem.isEmpty())
        m_status->setText(problem);
}
