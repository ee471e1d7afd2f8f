// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "night/nightlayout.h"
#include "night/observinglist.h"
#include "sky/nightevents.h"
#include "sky/skyposition.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class QLineEdit;

namespace night {

// The page Cadrage's object as the night sees it: its name, its place as its fields
// hold it, and that place on the sky (J2000) when it reads.
struct FramedObject {
    QString name;
    QString placeText; // "0h42m44s 41°16′09″", as the fields hold them
    std::optional<sky::SkyPosition> place;
    bool operator==(const FramedObject &) const = default;
};

// The page's inputs as they read now.
struct Inputs {
    Q_DECLARE_TR_FUNCTIONS(NightPage)

public:
    sky::NightRequest request;
    // The site and the date alone (tonight's targets), and what they were read from;
    // empty while a site field is marked.
    std::optional<sky::NightRequest> siteNight;
    QString siteKey;
    // What the year strip depends on; empty while a field is marked.
    QString stripKey;
    bool withoutTarget = false; // the framed object has no place on the sky
    QString objectName;         // as the chart's legend names it
    // The observing list's objects when it is the night's object: the first is the
    // request's target, the others drawn beside it.
    QList<ListedObject> listed;
    bool listChosen = false;
    bool complete = false;
};

// Reads each input of the page by its meaning, and marks every field that does not read
// with the reason (its tooltip and description say it).
Inputs readInputs(const Controls &controls, const FramedObject &framed);

// The reason a field is marked, or empty.
QString problem(const QLineEdit *edit);

} // namespace night
