// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "night/observinglistfiles.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TargetsSource;

// "Liste d'observation": the list chosen in its preset list (saved, deleted and loaded as
// the other presets are), its objects with what the catalogue and the page Nuit's night
// say of them, and what can be done with them: add the page Cadrage's object, remove
// some, draw them on the night's chart, export them for other programs, import a CSV
// list. The objects live in the list's field (`objects`), as the settings file keeps
// them: every change writes it, and a preset loaded into it shows here.
class ObservingListWindow : public QWidget {
    Q_OBJECT

public:
    ObservingListWindow(QLineEdit *objects, QWidget *listBar, const TargetsSource *night,
                        QWidget *parent);

    QList<night::ListedObject> objects() const;
    // Adds the objects not yet on the list; says how many were added, or why not.
    int addObjects(const QList<night::ListedObject> &objects);
    // The rows as the table shows them and the files write them.
    QList<night::ListRow> rows() const;
    // Writes the list to the file in the format; empty, or the reason it could not.
    QString exportTo(const QString &path, night::ListFormat format) const;
    // Adds the objects of a CSV list; empty, or the reason it could not.
    QString importFrom(const QString &path);

    QTableWidget *table() const { return m_table; }
    QLabel *status() const { return m_status; }
    QPushButton *addFramedButton() const { return m_addFramed; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *chartButton() const { return m_chart; }

Q_SIGNALS:
    // The page Cadrage's object is wanted on the list.
    void framedObjectWanted();
    // The list is wanted on the night's chart.
    void chartWanted();

private:
    void refill();
    void removeSelected();
    void chooseExport();
    void chooseImport();
    void writeObjects(const QList<night::ListedObject> &objects);
    QString listName() const;

    QLineEdit *m_objects;
    QWidget *m_listBar;
    const TargetsSource *m_night;
    QTableWidget *m_table;
    QLabel *m_status;
    QPushButton *m_addFramed;
    QPushButton *m_remove;
    QPushButton *m_chart;
    QPushButton *m_export;
    QPushButton *m_import;
};
