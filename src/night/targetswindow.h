// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/tonighttargets.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

class TargetsSource;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class TargetListModel;

// "Cibles de la nuit": the catalogue's objects up long enough in tonight's darkness
// from the source's site, that fit its frame (or a mosaic of a few
// panels) and fill enough of its short side, filtered by type and magnitude and sorted
// by hours or by size. The selection runs on a worker thread with its progress shown;
// any change of the site, the date, the frame or the criteria stops it and starts it
// again. Choosing an object (Enter, a double click or the button) loads it into the
// object page. Escape closes the window.
class TargetsWindow : public QWidget {
    Q_OBJECT

public:
    TargetsWindow(const TargetsSource *source, QWidget *parent);
    ~TargetsWindow() override;

    QDoubleSpinBox *hoursBox() const { return m_hours; }
    QSpinBox *fillBox() const { return m_fill; }
    QSpinBox *panelsBox() const { return m_panels; }
    QDoubleSpinBox *magnitudeBox() const { return m_magnitude; }
    QSpinBox *moonDistanceBox() const { return m_moonDistance; }
    QComboBox *typeList() const { return m_type; }
    QComboBox *orderList() const { return m_order; }
    QTableView *list() const { return m_list; }
    QLabel *status() const { return m_status; }
    QProgressBar *progress() const { return m_progress; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *chooseButton() const { return m_choose; }
    QPushButton *addToListButton() const { return m_addToList; }
    // Says, under the list, what adding the selected rows to the observing list did.
    void sayAdded(int added, int selected);
    TargetListModel *model() const { return m_model; }
    bool isRunning() const { return m_watcher.isRunning(); }

    // Starts the selection now (a change schedules it) and stops the one running.
    void restart();
    void stop();

Q_SIGNALS:
    // The catalogue index of the object chosen.
    void chosen(int index);
    // The catalogue indices of the selected rows, for the observing list.
    void addToListWanted(const QList<int> &objects);
    // A selection ended, with its list shown (or stopped, or impossible).
    void finished();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Outcome {
        std::vector<sky::TonightTarget> targets;
        double darkHours = 0;
        bool stopped = false;
    };
    void setUpCriteria();
    QLayout *criteriaLayout();
    void setUpList();
    void connectControls();
    void schedule();
    void stopWorker();
    void showOutcome();
    void chooseCurrent();
    sky::TargetCriteria criteria() const;

    const TargetsSource *m_source;
    QDoubleSpinBox *m_hours;
    QSpinBox *m_fill;
    QSpinBox *m_panels;
    QDoubleSpinBox *m_magnitude;
    QSpinBox *m_moonDistance;
    QComboBox *m_type;
    QComboBox *m_order;
    QTableView *m_list;
    TargetListModel *m_model;
    QLabel *m_status;
    QProgressBar *m_progress;
    QPushButton *m_stop;
    QPushButton *m_choose;
    QPushButton *m_addToList;
    QTimer m_restart;
    QFutureWatcher<Outcome> m_watcher;
};
