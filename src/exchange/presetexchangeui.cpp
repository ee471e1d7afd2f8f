// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/presetexchangeui.h"

#include "calculations/separators.h"
#include "exchange/conflictdialog.h"
#include "exchange/exchangetexts.h"
#include "exchange/exportdialog.h"
#include "presets/importsource.h"
#include "presets/presetexport.h"
#include "presets/presetlists.h"
#include "presets/starterset.h"
#include "widgets/combobox.h"
#include "widgets/errorbox.h"
#include "window/language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

using presets::Kind;

namespace {

// The one local file a drag carries, or nothing.
QString draggedFile(const QMimeData *mime) {
    // A drag of two files or more counts as none, so it is left to the control under the pointer.
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return QString();
    // The address is copied, since the list returned by urls() is a temporary that dies at the end
    // of this statement.
    const QUrl url = mime->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// The import's questions go to whatever answers them: the dialog, or the function set
// in its place.
class ConflictRelay : public presets::ConflictQuestion {
public:
    // Both arguments are kept as references and must outlive the relay; importBatch() creates it
    // inside the scope of its progress object.
    ConflictRelay(const PresetExchangeUi::AskConflict &ask, ImportProgressDialog &progress)
        : m_ask(ask)
        , m_progress(progress) {}
    presets::ConflictAnswer ask(const presets::Conflict &conflict) override {
        const presets::ConflictAnswer answer = m_ask(conflict);
        // Restarts the delay if no progress dialog shows yet. With a delay of 500 ms, a question
        // asked after 300 ms and left open for a minute does not bring the dialog up at the next
        // step: another 500 ms must pass first.
        m_progress.questionAnswered();
        return answer;
    }

private:
    const PresetExchangeUi::AskConflict &m_ask;
    ImportProgressDialog &m_progress;
};

} // namespace

// The window is the QObject parent and so destroys this object; the window, the fields and what
// the locator relies on must stay valid until then.
PresetExchangeUi::PresetExchangeUi(QWidget &window, FormFields &fields,
                                   presets::SettingsLocator locate)
    : QObject(&window)
    , m_window(window)
    , m_fields(fields)
    , m_locate(std::move(locate)) {
    setObjectName(QStringLiteral("presetExchange"));
    for (Kind kind : presets::allKinds()) {
        TComboBox *list = m_fields.presetControls(kind).list;
        // An editable list's text field is a widget of its own that receives its own menu requests
        // and keys, so it is set up separately below. A list that is not editable has a null line
        // edit.
        installMenu(kind, list, list->lineEdit());
        if (list->lineEdit())
            installMenu(kind, list->lineEdit(), list->lineEdit());
    }
    // Drops are caught before any control of the window takes the file's name as text,
    // controls made later included.
    m_window.setAcceptDrops(true);
    // A filter on the application sees an event before the widget it is meant for. Qt removes the
    // filter when this object is destroyed.
    qApp->installEventFilter(this);

    // These four functions are the only places where the exchange waits for a choice from the
    // user; the rest of the code calls them through the members, so another function can stand in
    // for a dialog. Here nullopt means the dialog was cancelled.
    m_choosePresets =
        [this](Kind kind, const std::array<QStringList, presets::kindCount> &names,
               const QString &current) -> std::optional<std::vector<presets::PresetName>> {
        ExportDialog dialog(kind, names, current, &m_window);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.chosen();
    };
    m_chooseExportFile = [this](const QString &suggestion) {
        // A cancelled file dialog returns an empty string, which the callers take as the end of
        // the operation.
        return QFileDialog::getSaveFileName(&m_window, tr("Exporter les préréglages"), suggestion,
                                            tr("Préréglages (*.ini);;Tous les fichiers (*)"));
    };
    m_chooseImportFile = [this](const QString &folder) {
        return QFileDialog::getOpenFileName(
            &m_window, tr("Importer des préréglages"), folder,
            tr("Préréglages et fichiers d'oculaires (*.ini);;Tous les fichiers (*)"));
    };
    m_askConflict = [this](const presets::Conflict &conflict) {
        ConflictDialog dialog(&m_window);
        return dialog.ask(conflict);
    };
}

QString PresetExchangeUi::starterSetPath() {
    // The search runs at the first call and its result is kept even when it is empty, so a file
    // put in place later is not noticed by this object.
    if (!m_starterSetPath)
        m_starterSetPath = presets::findStarterSet(QCoreApplication::applicationDirPath());
    return *m_starterSetPath;
}

QString PresetExchangeUi::missingStarterSetText() {
    // Both values go into one arg() call, which replaces the markers in a single pass: a percent
    // sign in a folder's name is not taken for a marker.
    return tr("Les exemples ne sont pas installés : le fichier %1 est introuvable. Il est "
              "cherché dans : %2.")
        .arg(QLatin1String(presets::starterSetFileName),
             presets::starterSetPlaces(QCoreApplication::applicationDirPath())
                 .join(QStringLiteral(", ")));
}

QString PresetExchangeUi::settingsPath() const {
    // The locator is asked at each call and the path is not stored, so each operation works on the
    // location valid at that moment.
    return m_locate().path;
}

// The target is the list or its line edit. The edit, null for a list that is not editable,
// supplies the usual text commands of the menu.
void PresetExchangeUi::installMenu(Kind kind, QWidget *target, QLineEdit *edit) {
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(target, &QWidget::customContextMenuRequested, this,
            [this, kind, target, edit](const QPoint &at) { popupMenu(kind, target, edit, at); });
    // The mark by which eventFilter() recognises the widgets whose menu keys it handles, and from
    // which it gets the kind back.
    target->setProperty("vistaplanPresetKind", int(kind));
}

QMenu *PresetExchangeUi::createMenu(Kind kind, QLineEdit *edit) {
    // The standard menu of a line edit belongs to whoever asked for it, so the caller must see to
    // its deletion in both cases.
    QMenu *menu = edit ? edit->createStandardContextMenu() : new QMenu(&m_window);
    if (!menu->isEmpty())
        menu->addSeparator();
    QAction *exportAction = menu->addAction(tr("Exporter…"));
    exportAction->setObjectName(QStringLiteral("exportPresets"));
    connect(exportAction, &QAction::triggered, this, [this, kind] { exportPresets(kind); });
    QAction *importAction = menu->addAction(tr("Importer…"));
    importAction->setObjectName(QStringLiteral("importPresets"));
    connect(importAction, &QAction::triggered, this, &PresetExchangeUi::chooseAndImport);
    QAction *examples = menu->addAction(tr("Ajouter les exemples"));
    examples->setObjectName(QStringLiteral("addStarterSet"));
    examples->setEnabled(!starterSetPath().isEmpty());
    if (!examples->isEnabled()) {
        // Greyed out, it says why, and where a copy of the program's files would be found.
        examples->setToolTip(missingStarterSetText());
        examples->setStatusTip(examples->toolTip());
        menu->setToolTipsVisible(true);
    }
    connect(examples, &QAction::triggered, this, &PresetExchangeUi::addStarterSet);
    return menu;
}

void PresetExchangeUi::popupMenu(Kind kind, QWidget *target, QLineEdit *edit, const QPoint &at) {
    // A menu or a drop-down list already open keeps its place; a second request does not stack
    // another menu over it.
    if (QApplication::activePopupWidget())
        return;
    QMenu *menu = createMenu(kind, edit);
    // popup() returns at once, while the menu is still open, so the menu deletes itself on closing
    // rather than being deleted here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(target->mapToGlobal(at));
}

bool PresetExchangeUi::eventFilter(QObject *watched, QEvent *event) {
    // Every event of the application passes here: only these few are looked at.
    const auto inWindow = [this, watched] {
        // The application's filter also receives events for objects that are not widgets.
        // isAncestorOf() is false for widgets of another top-level window, so drops on a dialog
        // opened over this one are left to that dialog.
        const auto *widget = qobject_cast<QWidget *>(watched);
        return widget && (widget == &m_window || m_window.isAncestorOf(widget));
    };
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The enter and move events both derive from QDropEvent, so one cast serves for the two.
        auto *drag = static_cast<QDropEvent *>(event);
        if (!draggedFile(drag->mimeData()).isEmpty() && inWindow()) {
            drag->acceptProposedAction();
            // Ends the delivery here, so a text field under the pointer cannot refuse the drag or
            // take it as text. Drags of anything else go on to their widget.
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = draggedFile(drop->mimeData());
        if (!path.isEmpty() && inWindow()) {
            drop->acceptProposedAction();
            // The import may ask questions: not while the drag is still being ended.
            QTimer::singleShot(0, this, [this, path] { importFile(path); });
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        // The menu key, and Shift+F10 as on other desktops, open the list's menu.
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must be Shift exactly: Ctrl+Shift+F10 goes on to the widget.
        const bool menuKey = key->key() == Qt::Key_Menu ||
                             (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
        if (!menuKey)
            break;
        // An object without the mark gives an invalid variant, which leaves the key to its normal
        // handling. The window test also proves that the object is a widget, as the cast below
        // requires.
        const QVariant kind = watched->property("vistaplanPresetKind");
        if (!kind.isValid() || !inWindow())
            break;
        auto *widget = static_cast<QWidget *>(watched);
        auto *edit = qobject_cast<QLineEdit *>(widget);
        // In a text field the menu opens under the text cursor, in a list under its lower left
        // corner. Both points are in the widget's own coordinates, which popupMenu() maps to the
        // screen.
        const QPoint at = edit ? edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft()
                               : QPoint(0, widget->height());
        // The mark is set only on lists and their line edits, so a marked widget that is not a
        // QLineEdit is a TComboBox.
        if (!edit)
            edit = static_cast<TComboBox *>(widget)->lineEdit();
        popupMenu(Kind(kind.toInt()), widget, edit, at);
        return true;
    }
    case QEvent::Show:
        if (watched == &m_window && m_offerPending) {
            // Cleared before the offer is queued, so hiding and showing the window again does not
            // repeat it.
            m_offerPending = false;
            // The timer lets the window finish showing before the box opens over it.
            QTimer::singleShot(0, this, &PresetExchangeUi::showOffer);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PresetExchangeUi::exportPresets(Kind kind) {
    errorbox::reportErrors(&m_window, [this, kind] {
        const QString path = settingsPath();
        // The same file object gives the names to choose from and, later, the records to write.
        const presets::SettingsFile file(path);
        std::array<QStringList, presets::kindCount> names;
        qsizetype total = 0;
        for (Kind each : presets::allKinds()) {
            names[std::size_t(each)] = presets::presetNames(file, each);
            total += names[std::size_t(each)].size();
        }
        if (total == 0) {
            showMessage(tr("Aucun préréglage à exporter : enregistrez d'abord un télescope, un "
                           "capteur ou un objet."));
            return;
        }
        const auto chosen = m_choosePresets(kind, names, m_fields.listText(kind));
        if (!chosen || chosen->empty())
            return;
        // Three telescopes chosen from the telescope menu suggest the name for telescopes; two
        // telescopes and one sensor suggest the general one. Choosing every kind when only
        // telescopes exist still gives the telescope name.
        const bool oneKind =
            std::all_of(chosen->begin(), chosen->end(),
                        [kind](const auto &preset) { return preset.kind == kind; });
        const QString suggestion =
            exchangetexts::exportFileName(oneKind ? std::optional<Kind>(kind) : std::nullopt);
        // Until a folder is known, the bare file name is passed and the dialog picks the folder.
        const QString target = m_chooseExportFile(
            m_lastFolder.isEmpty() ? suggestion : m_lastFolder + u'/' + suggestion);
        if (target.isEmpty())
            return;
        // Kept even if the writing below fails, and shared with the import, so either dialog opens
        // next in the folder used last.
        m_lastFolder = QFileInfo(target).absolutePath();
        std::vector<presets::PresetRecord> records;
        for (const presets::PresetName &preset : *chosen)
            records.push_back(presets::readPreset(file, preset.kind, preset.name));
        // All the records are read before the target is written, so a failure while reading leaves
        // the target untouched.
        presets::exportPresets(records, target, path);
        const int count = int(records.size());
        // The count goes in first and the file name last, so a percent sign in the name is not
        // searched for markers.
        showMessage((count == 1 ? tr("%1 préréglage exporté dans « %2 ».")
                                : tr("%1 préréglages exportés dans « %2 »."))
                        .arg(count)
                        .arg(QFileInfo(target).fileName()));
    });
}

void PresetExchangeUi::chooseAndImport() {
    const QString path = m_chooseImportFile(m_lastFolder);
    if (path.isEmpty())
        return;
    m_lastFolder = QFileInfo(path).absolutePath();
    importFile(path);
}

void PresetExchangeUi::importFile(const QString &path) {
    const QString fileName = QFileInfo(path).fileName();
    // The function captures the path by reference, which holds because importBatch() calls it
    // before returning and does not keep it.
    importBatch(
        [&path](presets::ImportProgress *progress) {
            return presets::readImportFile(path, calc::localeSeparators().decimal, progress);
        },
        exchangetexts::importHeading(fileName), tr("Importation de « %1 »…").arg(fileName));
}

void PresetExchangeUi::addStarterSet() {
    const QString path = starterSetPath();
    // The menu entry is greyed out in this case, but a direct call can still arrive here and gets
    // the same explanation.
    if (path.isEmpty()) {
        errorbox::show(missingStarterSetText(), &m_window);
        return;
    }
    const QString languageCode = language::code(language::current());
    importBatch(
        [&path, &languageCode](presets::ImportProgress *progress) {
            return presets::readStarterSet(path, calc::localeSeparators().decimal, languageCode,
                                           progress);
        },
        tr("Ajout des exemples :"), tr("Ajout des exemples…"));
}

void PresetExchangeUi::importBatch(const ReadBatch &read, const QString &heading,
                                   const QString &progressTitle) {
    // The window repaints while a long import runs: an import asked for meanwhile (a
    // drop queued before it began) is not started inside it.
    if (m_importing)
        return;
    // Set before any work that can run the event loop, such as the progress updates and the
    // questions.
    m_importing = true;
    // Lowers the flag on every way out, early returns and exceptions included; left raised, it
    // would make each later import return without doing anything.
    const auto ended = qScopeGuard([this] { m_importing = false; });
    errorbox::reportErrors(&m_window, [&] {
        // Declared outside the inner block, since it is read after the progress object is gone.
        presets::ImportSummary summary;
        {
            // Its dialog closes before any message shows.
            ImportProgressDialog progress(m_window, progressTitle, m_progressDelay);
            // Only a cancellation is caught here. Any other exception leaves the block, which
            // destroys the progress dialog on the way, and reaches errorbox::reportErrors().
            try {
                // Reading and importing share one progress object, so its delay counts from the
                // start of the reading and one dialog serves both.
                const presets::ImportBatch batch = read(&progress);
                ConflictRelay question(m_askConflict, progress);
                summary = presets::importPresets(settingsPath(), batch, question, &progress);
            } catch (const presets::ImportCancelled &) {
                // The exception prevented the assignment, so the summary still has its initial
                // values apart from this flag.
                summary.cancelled = true;
            }
        }
        // A cancelled import ends without a message and leaves the lists as they are.
        if (summary.cancelled)
            return;
        // When everything was skipped the file is unchanged and the lists need no refill, but the
        // summary below still tells why.
        if (summary.changedFile())
            refillLists();
        showMessage(exchangetexts::summaryText(summary, heading));
    });
}

// The lists show the names the file now holds; their texts stay and nothing loads.
void PresetExchangeUi::refillLists() {
    // Opened anew, after the import has written, so the names it added are included.
    const presets::SettingsFile file(settingsPath());
    for (Kind kind : presets::allKinds())
        presets::FillPresetList(m_fields, kind, file);
}

QMessageBox *PresetExchangeUi::messageBox() const {
    return m_messageBox;
}

// Summaries and notices do not block the window: the user reads them, or not.
void PresetExchangeUi::showMessage(const QString &text) {
    m_lastMessage = text;
    // One notice stands at a time: the earlier one closes, and its own attribute then deletes it.
    if (m_messageBox)
        m_messageBox->close();
    auto *box = new QMessageBox(QMessageBox::Information, QCoreApplication::applicationName(), text,
                                QMessageBox::Ok, &m_window);
    box->setObjectName(QStringLiteral("exchangeMessage"));
    // show() does not wait, so the box lives on the heap and disposes of itself when the user
    // closes it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    m_messageBox = box;
    box->show();
}

void PresetExchangeUi::offerStarterSetAtFirstStart() {
    // An existing settings file rules the offer out even if its preset lists are empty.
    if (QFileInfo::exists(settingsPath()) || starterSetPath().isEmpty())
        return;
    // A window not yet visible leaves the offer to its Show event in eventFilter(); a visible one
    // would not receive that event now, so the offer is queued directly.
    m_offerPending = !m_window.isVisible();
    if (!m_offerPending)
        QTimer::singleShot(0, this, &PresetExchangeUi::showOffer);
}

// This box is not stored in m_messageBox, so a notice shown meanwhile does not close it.
void PresetExchangeUi::showOffer() {
    auto *box = new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                                tr("Vos listes de préréglages sont vides. Voulez-vous y ajouter "
                                   "des exemples : des télescopes et des capteurs courants, le "
                                   "Soleil, la Lune, les planètes et des objets du ciel profond ?"),
                                QMessageBox::NoButton, &m_window);
    QPushButton *add = box->addButton(tr("Ajouter les exemples"), QMessageBox::AcceptRole);
    box->addButton(tr("Non merci"), QMessageBox::RejectRole);
    box->setDefaultButton(add);
    box->setObjectName(QStringLiteral("starterSetOffer"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // Declining does nothing but close the box. The captured button belongs to the box and so
    // exists whenever this signal comes.
    connect(box, &QMessageBox::buttonClicked, this, [this, add](QAbstractButton *button) {
        if (button == static_cast<QAbstractButton *>(add))
            addStarterSet();
    });
    box->show();
}
