// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/minimizename.h"

namespace about {
namespace {

const QString ellipsis = QStringLiteral("...");

// The root of a path: "/", a drive ("C:/"), or nothing for a relative path.
QString rootOf(const QString &folder) {
    if (folder.size() >= 3 && folder.at(0).isLetter() && folder.at(1) == u':' &&
        folder.at(2) == u'/')
        return folder.left(3);
    return folder.startsWith(u'/') ? QStringLiteral("/") : QString();
}

// The next shorter folder part: "/a/b/" -> "/.../b/", "/.../b/" -> "/.../",
// "/.../" -> ".../", ".../" -> ""; a drive root ("C:/") goes as "/" does.
QString cutFirstFolder(QString folder) {
    const QString root = rootOf(folder);
    if (!root.isEmpty() && folder == root)
        return {};
    folder.remove(0, root.size());
    if (folder == ellipsis + u'/')
        return root.isEmpty() ? QString() : ellipsis + u'/'; // the root goes next
    if (folder.startsWith(ellipsis + u'/'))
        folder.remove(0, ellipsis.size() + 1);
    const qsizetype slash = folder.indexOf(u'/');
    folder = slash < 0 ? QString() : ellipsis + u'/' + folder.mid(slash + 1);
    return !root.isEmpty() && !folder.isEmpty() ? root + folder : folder;
}

} // namespace

QString minimizeName(const QString &path, const QFontMetrics &metrics, int maxWidth) {
    const qsizetype slash = path.lastIndexOf(u'/');
    QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    QString result = path;
    while (!folder.isEmpty() && metrics.horizontalAdvance(result) > maxWidth) {
        folder = cutFirstFolder(folder);
        result = folder + name;
    }
    return result;
}

} // namespace about
