// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/minimizename.h"

namespace about {
namespace {

const QString ellipsis = QStringLiteral("...");

// The next shorter folder part: "/a/b/" -> "/.../b/", "/.../b/" -> "/.../",
// "/.../" -> ".../", ".../" -> "".
QString cutFirstFolder(QString folder) {
    if (folder == u"/")
        return {};
    const bool rooted = folder.startsWith(u'/');
    if (rooted)
        folder.remove(0, 1);
    if (folder.startsWith(ellipsis + u'/'))
        folder.remove(0, ellipsis.size() + 1);
    const qsizetype slash = folder.indexOf(u'/');
    folder = slash < 0 ? QString() : ellipsis + u'/' + folder.mid(slash + 1);
    return rooted && !folder.isEmpty() ? u'/' + folder : folder;
}

} // namespace

QString minimizeName(const QString &path, const QFontMetrics &metrics, int maxWidth) {
    const qsizetype slash = path.lastIndexOf(u'/');
    QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    QString result = path;
    while (!folder.isEmpty() && metrics.horizontalAdvance(result) > maxWidth) {
        // Once only the ellipsis is left below the root, the root goes next.
        folder = folder == u"/.../" ? ellipsis + u'/' : cutFirstFolder(folder);
        result = folder + name;
    }
    return result;
}

} // namespace about
