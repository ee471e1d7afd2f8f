// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/framefit.h"

#include <QAbstractTableModel>

// The mosaic's panels as a table: its name, centre and camera angle, each row computed
// when a view asks for it, so that a mosaic costs what shows of it. A mosaic of more
// panels than are listed (sky::largestListedPanelCount) has no rows.
class PanelTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, RightAscension, Declination, CameraAngle, ColumnCount };

    explicit PanelTableModel(QObject *parent = nullptr);

    // Resets the table only when the mosaic or its name changed.
    void setMosaic(const sky::MosaicGrid &grid, const QString &objectName);
    const sky::MosaicGrid &grid() const { return m_grid; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    sky::MosaicGrid m_grid;
    QString m_name;
};
