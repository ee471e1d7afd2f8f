// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldtable.h"
#include "night/nightfigures.h"
#include "sky/nightevents.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

class AltitudeChart;
class NightWindow;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class YearStripView;

// The page "Nuit": an observing site (its preset list comes from the window), the
// night's date, the object (fixed J2000 coordinates, the Moon or a planet), the
// object's altitude chart with the twilight and the Moon, the night's figures in words
// and the year strip. Its controls are built when it is first shown and nothing is
// computed before: start-up pays nothing for it.
class NightPage : public QWidget {
    Q_OBJECT

public:
    explicit NightPage(QWidget *parent = nullptr);
    ~NightPage() override;

    bool isBuilt() const { return m_chart != nullptr; }
    void build();
    // The edit box of a site field; null before build().
    QLineEdit *edit(calc::Field field) const;

    QDateEdit *dateEdit() const { return m_date; }
    QComboBox *targetList() const { return m_target; }
    QLineEdit *rightAscensionEdit() const { return m_rightAscension; }
    QLineEdit *declinationEdit() const { return m_declination; }
    AltitudeChart *chart() const { return m_chart; }
    YearStripView *yearStrip() const { return m_strip; }
    QLabel *figuresLabel() const { return m_figures; }
    NightWindow *nightWindow() const { return m_window; }
    // The last figures computed (empty before the page was first shown).
    const night::FigureTexts &figures() const { return m_texts; }
    // The reason a field is marked, or empty.
    QString problem(QLineEdit *edit) const;

    // Computes now what a change has scheduled (the tests and the benchmark call it).
    void refresh();
    void openNightWindow();

Q_SIGNALS:
    void built();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Inputs;
    static QString zoneTextOfSystem();
    std::optional<Inputs> readInputs();
    void mark(QLineEdit *edit, const QString &problem);
    void schedule();
    void chooseNight(const QDate &night);

    std::array<QLineEdit *, calc::nightFieldCount> m_edits{};
    QDateEdit *m_date = nullptr;
    QComboBox *m_target = nullptr;
    QLineEdit *m_rightAscension = nullptr;
    QLineEdit *m_declination = nullptr;
    AltitudeChart *m_chart = nullptr;
    YearStripView *m_strip = nullptr;
    QLabel *m_figures = nullptr;
    NightWindow *m_window = nullptr;
    QTimer m_refresh;
    night::FigureTexts m_texts;
    QString m_stripKey; // what the shown strip was computed for
};
