// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldtable.h"
#include "calculations/framing/framingpicture.h"

#include "framing/mosaicformats.h"
#include "framing/skyscene.h"
#include "presets/ini/settingslocation.h"
#include "sky/ephemeris.h"
#include "widgets/tabsheet.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CatalogueField;
class FramingView;
class FramingWindow;
class QLineEdit;
class Ui_FramingPage;

// The page "Cadrage": the Barlow or reducer, the eyepiece's apparent field, the binning
// and the seeing, the figures computed from them and from the other pages, and the
// framing picture. Its controls are built when it is first shown, so that start-up
// pays nothing for them; until then the window holds the fields' texts.
class FramingPage : public TTabSheet {
    Q_OBJECT

public:
    explicit FramingPage(QWidget *parent = nullptr);
    ~FramingPage() override;

    // The picture as the last recalculation left it; drawn at once where it shows.
    void setPicture(const calc::framing::FramingPicture &picture);

    bool isBuilt() const { return m_ui != nullptr; }
    // Builds the controls now if they are not yet, then announces them with built().
    void build();
    // The edit box of a field of this page; null before build().
    QLineEdit *edit(calc::Field field) const;
    // The picture on the page (null before build()), and its large window (null until
    // first opened).
    FramingView *picture() const;
    FramingWindow *framingWindow() const { return m_framingWindow; }

    // Draws the picture, and says it in words: only when the page or the large window
    // shows; each of them does it again on showing.
    void refreshPicture();
    // Opens the large window, or brings it to the front.
    void openFramingWindow();

    // The field "Catalogue :" (null before build()), and the bar that holds it with its
    // caption, for the window to place beside the page's tab.
    CatalogueField *catalogueField() const { return m_catalogueField; }
    QWidget *catalogueBar() const { return m_catalogueBar; }
    // The sky behind the frame: where the object is, when its right ascension and
    // declination read.
    std::optional<SkyScene> skyScene() const;

    // The panels handed to capture programs: the mosaic around the frame (one panel when
    // the object fits), or why they cannot be handed over now, in words.
    MosaicPlan mosaicPlan() const;
    QString mosaicProblem() const;
    // The large window's exports never replace the settings file, which locate finds.
    void setSettingsLocator(presets::SettingsLocator locate);
    // The page Nuit's minimum altitude as typed, for the Ekos scheduler's constraint.
    void setMinimumAltitudeSource(std::function<QString()> source);

Q_SIGNALS:
    void built();
    // An object chosen in "Catalogue :", by its index, or the Sun, the Moon or a planet
    // with its place for the field's day: the window fills the object's fields with it
    // (object/catalogueobject.h).
    void catalogueObjectChosen(int index);
    void catalogueBodyChosen(sky::Body body, const sky::Place &place);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void placeInFocusChain();
    void moveFrame(const sky::PlanePoint &offset);
    void turnFrame(double cameraAngle);
    void alignPanels(bool aligned);
    std::optional<double> minimumAltitude(QString *problem) const;

    static constexpr int fieldCount = calc::framingFieldCount;

    std::unique_ptr<Ui_FramingPage> m_ui;
    std::array<QLineEdit *, fieldCount> m_edits{};
    calc::framing::FramingPicture m_picture;
    FramingWindow *m_framingWindow = nullptr;
    CatalogueField *m_catalogueField = nullptr;
    QPointer<QWidget> m_skyInputs;    // without a parent until the large window takes it
    QPointer<QWidget> m_catalogueBar; // without a parent until the window places it
    // Where the user moved the frame off the object, for the object at that place.
    sky::SkyPosition m_frameMovedAround;
    sky::PlanePoint m_frameOffset;
    bool m_alignedPanels = true;
    presets::SettingsLocator m_locate;
    std::function<QString()> m_minimumAltitude;
};
