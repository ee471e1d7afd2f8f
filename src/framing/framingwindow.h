// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/framing/framinggeometry.h"
#include "calculations/separators.h"
#include "framing/mosaicformats.h"
#include "presets/ini/settingslocation.h"
#include "sky/framefit.h"

#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

class FramingView;
class PanelTableModel;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;

// The framing picture large, in a window of its own that the user may resize, for a
// closer look; its owner keeps it following the fields while it is open. Beside it, the
// object's place and shape, the camera's angle and the mosaic's panels with their
// centres, which can be copied or exported in the files capture programs import.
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
    // The panels (one for a frame that holds the object), or why they cannot be handed
    // to a capture program now, which the copy and the exports then say.
    void setMosaic(const MosaicPlan &plan, const QString &problem);
    // Why the sky is missing, shown once under the picture; empty when all is well.
    void setSkyProblem(const QString &problem);
    // The frame's centre on the sky (none without a sky), and whether the user moved it
    // off the object, which the button "Recentrer" undoes.
    void setFrameCentre(const std::optional<sky::SkyPosition> &centre, bool moved);
    QLabel *frameCentreLabel() const { return m_frameCentre; }
    QPushButton *recentreButton() const { return m_recentre; }
    QCheckBox *alignedPanelsBox() const { return m_aligned; }
    // The exports never replace the settings file, which locate finds.
    void setSettingsLocator(presets::SettingsLocator locate) { m_locate = std::move(locate); }

Q_SIGNALS:
    void recentred();
    // "Garder les panneaux alignés" checked or not.
    void alignedPanelsChanged(bool aligned);

public:
    QTableView *panelTable() const { return m_panels; }
    QLabel *panelCount() const { return m_count; }
    // The panels as Telescopius' mosaic CSV, what the copy puts on the clipboard.
    QString panelsCsv() const;
    // Copies the panels (as that CSV) to the clipboard; writes them to a file in a
    // format. Each says why it did nothing, or returns an empty text.
    QString copyPanels() const;
    QString exportPanels(const QString &path, MosaicFormat format) const;
    // The file dialog answers through this when set (the tests'): the path and the
    // format chosen, or an empty path.
    using ChooseTarget = std::function<std::pair<QString, MosaicFormat>(const QString &suggestion)>;
    void setTargetChooser(ChooseTarget choose) { m_chooseTarget = std::move(choose); }
    void exportPanelsAs();

    // The description as shown: no line break inside an angle ("1° 2,4′").
    static QString withoutBreaksInFigures(const QString &text);

private:
    void setUpPanels();
    void layOut();
    void updateDescription();
    void updatePanelCount();
    std::pair<QString, MosaicFormat> chooseTarget(const QString &suggestion);

    FramingView *m_view;
    QLabel *m_description;
    QVBoxLayout *m_side;
    QCheckBox *m_aligned;
    QLabel *m_count;
    PanelTableModel *m_model;
    QTableView *m_panels;
    QPushButton *m_copy;
    QPushButton *m_export;
    QLabel *m_frameCentre;
    QPushButton *m_recentre;
    QString m_descriptionText;
    QString m_skyProblem;
    MosaicPlan m_plan;
    QString m_problem;
    presets::SettingsLocator m_locate;
    ChooseTarget m_chooseTarget;
    QString m_lastFolder;
};
