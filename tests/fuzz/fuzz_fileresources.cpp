// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the About window's reading of an executable, on arbitrary bytes as the
// file: the ELF sections, the version-information block with its translation and
// ten values, and the icon, which is never larger than an icon may be.
#include "about/fileresources.h"
#include "about/versioninfo.h"
#include "scratchfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString &filePath() {
    return scratchFile(QStringLiteral("vistaplan"));
}

// Image plug-ins (GIF among them) are found through the application's library paths.
// The decoders' warnings about broken pictures would only slow the run down.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "fuzz_fileresources";
    static char *argv[] = {name, nullptr};
    static const QCoreApplication app(argc, argv);
    [[maybe_unused]] static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

const char16_t *const keys[] = {
    u"CompanyName",    u"ProductName", u"FileDescription", u"ProductVersion",   u"FileVersion",
    u"LegalCopyright", u"Comments",    u"InternalName",    u"OriginalFilename", u"LegalTrademarks"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    ensureApplication();
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    if (const auto block = about::fileVersionBlock(filePath())) {
        const about::VersionInfo info(*block);
        info.hasRootBlock();
        if (const auto translation = info.firstTranslation()) {
            for (const char16_t *key : keys)
                info.stringValue(*translation, QStringView(key));
        }
    }
    const QImage icon = about::fileIcon(filePath());
    if (icon.width() > 256 || icon.height() > 256) {
        std::fprintf(stderr, "invariant broken: an icon of %d x %d\n", icon.width(), icon.height());
        std::abort();
    }
    return 0;
}
