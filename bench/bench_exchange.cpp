// SPDX-FileCopyrightText: 2026 The Vistaplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Importing and exporting presets at 1 000, 10 000 and 100 000: each tenfold step
// should cost about ten times more, never a hundred. An import of count new presets
// into a settings file of count presets; an import of count presets under the names
// the file holds, with other values, "Remplacer" answered for all; an export of
// count presets. The files live on a memory file system when there is one.
#include "benchmain.h"
#include "exchangefixture.h"
#include "presets/presetexport.h"
#include "settingsfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

using Choice = presets::ConflictAnswer::Choice;

QString fixtureFolder() {
    const QString memory = QStringLiteral("/dev/shm");
    return QDir(memory).exists() ? memory + QStringLiteral("/bench_exchange-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/bench_exchange-XXXXXX");
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QTemporaryDir &folder() {
    static QTemporaryDir dir(fixtureFolder());
    return dir;
}

const presets::ImportBatch &batch(int count, ImportShape shape) {
    static std::map<std::pair<int, ImportShape>, presets::ImportBatch> made;
    const auto key = std::make_pair(count, shape);
    if (!made.contains(key))
        made[key] = importBatch(count, shape);
    return made[key];
}

void runImport(benchmark::State &state, ImportShape shape) {
    const int count = int(state.range(0));
    const QByteArray settings = settingsWithPresets(count);
    const presets::ImportBatch &presets = batch(count, shape);
    const QString path = folder().filePath(QStringLiteral("settings.ini"));
    StandingAnswer replaceAll(Choice::Replace);
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(path, settings);
        state.ResumeTiming();
        benchmark::DoNotOptimize(presets::importPresets(path, presets, replaceAll));
    }
    state.SetComplexityN(count);
}

void BM_ImportNew(benchmark::State &state) {
    runImport(state, ImportShape::NewNames);
}

void BM_ImportReplace(benchmark::State &state) {
    runImport(state, ImportShape::SameNamesOtherValues);
}

void BM_Export(benchmark::State &state) {
    const int count = int(state.range(0));
    const presets::ImportBatch &presets = batch(count, ImportShape::NewNames);
    const QString target = folder().filePath(QStringLiteral("export.ini"));
    const QString settings = folder().filePath(QStringLiteral("settings.ini"));
    for (auto _ : state)
        presets::exportPresets(presets.presets, target, settings);
    state.SetComplexityN(count);
}

void counts(benchmark::internal::Benchmark *b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(BM_ImportNew)->Apply(counts);
BENCHMARK(BM_ImportReplace)->Apply(counts);
BENCHMARK(BM_Export)->Apply(counts);

} // namespace

int main(int argc, char **argv) {
    return runWindowBenchmarks(argc, argv);
}
