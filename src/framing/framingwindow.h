// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/framing/framinggeometry.h"
#include "calculations/separators.h"
#include "sky/framefit.h"

#include <QSize>
#include <QWidget>

#include <optional>

class FramingView;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

// The framing picture large, in a window of its own that the user may resize, for a
// closer look; its owner keeps it following the fields while it is open. Beside it, the
// object's place and shape, the camera's angle and the mosaic's panels with their
// centres, which can be copied or exported for capture software.
class FramingWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own that lives as long as parent.
    explicit FramingWindow(QWidget *parent);

    // Large enough for the picture's legend and two lines of its description.
    static constexpr QSize minimumWindowSize{320, 240};

    FramingView *view() const { return m_view; }
    // The picture, and below it the same in words.
    void setPicture(const calc::framing::FramingSizes &sizes, const QString &description,
                    const calc::Separators &separators);
    // The page's fields of the object's place and shape, shown here from now on.
    void setSkyInputs(QWidget *inputs);
    // The panels of the mosaic (one panel: none to show), named after the object.
    void setMosaic(const sky::Mosaic &mosaic, const QString &objectName, double rotation);
    // Why the sky is missing, shown once under the picture; empty when all is well.
    void setSkyProblem(const QString &problem);
    // The frame's centre on the sky (none without a sky), and whether the user moved it
    // off the object, which the button "Recentrer" undoes.
    void setFrameCentre(const std::optional<sky::SkyPosition> &centre, bool moved);
    QLabel *frameCentreLabel() const { return m_frameCentre; }
    QPushButton *recentreButton() const { return m_recentre; }

Q_SIGNALS:
    void recentred();

public:
    QTableWidget *panelTable() const { return m_panels; }
    // The panels as CSV: a header line, then name, RA (hours), Dec (degrees), rotation.
    QString panelsCsv() const;
    // Copies the panels (as CSV) to the clipboard; writes them to a file.
    void copyPanels() const;
    bool exportPanels(const QString &path) const;

    // The description as shown: no line break inside an angle ("1° 2,4′").
    static QString withoutBreaksInFigures(const QString &text);

private:
    void exportPanelsAs();
    void updateDescription();
    void fillPanelTable();

    FramingView *m_view;
    QLabel *m_description;
    QVBoxLayout *m_side;
    QTableWidget *m_panels;
    QPushButton *m_copy;
    QPushButton *m_export;
    QLabel *m_frameCentre;
    QPushButton *m_recentre;
    QString m_descriptionText;
    QString m_skyProblem;
    struct PanelRow {
        QString name;
        double ra = 0;
        double dec = 0;
        double rotation = 0;
        bool operator==(const PanelRow &) const = default;
    };
    QList<PanelRow> m_rows;
};
