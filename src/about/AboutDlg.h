// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui_AboutDlg.h"

#include <QDialog>
#include <QStringList>
#include <QUrl>

#include <functional>

// The About window: icon, version texts, path, date and size of one file, and
// a web link. TAPropos fills it; the window only keeps its copy of the file
// name and answers its button and link.
class TAbout : public QDialog, public Ui::About {
    Q_OBJECT
public:
    // Opens a web address; the result is not examined.
    using UrlOpener = std::function<void(const QUrl &)>;

    explicit TAbout(QWidget *parent = nullptr);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }

    // The keys of the version information the window shows, in the order they are read.
    static QStringList versionKeys();
    // Empties every label that a version text fills.
    void clearVersionTexts();
    // Places the value of one of versionKeys() in its label, with the words around it.
    void showVersionText(const QString &key, const QString &value);
    // The file's icon; a null image empties the picture.
    void showIcon(const QImage &icon);
    // The window's copy of the file name, shortened to fit its label, and below it the
    // file's date and size.
    void showFileFacts(const QString &dateAndSize);

    // Replaces the desktop's browser as the opener of the link.
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    // The link's address: "http://" + the link's caption + "/".
    QString linkAddress() const;

    void Button1Click();
    void URLLink1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyFonts();

    QString m_fileName;
    UrlOpener m_openUrl;
};
