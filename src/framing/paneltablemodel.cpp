// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framing/paneltablemodel.h"

#include "framing/mosaicformats.h"
#include "sky/coordinatetext.h"

#include <QLocale>

PanelTableModel::PanelTableModel(QObject *parent)
    : QAbstractTableModel(parent) {}

void PanelTableModel::setMosaic(const sky::MosaicGrid &grid, const QString &objectName) {
    if (grid == m_grid && objectName == m_name)
        return;
    beginResetModel();
    m_grid = grid;
    m_name = objectName;
    endResetModel();
}

int PanelTableModel::rowCount(const QModelIndex &parent) const {
    if (parent.isValid() || !m_grid.listable())
        return 0;
    return int(m_grid.count());
}

int PanelTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PanelTableModel::data(const QModelIndex &index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const sky::MosaicPanel panel = m_grid.panel(index.row());
    switch (index.column()) {
    case Name:
        return panelName(m_name, index.row() + 1, m_grid.count());
    case RightAscension:
        return sky::rightAscensionText(panel.centre.ra);
    case Declination:
        return sky::declinationText(panel.centre.dec);
    case CameraAngle:
        return QLocale().toString(panel.cameraAngle, 'f', 1) + QChar(0x00B0);
    default:
        return {};
    }
}

QVariant PanelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case Name:
        return tr("Panneau");
    case RightAscension:
        return tr("Ascension droite");
    case Declination:
        return tr("Déclinaison");
    case CameraAngle:
        return tr("Angle");
    default:
        return {};
    }
}
