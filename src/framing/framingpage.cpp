// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framing/framingpage.h"

#include "framing/framingview.h"
#include "framing/framingwindow.h"
#include "object/cataloguefield.h"
#include "object/catalogueobject.h"
#include "sky/bodynames.h"
#include "sky/coordinatetext.h"
#include "ui_framingpage.h"

#include "calculations/framing/formulas.h"
#include "calculations/numbertext.h"

#include <QCheckBox>
#include <QLocale>

using namespace Qt::StringLiterals;

FramingPage::FramingPage(QWidget *parent)
    : TTabSheet(parent) {}

FramingPage::~FramingPage() {
    if (m_skyInputs && !m_skyInputs->parent())
        delete m_skyInputs.data();
    if (m_catalogueBar && !m_catalogueBar->parent())
        delete m_catalogueBar.data();
}

void FramingPage::setPicture(const calc::framing::FramingPicture &picture) {
    m_picture = picture;
    refreshPicture();
}

void FramingPage::build() {
    if (m_ui)
        return;
    m_ui = std::make_unique<Ui_FramingPage>();
    m_ui->setupUi(this);
    // Each control in the order of its table; a control missing from the page's
    // description does not compile.
#define VISTAPLAN_BIND(control, ...) m_ui->control,
    m_edits = {VISTAPLAN_FRAMING_FIELDS(VISTAPLAN_BIND)};
#undef VISTAPLAN_BIND
    connect(m_ui->Image31, &FramingView::activated, this, &FramingPage::openFramingWindow);
    // The fit may say more than its box shows (the fewest panels at another angle): it
    // shows from its start, and whole in the box's tooltip when cut.
    QLineEdit *fit = edit(calc::out::objectFit);
    connect(fit, &QLineEdit::textChanged, fit, [fit](const QString &text) {
        fit->setCursorPosition(0);
        const bool cut =
            fit->fontMetrics().horizontalAdvance(text) > fit->contentsRect().width() - 4;
        fit->setToolTip(cut ? text : QString());
    });
    m_catalogueField = new CatalogueField(edit(calc::in::catalogueName));
    connect(m_catalogueField, &CatalogueField::chosen, this, &FramingPage::catalogueObjectChosen);
    connect(m_catalogueField, &CatalogueField::bodyChosen, this, &FramingPage::catalogueBodyChosen);
    // Controls made while the page is already showing stay hidden unless shown.
    if (isVisible()) {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->show();
    }
    // The object's place and shape, the camera's angle and the overlap show in the large
    // window, where there is room for them; until it opens they wait outside the page.
    m_skyInputs = m_ui->SkyInputs;
    m_skyInputs->hide();
    m_skyInputs->setParent(nullptr);
    // Laid out now, so that its captions and units stand where they will show.
    m_skyInputs->layout()->setGeometry(QRect(QPoint(), m_skyInputs->sizeHint()));
    // The field "Catalogue :" stands beside the page's tab, where the window puts it;
    // the picture keeps the column's height.
    m_catalogueBar = m_ui->CatalogueBar;
    m_catalogueBar->setParent(nullptr);
    Q_EMIT built();
    placeInFocusChain();
}

// Controls made now come last in the window's focus chain, after the object panel; Tab
// must reach the page's own inputs first, so they go back right after the page, the
// field "Catalogue :" beside the tab first, then top to bottom and left to right (the
// eyepiece list, made with the window, among them).
void FramingPage::placeInFocusChain() {
    QList<QWidget *> own;
    for (QWidget *next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next))
            own << next;
    }
    std::stable_sort(own.begin(), own.end(), [this](const QWidget *a, const QWidget *b) {
        const QPoint pa = a->mapTo(this, QPoint()), pb = b->mapTo(this, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    if (QLineEdit *catalogue = edit(calc::in::catalogueName); catalogue->window() == window())
        own.prepend(catalogue);
    // Qt orders only widgets that take the focus: the page does, for this moment.
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    QWidget *previous = this;
    for (QWidget *widget : std::as_const(own)) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    setFocusPolicy(policy);
}

QLineEdit *FramingPage::edit(calc::Field field) const {
    if (!calc::onFramingPage(field))
        return nullptr;
    return m_edits[std::size_t(int(field) - calc::windowFieldCount)];
}

FramingView *FramingPage::picture() const {
    return m_ui ? m_ui->Image31 : nullptr;
}

void FramingPage::refreshPicture() {
    const bool pageShows = m_ui && m_ui->Image31->isVisible();
    const bool windowShows = m_framingWindow && m_framingWindow->isVisible();
    if (!pageShows && !windowShows)
        return;
    const calc::Separators separators = calc::localeSeparators();
    const std::optional<SkyScene> scene = skyScene();
    if (m_ui) {
        m_ui->Image31->setSky(scene);
        m_ui->Image31->setPicture(m_picture.sizes, m_picture.description, separators);
    }
    if (m_framingWindow) {
        m_framingWindow->view()->setSky(scene);
        m_framingWindow->setPicture(m_picture.sizes, m_picture.description, separators);
        m_framingWindow->setMosaic(mosaicPlan(), mosaicProblem());
        m_framingWindow->setSkyProblem(skyData().problem());
        m_framingWindow->setFrameCentre(
            scene ? std::optional(frameCentre(*scene)) : std::nullopt,
            scene && (scene->frameOffset.xi != 0 || scene->frameOffset.eta != 0));
    }
}

void FramingPage::openFramingWindow() {
    if (!m_framingWindow) {
        m_framingWindow = new FramingWindow(this);
        if (m_skyInputs)
            m_framingWindow->setSkyInputs(m_skyInputs);
        connect(m_framingWindow->view(), &FramingView::frameMoved, this, &FramingPage::moveFrame);
        connect(m_framingWindow->view(), &FramingView::turned, this, &FramingPage::turnFrame);
        connect(m_framingWindow, &FramingWindow::recentred, this,
                [this] { moveFrame(sky::PlanePoint{}); });
        connect(m_framingWindow, &FramingWindow::alignedPanelsChanged, this,
                &FramingPage::alignPanels);
        m_framingWindow->setSettingsLocator(m_locate);
        m_framingWindow->alignedPanelsBox()->setChecked(m_alignedPanels);
    }
    m_framingWindow->show();
    m_framingWindow->raise();
    m_framingWindow->activateWindow();
    refreshPicture();
}

void FramingPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    build();
    refreshPicture();
}

std::optional<SkyScene> FramingPage::skyScene() const {
    if (!m_ui)
        return std::nullopt;
    if (!m_picture.place)
        return std::nullopt;
    SkyScene scene;
    scene.centre = *m_picture.place;
    scene.objectName = edit(calc::in::catalogueName)->text().trimmed();
    // A frame moved off another object starts again on this one.
    if (m_frameMovedAround == scene.centre)
        scene.frameOffset = m_frameOffset;
    scene.alignedPanels = m_alignedPanels;
    return scene;
}

void FramingPage::alignPanels(bool aligned) {
    m_alignedPanels = aligned;
    refreshPicture();
}

void FramingPage::setSettingsLocator(presets::SettingsLocator locate) {
    m_locate = std::move(locate);
    if (m_framingWindow)
        m_framingWindow->setSettingsLocator(m_locate);
}

void FramingPage::setMinimumAltitudeSource(std::function<QString()> source) {
    m_minimumAltitude = std::move(source);
}

MosaicPlan FramingPage::mosaicPlan() const {
    MosaicPlan plan;
    const std::optional<SkyScene> scene = skyScene();
    if (!scene)
        return plan;
    plan.name = edit(calc::in::catalogueName)->text().section(u" · "_s, 0, 0);
    plan.grid = sceneMosaic(*scene, m_picture.sizes);
    plan.minimumAltitude = minimumAltitude(&plan.minimumAltitudeProblem);
    return plan;
}

// The night page's minimum altitude in degrees: none when empty, and a problem when it
// does not read as an altitude.
std::optional<double> FramingPage::minimumAltitude(QString *problem) const {
    const QString text = m_minimumAltitude ? m_minimumAltitude().trimmed() : QString();
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<long double> value = calc::parseNumber(text, calc::localeSeparators());
    if (value && *value >= -90 && *value <= 90)
        return double(*value);
    if (problem)
        *problem = tr("La hauteur minimale « %1 » de la page Nuit ne se lit pas comme une "
                      "hauteur de −90° à 90°.")
                       .arg(text);
    return std::nullopt;
}

// What keeps the panels from a capture program: a place, an angle or an overlap that does
// not read, no frame, or more panels than a plan for a night holds.
QString FramingPage::mosaicProblem() const {
    if (!m_ui)
        return tr("La page Cadrage n'est pas encore construite.");
    const calc::Separators separators = calc::localeSeparators();
    const auto reads = [&](calc::Field field, long double low, long double high) {
        const QString text = edit(field)->text().trimmed();
        const std::optional<long double> value = calc::parseNumber(text, separators);
        return text.isEmpty() || (value && *value >= low && *value <= high);
    };
    if (!m_picture.place) {
        const QString ra = edit(calc::in::rightAscension)->text(),
                      dec = edit(calc::in::declination)->text();
        if (ra.trimmed().isEmpty() && dec.trimmed().isEmpty())
            return tr("Pas de panneaux sans la place de l'objet : choisissez-le dans "
                      "« Catalogue : » ou donnez son ascension droite et sa déclinaison.");
        return tr("Pas de panneaux sans la place de l'objet : son ascension droite « %1 » et sa "
                  "déclinaison « %2 » doivent se lire.")
            .arg(ra, dec);
    }
    if (!reads(calc::in::sensorRotation, -calc::framing::largestCameraAngle,
               calc::framing::largestCameraAngle))
        return tr("L'angle de la caméra « %1 » ne se lit pas comme un angle de −360° à 360°.")
            .arg(edit(calc::in::sensorRotation)->text());
    if (!reads(calc::in::mosaicOverlap, 0, calc::framing::largestOverlapPercent))
        return tr("Le recouvrement « %1 » ne se lit pas comme une part de 0 à 90 %.")
            .arg(edit(calc::in::mosaicOverlap)->text());
    if (!m_picture.sizes.frameWidth || !m_picture.sizes.frameHeight)
        return tr("Pas de panneaux sans le champ du capteur : sa focale, la taille de ses cellules "
                  "et leur nombre doivent se lire.");
    const sky::MosaicGrid grid = mosaicPlan().grid;
    if (!grid.listable())
        return tr("Mosaïque de %1 × %2 panneaux : trop pour une nuit (au plus %3 panneaux).")
            .arg(QLocale().toString(grid.across()), QLocale().toString(grid.down()),
                 QLocale().toString(sky::largestListedPanelCount));
    return QString();
}

void FramingPage::moveFrame(const sky::PlanePoint &offset) {
    const std::optional<SkyScene> scene = skyScene();
    if (!scene)
        return;
    m_frameMovedAround = scene->centre;
    m_frameOffset = offset;
    refreshPicture();
}

// The handle's angle is written into the camera's angle as a user's typing would be, so
// that the figures, the fit and the mosaic follow.
void FramingPage::turnFrame(double cameraAngle) {
    if (!m_ui)
        return;
    edit(calc::in::sensorRotation)->setText(typedText(cameraAngle, calc::localeSeparators()));
}
