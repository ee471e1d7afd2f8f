// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/nightinputs.h"

#include "night/siteinput.h"

#include "night/datefield.h"
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

namespace night {

namespace {

using calc::Field;

const char problemProperty[] = "nightProblem";

// A problem stops the figures (red); a warning only says what may be wrong (yellow).
enum class Mark { Problem, Warning };

void mark(QLineEdit *edit, const QString &text, Mark kind = Mark::Problem) {
    edit->setProperty(problemProperty, kind == Mark::Problem ? text : QString());
    QPalette palette = edit->palette();
    const QColor colour = text.isEmpty()          ? QPalette().color(QPalette::Base)
                          : kind == Mark::Problem ? QColor(0xff, 0xd6, 0xd6)
                                                  : QColor(0xff, 0xf1, 0xb8);
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
    edit->setToolTip(text);
    edit->setAccessibleDescription(text);
}

QString joined(const QStringList &parts) {
    return parts.join(QChar(0x1f));
}

// The site's fields read into the request; false when one of them is marked.
bool readSite(const Controls &controls, sky::NightRequest &r) {
    bool ok = true;
    const auto angle = [&](Field field, double limit) {
        QLineEdit *edit = controls.field(field);
        const AngleRead read = readAngle(edit->text(), limit);
        mark(edit, read.problem);
        ok = ok && read.value.has_value();
        return read.value.value_or(0);
    };
    r.site.latitude = angle(calc::site::latitude, 90);
    r.site.longitude = angle(calc::site::longitude, 180);
    QLineEdit *elevationEdit = controls.field(calc::site::elevation);
    const AngleRead elevation = readElevation(elevationEdit->text());
    mark(elevationEdit, elevation.problem);
    ok = ok && elevation.value.has_value();
    r.site.elevation = elevation.value.value_or(0);
    r.minimumAltitude = angle(calc::site::minimumAltitude, 90);
    QLineEdit *zoneEdit = controls.field(calc::site::timeZone);
    const ZoneRead zone = readZone(zoneEdit->text(), r.site.longitude, controls.date->date());
    // An empty zone is the longitude's, which the field shows in its place.
    zoneEdit->setPlaceholderText(zoneText(zoneOfLongitude(r.site.longitude)));
    if (!zone.problem.isEmpty())
        mark(zoneEdit, zone.problem);
    else
        mark(zoneEdit, zone.warning, Mark::Warning);
    if (zoneEdit->text().trimmed().isEmpty())
        zoneEdit->setToolTip(Inputs::tr("Vide : le fuseau que suggère la longitude, %1.")
                                 .arg(zoneEdit->placeholderText()));
    ok = ok && zone.problem.isEmpty();
    r.zone = zone.zone;
    QLineEdit *horizonEdit = controls.field(calc::site::horizonProfile);
    const ProfileRead profile = readProfile(horizonEdit->text());
    mark(horizonEdit, profile.problem);
    ok = ok && profile.problem.isEmpty();
    r.horizon = profile.profile;
    return ok;
}

QStringList siteTexts(const Controls &controls) {
    QStringList texts;
    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (isSiteField(row.field))
            texts << controls.field(row.field)->text();
    }
    return texts;
}

// The object of the list: typed coordinates, the framed object or a body.
bool readTarget(const Controls &controls, const FramedObject &framed, Inputs &in) {
    const int choice = controls.target->currentData().toInt();
    const bool typed = choice == typedCoordinatesItem;
    controls.rightAscension->setEnabled(typed);
    controls.declination->setEnabled(typed);
    mark(controls.rightAscension, QString());
    mark(controls.declination, QString());
    sky::NightRequest &r = in.request;
    if (typed) {
        const AngleRead ra = readRightAscension(controls.rightAscension->text());
        const AngleRead dec = readAngle(controls.declination->text(), 90);
        mark(controls.rightAscension, ra.problem);
        mark(controls.declination, dec.problem);
        r.target = sky::Target::fixed(ra.value.value_or(0), dec.value.value_or(0));
        in.objectName = controls.rightAscension->text() + u' ' + controls.declination->text();
        return ra.value && dec.value;
    }
    if (choice == observingListItem) {
        in.listChosen = true;
        in.listed = parseList(controls.field(calc::list::objects)->text());
        in.withoutTarget = in.listed.isEmpty();
        const sky::SkyPosition first =
            in.listed.isEmpty() ? sky::SkyPosition{} : in.listed.front().place;
        r.target = sky::Target::fixed(first.ra, first.dec);
        in.objectName = in.listed.isEmpty()
                            ? QString()
                            : in.listed.front().name.section(QStringLiteral(" · "), 0, 0);
        return true;
    }
    if (choice == framedObjectItem) {
        // Without a place the Sun's and the Moon's figures still stand.
        in.withoutTarget = !framed.place;
        const sky::SkyPosition place = framed.place.value_or(sky::SkyPosition{});
        r.target = sky::Target::fixed(place.ra, place.dec);
        in.objectName = framed.name.section(QStringLiteral(" · "), 0, 0).trimmed();
    } else {
        r.target = sky::Target::of(sky::Body(choice));
        in.objectName = controls.target->currentText();
    }
    return true;
}

} // namespace

QString problem(const QLineEdit *edit) {
    return edit->property(problemProperty).toString();
}

Inputs readInputs(const Controls &controls, const FramedObject &framed) {
    Inputs in;
    sky::NightRequest &r = in.request;
    r.date = controls.date->date();
    const bool siteReads = readSite(controls, r);
    in.siteKey = joined(siteTexts(controls) << r.date.toString(Qt::ISODate));
    if (siteReads)
        in.siteNight = r;
    const bool targetReads = readTarget(controls, framed, in);
    in.complete = siteReads && targetReads;
    if (in.complete) {
        const QString place = framed.place ? QString::number(framed.place->ra, 'g', 17) + u' ' +
                                                 QString::number(framed.place->dec, 'g', 17)
                                           : QString();
        in.stripKey = joined(siteTexts(controls)
                             << controls.target->currentText() << controls.rightAscension->text()
                             << controls.declination->text() << place
                             << QString::number(r.date.year()) << listText(in.listed.mid(0, 1)));
    }
    return in;
}

} // namespace night
