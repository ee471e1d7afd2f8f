// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/APropos.h"

#include "about/AboutDlg.h"
#include "about/fileresources.h"
#include "calculations/numbertext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QWindow>

#include <array>
#include <cmath>

namespace {

const QDate dateOrigin(1899, 12, 30);
constexpr int secondsPerDay = 86400;

// The locale's long time format without its time-zone part, which the window does not show.
QString longTimeFormat(const QLocale &locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            out += c;
    }
    return out.simplified();
}

} // namespace

// The window belongs to the component, not to the owner's widget tree: the
// owner's own sweeps over its child widgets must not reach the About window.
TAPropos::TAPropos(QWidget *owner)
    : QObject(owner)
    , m_owner(owner)
    , m_window(new TAbout) {}

TAPropos::~TAPropos() {
    delete m_window.data();
}

TAbout *TAPropos::window() const {
    return m_window;
}

void TAPropos::setFilename(const QString &filename) {
    m_filename = filename;
    if (m_window)
        m_window->setFileName(filename);
}

bool TAPropos::OpenDlg() {
    if (!m_window || !fill())
        return false;
    if (!m_window->isVisible()) {
        // Kept above the owner's window by the window manager.
        m_window->winId();
        if (QWindow *ownerWindow = m_owner->window()->windowHandle())
            m_window->windowHandle()->setTransientParent(ownerWindow);
        if (QScreen *screen = m_window->screen())
            m_window->move(screen->availableGeometry().center() - m_window->rect().center());
        m_window->exec();
    }
    return true;
}

bool TAPropos::fill() {
    TAbout &w = *m_window;
    w.clearVersionTexts();
    if (!m_owner || !m_owner->isWindow() || m_filename.isEmpty() || !QFileInfo(m_filename).isFile())
        return false;

    w.showIcon(about::fileIcon(m_filename));

    const about::VersionTexts texts = about::fileVersionTexts(m_filename, TAbout::versionKeys());
    using Found = about::VersionTexts::Found;
    if (texts.found == Found::NoRoot || texts.found == Found::NoTranslation)
        return false;
    for (const auto &[key, value] : texts.values)
        w.showVersionText(key, value);

    const QString name = w.fileName();
    w.showFileFacts(about::dateTimeText(GetFileDateOf(name)) + QStringLiteral(" (") +
                    FormatFileSize(GetFileSizeOf(name)) + u')');
    return true;
}

QString FormatFileSize(qint32 size, const calc::Separators &separators) {
    // Bytes are octets in French: "o", "Ko", "Mo"; other languages have their own.
    static const char *const units[] = {
        QT_TRANSLATE_NOOP("FormatFileSize", "    o"), QT_TRANSLATE_NOOP("FormatFileSize", " Ko"),
        QT_TRANSLATE_NOOP("FormatFileSize", " Mo"), QT_TRANSLATE_NOOP("FormatFileSize", " Go"),
        QT_TRANSLATE_NOOP("FormatFileSize", " To")};
    int digits = 1;
    for (qint64 limit = 10; size >= limit; limit *= 10)
        ++digits;
    const int group = (digits - 1) / 3;
    const int decimals = (digits - 1) % 3 == 2 ? 1 : 2;
    const long double divisor = std::pow(1024.0L, group);
    return calc::formatFixed(size / divisor, decimals, separators) +
           QCoreApplication::translate("FormatFileSize", units[group]);
}

QString FormatFileSize(qint32 size) {
    return FormatFileSize(size, calc::localeSeparators());
}

qint32 GetFileSizeOf(const QString &fileName) {
    if (fileName.isEmpty())
        return -1;
    const QFileInfo info(QDir::current().absoluteFilePath(fileName));
    if (!info.exists())
        return -1;
    return qint32(quint32(quint64(info.size()) & 0xFFFFFFFFu));
}

double GetFileDateOf(const QString &fileName) {
    if (fileName.isEmpty())
        return 0;
    const QFileInfo info(QDir::current().absoluteFilePath(fileName));
    if (!info.exists())
        return 0;
    const QDateTime written = info.lastModified().toLocalTime();
    const QDate date = written.date();
    // The file system's date stamp counts from 1980 to 2107 in two-second steps.
    if (!date.isValid() || date.year() < 1980 || date.year() > 2107)
        return 0;
    const QTime time = written.time();
    const int seconds = time.hour() * 3600 + time.minute() * 60 + (time.second() & ~1);
    return double(dateOrigin.daysTo(date)) + double(seconds) / secondsPerDay;
}

namespace about {

QString dateTimeText(double value, const QLocale &locale) {
    const double days = std::floor(value);
    qint64 milliseconds = std::llround((value - days) * secondsPerDay * 1000.0);
    QDate date = dateOrigin.addDays(qint64(days));
    if (milliseconds >= qint64(secondsPerDay) * 1000) {
        milliseconds = 0;
        date = date.addDays(1);
    }
    QString text = locale.toString(date, QLocale::ShortFormat);
    if (milliseconds != 0)
        text += u' ' + locale.toString(QTime::fromMSecsSinceStartOfDay(int(milliseconds)),
                                       longTimeFormat(locale));
    return text;
}

} // namespace about
