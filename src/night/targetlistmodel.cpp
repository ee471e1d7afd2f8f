// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/targetlistmodel.h"

#include "calculations/numbertext.h"
#include "calculations/separators.h"
#include "night/nightfigures.h"

#include <cmath>

TargetListModel::TargetListModel(QObject *parent)
    : QAbstractTableModel(parent) {}

void TargetListModel::setTargets(const sky::Catalogue *catalogue,
                                 std::vector<sky::TonightTarget> targets, const QTimeZone &zone) {
    beginResetModel();
    m_catalogue = catalogue;
    m_targets = std::move(targets);
    m_zone = zone;
    endResetModel();
}

int TargetListModel::objectAt(int row) const {
    if (row < 0 || row >= int(m_targets.size()))
        return -1;
    return m_targets[std::size_t(row)].object;
}

int TargetListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_targets.size());
}

int TargetListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString TargetListModel::familyName(sky::TargetFamily family) {
    switch (family) {
    case sky::TargetFamily::Galaxy:
        return tr("Galaxie");
    case sky::TargetFamily::OpenCluster:
        return tr("Amas ouvert");
    case sky::TargetFamily::GlobularCluster:
        return tr("Amas globulaire");
    case sky::TargetFamily::Nebula:
        return tr("Nébuleuse");
    case sky::TargetFamily::PlanetaryNebula:
        return tr("Nébuleuse planétaire");
    case sky::TargetFamily::Other:
        return tr("Autre");
    }
    return QString();
}

QString TargetListModel::fitText(const sky::FrameFit &fit) {
    switch (fit.kind) {
    case sky::FrameFit::Kind::Fits:
        return tr("tient");
    case sky::FrameFit::Kind::DiagonalOnly:
        return tr("en diagonale");
    case sky::FrameFit::Kind::FitsTurned:
        return tr("en tournant de %1°").arg(fit.turn);
    case sky::FrameFit::Kind::Mosaic:
        return tr("mosaïque %1 × %2").arg(fit.across).arg(fit.down);
    }
    return QString();
}

// "5 h 07": the figures of the night page are to the minute as well.
QString TargetListModel::hoursText(double hours) {
    const int minutes = int(std::lround(hours * 60));
    return tr("%1 h %2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString TargetListModel::text(const sky::TonightTarget &target, int column) const {
    const sky::DeepSkyObject &object = m_catalogue->object(target.object);
    const calc::Separators separators = calc::localeSeparators();
    const auto number = [&](double value, int decimals) {
        return calc::formatFixed(static_cast<long double>(value), decimals, separators);
    };
    switch (column) {
    case Name:
        return object.label();
    case Type:
        return familyName(sky::familyOf(object.type));
    case Magnitude:
        return std::isnan(object.magnitude) ? QString() : number(object.magnitude, 1);
    case Size:
        if (object.minorAxis > 0)
            return tr("%1′ × %2′").arg(number(object.majorAxis, 1), number(object.minorAxis, 1));
        return tr("%1′").arg(number(object.majorAxis, 1));
    case Fill:
        return tr("%1 %").arg(number(target.fill * 100, 0));
    case Framing:
        return fitText(target.fit);
    case Hours:
        return hoursText(target.hours);
    case Highest:
        return tr("%1°").arg(number(target.highestAltitude, 0));
    case Transit:
        // A culmination out of the darkness is no meridian flip of the night.
        return target.transit ? night::timeText(*target.transit, m_zone) : tr("de jour");
    case MoonDistance:
        return tr("%1°").arg(number(target.moonDistance, 0));
    }
    return QString();
}

QVariant TargetListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || !m_catalogue || index.row() >= int(m_targets.size()))
        return {};
    const sky::TonightTarget &target = m_targets[std::size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return text(target, index.column());
    if (role == Qt::TextAlignmentRole && index.column() != Name && index.column() != Type &&
        index.column() != Framing)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() != Name)
        return headerToolTip(index.column());
    if (role == Qt::ToolTipRole && index.column() == Name) {
        const sky::DeepSkyObject &object = m_catalogue->object(target.object);
        return QStringList{object.label(), object.commonNames.join(QStringLiteral(", "))}
            .join(u'\n')
            .trimmed();
    }
    return {};
}

QString TargetListModel::headerToolTip(int column) {
    switch (column) {
    case Highest:
        return tr("Sa plus grande hauteur pendant la nuit noire");
    case Transit:
        return tr("Son passage au méridien dans la nuit noire, où une monture équatoriale se "
                  "retourne");
    case MoonDistance:
        return tr("Sa distance à la Lune au milieu de la nuit noire");
    default:
        return {};
    }
}

QVariant TargetListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole)
        return headerToolTip(section);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Name:
        return tr("Objet");
    case Type:
        return tr("Type");
    case Magnitude:
        return tr("Mag.");
    case Size:
        return tr("Taille");
    case Fill:
        return tr("Petit côté");
    case Framing:
        return tr("Cadrage");
    case Hours:
        return tr("Heures");
    case Highest:
        return tr("Haut. max.");
    case Transit:
        return tr("Méridien");
    case MoonDistance:
        return tr("Lune");
    }
    return {};
}
