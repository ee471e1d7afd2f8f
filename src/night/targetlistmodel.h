// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/tonighttargets.h"

#include <QAbstractTableModel>
#include <QTimeZone>

// Tonight's targets as the list shows them: the object, its hours, how much of the
// frame's short side it fills, how it sits in the frame, its size, type and magnitude.
class TargetListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Name,
        Hours,
        Highest,
        Transit,
        MoonDistance,
        Fill,
        Framing,
        Size,
        Type,
        Magnitude,
        ColumnCount
    };

    explicit TargetListModel(QObject *parent = nullptr);

    // The catalogue must outlive the model's rows (the program's stays loaded); times are
    // written in the zone.
    void setTargets(const sky::Catalogue *catalogue, std::vector<sky::TonightTarget> targets,
                    const QTimeZone &zone = QTimeZone::utc());
    const std::vector<sky::TonightTarget> &targets() const { return m_targets; }
    // The catalogue index of a row's object.
    int objectAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Words for a family, a fit and hours, shared with the window's filters.
    static QString familyName(sky::TargetFamily family);
    static QString fitText(const sky::FrameFit &fit);
    static QString hoursText(double hours);

private:
    QString text(const sky::TonightTarget &target, int column) const;
    static QString headerToolTip(int column);

    const sky::Catalogue *m_catalogue = nullptr;
    std::vector<sky::TonightTarget> m_targets;
    QTimeZone m_zone;
};
