// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "about/APropos.h"
#include "about/AboutDlg.h" // completes the window type that the component names
#include "art/art.h"
#include "calculations/recalculation.h"
#include "exchange/presetexchangeui.h"
#include "framing/framingwindow.h"
#include "object/catalogueobject.h"
#include "sky/skydata.h"
#include "widgets/combobox.h"
#include "widgets/errorbox.h"
#include "widgets/tabsheet.h"
#include "window/accessiblenames.h"
#include "window/inputmarks.h"
#include "window/lengthmarks.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>

#include <utility>

using calc::Field;
using calc::Switch;
using presets::Kind;

TForm1::TForm1(presets::SettingsLocator locate, QWidget *parent)
    : QWidget(parent)
    , m_fields(buildControls(), [this] { RadioGroup1Click(); })
    , m_presets(m_fields, locate)
    , APropos1(new TAPropos(this)) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(569, 385);
    setWindowIcon(art::programIcon());
    accessibility::installWindowRole(staticMetaObject);
    accessibility::installWindowRole(FramingWindow::staticMetaObject);
    const QIcon save(art::saveGlyph()), erase(art::deleteGlyph());
    for (Kind kind : presets::allKinds()) {
        const PresetControls &controls = m_fields.presetControls(kind);
        controls.save->setIcon(save);
        controls.erase->setIcon(erase);
        // A first version's list keeps what its selection key reads back whole.
        if (presets::isFirstVersionKind(kind))
            controls.list->lineEdit()->setMaxLength(int(presets::firstVersionValueLength));
        lengthmarks::watch(controls.list->lineEdit());
    }

    // The heading interrupts its separator line: sized to its text, centred on the line.
    Label8->adjustSize();
    Label8->resize(Label8->width() + 6, Label8->height());
    Label8->move(Bevel3->x() + (Bevel3->width() - Label8->width()) / 2, Label8->y());

    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (m_fields.edit(row.field)) {
            setUpField(row.field);
            lengthmarks::watch(m_fields.edit(row.field));
        } else // held until its page is built
            m_fields.setText(row.field, calc::startText(row.field, calc::localeSeparators()));
    }
    for (const calc::SwitchInfo &row : calc::switchTable)
        keepCheckedTabStop(m_fields.radio(row.button));
    QPalette link = Label24->palette();
    link.setColor(QPalette::WindowText, Qt::blue);
    Label24->setPalette(link);
    Label24->installEventFilter(this);
    // The object modes are a list in the window description, which is not translated.
    RadioGroup1->setItemText(0, tr("Planètaire"));
    RadioGroup1->setItemText(1, tr("Ciel profond"));
    accessibility::updateNames(m_fields);
    connectHandlers();
    m_marks = std::make_unique<InputMarks>(m_fields, this, [] { return calc::localeSeparators(); });
    // The mosaic's exports never replace the settings file, and hand the page Nuit's
    // minimum altitude to the Ekos scheduler.
    TabSheet5->setSettingsLocator(locate);
    TabSheet5->setMinimumAltitudeSource(
        [this] { return m_fields.text(calc::site::minimumAltitude); });
    m_exchange = std::make_unique<PresetExchangeUi>(*this, m_fields, std::move(locate));

    errorbox::reportErrors(this, [this] { FormCreate(); });
}

TForm1::~TForm1() = default;

// The controls come from the window description, in the window's font from the
// start (a later font change would lay every text out twice); the start texts and
// modes come from the field table, before any handler is bound.
FormControls TForm1::buildControls() {
    setFont(windowFont());
    setupUi(this);
    // Each control in the order of its table; a control missing from the window
    // description does not compile.
#define VISTAPLAN_BIND(control, ...) control,
#define VISTAPLAN_BIND_KIND(kind, prefix, selectionKey, keys, list, save, erase)                   \
    PresetControls{list, save, erase},
    const FormControls controls{{VISTAPLAN_WINDOW_FIELDS(VISTAPLAN_BIND)},
                                {VISTAPLAN_SWITCHES(VISTAPLAN_BIND)},
                                {VISTAPLAN_PRESET_KINDS(VISTAPLAN_BIND_KIND)},
                                RadioGroup1};
#undef VISTAPLAN_BIND
#undef VISTAPLAN_BIND_KIND
    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (QLineEdit *edit = controls.edits[std::size_t(row.field)])
            edit->setText(calc::startText(row.field));
    }
    for (const calc::SwitchInfo &row : calc::switchTable)
        controls.switches[std::size_t(row.button)]->setChecked(row.checkedAtStart);
    return controls;
}

presets::SettingsLocator TForm1::defaultLocator() {
    return [] { return presets::locateUserSettings(QCoreApplication::applicationFilePath()); };
}

void TForm1::connectHandlers() {
    for (QRadioButton *b : {RadioButton11, RadioButton12})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RadioButton11Click();
        });
    for (QRadioButton *b : {RadioButton31, RadioButton32})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RadioButtonClick();
        });
    connect(RadioGroup1, &TRadioGroup::itemClicked, this, &TForm1::RadioGroup1Click);
#define VISTAPLAN_CONNECT_PRESETS(kind, prefix, selectionKey, keys, list, save, erase)             \
    connect(list, &TComboBox::changed, this, &TForm1::list##Change);                               \
    connect(save, &QPushButton::clicked, this, &TForm1::save##Click);                              \
    connect(erase, &QPushButton::clicked, this, &TForm1::erase##Click);
    VISTAPLAN_PRESET_KINDS(VISTAPLAN_CONNECT_PRESETS)
#undef VISTAPLAN_CONNECT_PRESETS
    m_fields.setHeldInputHandler([this] { EditChange(); });
    m_fields.setBeforeSwitchHandler([this] { runDueRecalculation(); });
    connect(TabSheet5, &FramingPage::built, this, &TForm1::framingPageBuilt);
    // Beside the page "Cadrage", whose figures include the Barlow and the binning, the
    // object panel says at which focal length its own figures are.
    connect(PageControl2, &QTabWidget::currentChanged, this, [this] {
        Panel1->setToolTip(PageControl2->currentWidget() == TabSheet5
                               ? tr("Les chiffres de ce panneau sont à la focale propre du "
                                    "télescope, sans Barlow ni réducteur, en pixels sans binning.")
                               : QString());
        showCatalogueBar();
    });
    connect(TabSheet6, &NightPage::built, this, &TForm1::nightPageBuilt);
    connect(TabSheet5, &FramingPage::catalogueObjectChosen, this, &TForm1::catalogueObjectChosen);
    connect(TabSheet6, &NightPage::catalogueObjectChosen, this, &TForm1::catalogueObjectChosen);
    connect(TabSheet5, &FramingPage::catalogueBodyChosen, this, &TForm1::catalogueBodyChosen);
    connect(TabSheet6, &NightPage::catalogueBodyChosen, this, &TForm1::catalogueBodyChosen);
    // The about link is a label: F1 reaches it from the keyboard too.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &TForm1::Label24Click);
}

void TForm1::FormCreate() {
    LoadSelections();
}

void TForm1::FormClose() {
    SaveSelections();
}

void TForm1::LoadSelections() {
    writeMany([this] { m_presets.loadSelections(); });
}

// A mode switch among the writes first runs the recalculation due, while the old roles
// hold, so every field ends with the text that a recalculation after each write gives.
void TForm1::writeMany(const std::function<void()> &writes) {
    if (m_writingMany) {
        writes();
        return;
    }
    m_writingMany = true;
    try {
        writes();
    } catch (...) {
        m_writingMany = false;
        runDueRecalculation();
        throw;
    }
    m_writingMany = false;
    runDueRecalculation();
}

void TForm1::SaveSelections() {
    m_presets.saveSelections();
}

void TForm1::EditChange() {
    if (m_writingMany)
        m_recalculationDue = true;
    else
        recalculate();
}

void TForm1::runDueRecalculation() {
    if (std::exchange(m_recalculationDue, false))
        recalculate();
}

void TForm1::recalculate() {
    const calc::framing::FramingPicture picture =
        calc::recalculate(m_fields, calc::localeSeparators());
    TabSheet5->setPicture(picture);
    // The night page follows the object and the frame (it computes only when shown).
    const QString placeText =
        QStringList{m_fields.text(calc::in::rightAscension), m_fields.text(calc::in::declination)}
            .join(QLatin1Char(' '));
    TabSheet6->followFramedObject(
        {m_fields.text(calc::in::catalogueName), placeText, picture.place}, picture.sizes);
    Q_EMIT recalculated();
}

// A field's role, and the key filter that every edit box carries.
void TForm1::setUpField(Field field) {
    if (m_fields.isInput(field))
        makeInput(field);
    else
        makeOutput(field);
    m_fields.edit(field)->installEventFilter(this);
}

// The framing page's edit boxes become its fields, with the texts the window held for
// them, and are set up as the others are at start.
void TForm1::framingPageBuilt() {
    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (!calc::onFramingPage(row.field))
            continue;
        m_fields.attach(row.field, TabSheet5->edit(row.field));
        setUpField(row.field);
        m_marks->watch(row.field);
        lengthmarks::watch(m_fields.edit(row.field));
    }
    accessibility::updateNames(m_fields);
    PageControl2->setCornerWidget(TabSheet5->catalogueBar(), Qt::TopRightCorner);
    showCatalogueBar();
}

// The field "Catalogue :" shows beside the tabs with the page it serves only: the
// telescope's and the sensor's pages stay as they are.
void TForm1::showCatalogueBar() {
    if (QWidget *bar = TabSheet5->catalogueBar())
        bar->setVisible(PageControl2->currentWidget() == TabSheet5);
}

// The night page's site fields take their held texts; the page computes from them
// itself, so they carry the key filter but no recalculation.
void TForm1::nightPageBuilt() {
    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (!calc::onNightPage(row.field))
            continue;
        m_fields.attach(row.field, TabSheet6->edit(row.field));
        m_fields.edit(row.field)->installEventFilter(this);
        lengthmarks::watch(m_fields.edit(row.field));
    }
    for (QLineEdit *edit : {TabSheet6->rightAscensionEdit(), TabSheet6->declinationEdit(),
                            TabSheet6->catalogueEdit()})
        lengthmarks::watch(edit);
    accessibility::updateNames(m_fields);
}

// An object chosen in the catalogue, on whichever page: the object's fields take it.
void TForm1::catalogueObjectChosen(int index) {
    const sky::Catalogue &catalogue = skyData().catalogue();
    if (index < 0 || index >= catalogue.size())
        return;
    writeMany(
        [&] { fillFromCatalogue(m_fields, catalogue.object(index), calc::localeSeparators()); });
    if (QLineEdit *name = m_fields.edit(calc::in::catalogueName))
        name->setCursorPosition(0); // the name's start shows, not its end
}

// The Sun, the Moon or a planet chosen in a field "Catalogue :": the object's fields
// take it for the field's day, planetary mode.
void TForm1::catalogueBodyChosen(sky::Body body, const sky::Place &place) {
    writeMany([&] { fillFromBody(m_fields, body, place, calc::localeSeparators()); });
}

// Roles: an input is editable, white, a tab stop and recalculates on change; an
// output is read-only, button-face coloured, skipped by Tab and silent.
void TForm1::makeInput(Field field) {
    QLineEdit *e = m_fields.edit(field);
    e->setReadOnly(false);
    e->setFocusPolicy(Qt::StrongFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Base));
    e->setPalette(p);
    QMetaObject::Connection &c = m_changeHandlers[std::size_t(field)];
    if (!c)
        c = connect(e, &QLineEdit::textChanged, this, &TForm1::EditChange);
}

void TForm1::makeOutput(Field field) {
    QLineEdit *e = m_fields.edit(field);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Button));
    e->setPalette(p);
    disconnect(m_changeHandlers[std::size_t(field)]);
    m_changeHandlers[std::size_t(field)] = {};
}

// Gives the fields whose role follows the switch's pair the role of the checked one.
// No text changes and nothing recalculates.
void TForm1::applyRoles(Switch button) {
    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (!row.role.followsSwitch() ||
            (row.role.button != button && row.role.button != calc::partner(button)))
            continue;
        if (m_fields.isInput(row.field))
            makeInput(row.field);
        else
            makeOutput(row.field);
    }
}

// Of a pair of radio buttons only the checked one is a tab stop.
void TForm1::keepCheckedTabStop(QRadioButton *button) {
    const auto apply = [button](bool on) {
        button->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    };
    apply(button->isChecked());
    connect(button, &QRadioButton::toggled, this, apply);
}

void TForm1::RadioButton11Click() {
    applyRoles(calc::mode::focalLengthEntered);
}

void TForm1::RadioButtonClick() {
    applyRoles(calc::mode::apparentSizeEntered);
}

void TForm1::RadioGroup1Click() {
    const bool deepSky = RadioGroup1->itemIndex() == 1;
    const auto caption = [](QLabel *label, const QString &text) { label->setText(text); };
    caption(Label17, deepSky ? tr("Distance :") : tr("Diamètre :"));
    caption(Label18, deepSky ? tr("a-l") : tr("km"));
    caption(Label19, tr("Résolution :"));
    caption(Label20, deepSky ? tr("a-l/pixels") : tr("km/pixels"));
    caption(Label21, deepSky ? tr("Dimension :") : tr("Distance :"));
    caption(Label22, deepSky ? tr("a-l") : tr("km"));
    caption(Label23, tr("ua"));
    accessibility::updateNames(m_fields);
    EditChange();
}

void TForm1::presetListChange(Kind kind) {
    errorbox::reportErrors(
        this, [this, kind] { writeMany([this, kind] { m_presets.listChanged(kind); }); });
}

void TForm1::presetSaveClick(Kind kind) {
    errorbox::reportErrors(this, [this, kind] { m_presets.save(kind); });
}

void TForm1::presetDeleteClick(Kind kind) {
    errorbox::reportErrors(this, [this, kind] { m_presets.remove(kind); });
}

// Opens the About window on our own executable; coming back from it recalculates once.
void TForm1::Label24Click() {
    errorbox::reportErrors(this, [this] {
        APropos1->setFilename(QCoreApplication::applicationFilePath());
        if (APropos1->OpenDlg())
            EditChange();
    });
}

// The first activation fills every output; later ones (another application, a
// message box) recalculate nothing.
bool TForm1::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        EditChange();
    }
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen *s = screen()) {
        const QRect area = s->geometry();
        const QSize size = frameGeometry().size();
        move(area.x() + qMax(0, (area.width() - size.width()) / 2),
             area.y() + qMax(0, (area.height() - size.height()) / 2));
    }
}

void TForm1::closeEvent(QCloseEvent *event) {
    // A selection store that fails is reported; the window closes all the same.
    errorbox::reportErrors(this, [this] { FormClose(); });
    event->accept();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Label24 && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton &&
            Label24->rect().contains(mouse->position().toPoint())) {
            Label24Click();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            return EditKeyPress(edit, static_cast<QKeyEvent *>(event));
    }
    return QWidget::eventFilter(watched, event);
}

// "," and "." both type the locale's decimal separator. Pasted text is not filtered.
bool TForm1::EditKeyPress(QLineEdit *edit, QKeyEvent *key) {
    const QString typed = key->text();
    if (typed != QLatin1String(",") && typed != QLatin1String("."))
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString separator(calc::localeSeparators().decimal);
    if (typed == separator)
        return false;
    if (!edit->isReadOnly())
        edit->insert(separator);
    return true;
}
