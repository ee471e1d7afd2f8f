// SPDX-FileCopyrightText: 2026 The Vistaplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One import or export, alone, for callgrind and for the processor time:
//   exchange_probe <import-new|import-replace|export> <count> <folder>
// prepares the files in the folder, runs the operation once in measuredOperation
// (callgrind --toggle-collect='measuredOperation*' counts it alone) and prints the
// processor time it took.
#include "exchangefixture.h"
#include "presets/presetexport.h"
#include "settingsfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

__attribute__((noinline)) void measuredOperation(const char *operation,
                                                 const presets::ImportBatch &batch,
                                                 const QString &settings, const QString &target) {
    StandingAnswer replaceAll(presets::ConflictAnswer::Choice::Replace);
    if (std::strcmp(operation, "export") == 0)
        presets::exportPresets(batch.presets, target, settings);
    else
        presets::importPresets(settings, batch, replaceAll);
}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: exchange_probe <import-new|import-replace|export> <count> <folder>\n");
        return 2;
    }
    const char *operation = argv[1];
    const int count = std::atoi(argv[2]);
    const QDir folder(QString::fromLocal8Bit(argv[3]));
    const QString settings = folder.filePath(QStringLiteral("settings.ini"));
    const QString target = folder.filePath(QStringLiteral("export.ini"));
    QFile file(settings);
    const QByteArray bytes = settingsWithPresets(count);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 1;
    file.close();
    const presets::ImportBatch batch = importBatch(
        count, std::strcmp(operation, "import-replace") == 0 ? ImportShape::SameNamesOtherValues
                                                             : ImportShape::NewNames);
    const double start = processorSeconds();
    measuredOperation(operation, batch, settings, target);
    std::printf("%s %d: %.3f s of processor time\n", operation, count, processorSeconds() - start);
    return 0;
}
