// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/AboutDlg.h"

#include "about/banner.h"
#include "about/minimizename.h"

#include <QDesktopServices>
#include <QDir>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>
#endif

#include <array>
#include <string>

namespace {

// Debian fallbacks for the window's fonts: Liberation Sans stands for Arial
// and for the main window's form font, its narrow bold cut for the condensed
// display face of the product name, DejaVu Sans for the humanist face of the
// organisation name.
const QString formFamily = QStringLiteral("Liberation Sans");
const QString arialFamily = QStringLiteral("Liberation Sans");
const QString displayFamily = QStringLiteral("Liberation Sans Narrow");
const QString humanistFamily = QStringLiteral("DejaVu Sans");

QFont pixelFont(const QString &family, int pixels, bool bold = false) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Where one version text goes: the label, and the words around the value (the words
// before it translated); appending keeps the label's current caption in front.
struct VersionPlace {
    const char16_t *key;
    QLabel *label;
    const char *prefix;
    const char16_t *suffix;
    bool append;
};

// The web link is handed to the shell to open, as the window was made to: on Windows
// ShellExecuteW with the desktop as parent window; elsewhere the desktop's own handler.
void openThroughTheShell(const QUrl &url) {
#ifdef Q_OS_WIN
    const std::wstring address = url.toString().toStdWString();
    ShellExecuteW(GetDesktopWindow(), L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
#else
    QDesktopServices::openUrl(url);
#endif
}

void setTextColor(QWidget *widget, const QColor &color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace

TAbout::TAbout(QWidget *parent)
    : QDialog(parent)
    , m_openUrl(openThroughTheShell) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(410, 280);
    applyFonts();
    // Every text comes from the described file: never let it be read as markup.
    for (QLabel *label : findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, &TAbout::Button1Click);
    connect(URLLink1, &TURLLink::clicked, this, &TAbout::URLLink1Click);
}

void TAbout::applyFonts() {
    setFont(pixelFont(formFamily, 11));
    Label2->setFont(pixelFont(displayFamily, 48, true));
    Label1->setFont(pixelFont(humanistFamily, 19, true));
    for (QLabel *label : {Label3, Label4})
        label->setFont(pixelFont(arialFamily, 13));
    for (QLabel *label : {Label5, Label6, Label8, Label9})
        label->setFont(pixelFont(arialFamily, 12));
    // The two top labels lie on the night-sky banner, where only a light text reads.
    setTextColor(Label1, QColor(0xd8, 0xe0, 0xf4));
    setTextColor(Label2, Qt::white);

    URLLink1->setFont(pixelFont(arialFamily, 12));
    QFont focus = URLLink1->font();
    focus.setUnderline(true);
    URLLink1->setFocusFont(focus);
    setTextColor(URLLink1, Qt::blue);
}

// The banner is painted when the window is first shown, not while the program
// starts: most runs never open the window.
void TAbout::showEvent(QShowEvent *event) {
    if (Image2->pixmap().isNull())
        Image2->setPixmap(QPixmap::fromImage(about::paintBanner()));
    QDialog::showEvent(event);
}

namespace {
// The ten keys, in the order they are read.
std::array<VersionPlace, 10> versionPlaces(const Ui::About &w) {
    return {{
        {u"CompanyName", w.Label1, "", u"", false},
        {u"ProductName", w.Label2, "", u"", false},
        {u"FileDescription", w.Label3, "", u"", false},
        {u"ProductVersion", w.Label4, QT_TRANSLATE_NOOP("TAbout", "Version "), u"", false},
        {u"FileVersion", w.Label4, QT_TRANSLATE_NOOP("TAbout", " (Build "), u")", true},
        {u"LegalCopyright", w.Label5, "", u"", false},
        {u"Comments", w.Label6, "", u"", false},
        {u"InternalName", w.URLLink1, "", u"", false},
        {u"OriginalFilename", w.Label8, "", u"", false},
        {u"LegalTrademarks", w.Label9, "", u"", false},
    }};
}
} // namespace

QStringList TAbout::versionKeys() {
    QStringList keys;
    for (const VersionPlace &place : versionPlaces(Ui::About()))
        keys << QString::fromUtf16(place.key);
    return keys;
}

void TAbout::clearVersionTexts() {
    for (const VersionPlace &place : versionPlaces(*this))
        place.label->clear();
    URLLink1->resize(URLLink1->sizeHint().width(), URLLink1->height());
}

void TAbout::showVersionText(const QString &key, const QString &value) {
    for (const VersionPlace &place : versionPlaces(*this)) {
        if (key != QStringView(place.key))
            continue;
        const QString front = place.append ? place.label->text() : QString();
        const QString prefix = *place.prefix ? tr(place.prefix) : QString();
        place.label->setText(front + prefix + value + QString::fromUtf16(place.suffix));
    }
    // The link sizes itself to its text.
    URLLink1->resize(URLLink1->sizeHint().width(), URLLink1->height());
}

void TAbout::showIcon(const QImage &icon) {
    if (icon.isNull())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(icon));
}

void TAbout::showFileFacts(const QString &dateAndSize) {
    // Shortened in Qt's form of the path, shown in the system's.
    Label7->setText(QDir::toNativeSeparators(
        about::minimizeName(m_fileName, Label7->fontMetrics(), Label7->width() - 10)));
    Label10->setText(dateAndSize);
}

QString TAbout::linkAddress() const {
    return QStringLiteral("http://") + URLLink1->text() + u'/';
}

void TAbout::Button1Click() {
    accept();
}

void TAbout::URLLink1Click() {
    m_openUrl(QUrl(linkAddress()));
}
