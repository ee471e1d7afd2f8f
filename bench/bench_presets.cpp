// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The preset operations against settings files of 1 000, 10 000 and 100 000 presets:
// each should cost about ten times more per tenfold step, never a hundred.
//
// File level (what the preset lists ask of the settings file): reading (parsing),
// listing one kind's names, loading one preset, saving one (its section rewritten,
// the file written, the names listed again) and deleting one. Window level: the
// start of the main window (every list filled and sorted, the three remembered
// presets loaded), a save button and a delete button.
//
// Reading the same bytes twice parses them once, so the reading operations switch
// between two files that differ in one value. The files live on a memory file system
// when there is one: these figures are the program's work, not the disk's.
#include "Unit1.h"
#include "benchmain.h"
#include "presets/ini/settingsfile.h"
#include "settingsfixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

const QString selection = QStringLiteral("vistaplan");

struct Files {
    std::unique_ptr<QTemporaryDir> dir;
    QByteArray variants[2];
    QString paths[2];
    QString section; // a telescope of the file, without its prefix
};

QString fixtureFolder() {
    const QString memory = QStringLiteral("/dev/shm");
    return QDir(memory).exists() ? memory + QStringLiteral("/bench_presets-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/bench_presets-XXXXXX");
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

const Files &files(int count) {
    static std::map<int, Files> made;
    Files &f = made[count];
    if (!f.dir) {
        f.dir = std::make_unique<QTemporaryDir>(fixtureFolder());
        for (int v = 0; v < 2; ++v) {
            f.variants[v] = settingsWithPresets(count, v);
            f.paths[v] = f.dir->filePath(QStringLiteral("settings-%1.ini").arg(v));
            writeFile(f.paths[v], f.variants[v]);
        }
        f.section = QString::fromUtf8(presetSection(count, 3 * (count / 6)).mid(2));
    }
    return f;
}

QStringList telescopeNames(const presets::SettingsFile &file) {
    QStringList names;
    for (const QString &section : file.sections()) {
        if (section.startsWith(QStringLiteral("T_")))
            names.append(section.mid(2));
    }
    return names;
}

void storeTelescope(presets::SettingsFile &file, const QString &section, int diameter) {
    file.writeText(section, QStringLiteral("Diametre"), QString::number(diameter));
    file.writeText(section, QStringLiteral("Occulaire"), QStringLiteral("25"));
    file.writeFlag(section, QStringLiteral("Rapport"), false);
    file.writeText(section, QStringLiteral("Focale"), QStringLiteral("1250"));
}

void finish(benchmark::State &state) {
    state.SetComplexityN(state.range(0));
}

void BM_Read(benchmark::State &state) {
    const Files &f = files(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const presets::SettingsFile file(f.paths[++i & 1]);
        benchmark::DoNotOptimize(&file);
    }
    finish(state);
}

void BM_List(benchmark::State &state) {
    const Files &f = files(int(state.range(0)));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(telescopeNames(presets::SettingsFile(f.paths[++i & 1])));
    finish(state);
}

void BM_Load(benchmark::State &state) {
    const Files &f = files(int(state.range(0)));
    const QString section = QStringLiteral("T_") + f.section;
    int i = 0;
    for (auto _ : state) {
        const presets::SettingsFile file(f.paths[++i & 1]);
        for (const char16_t *key : {u"Diametre", u"Occulaire", u"Rapport", u"Focale"})
            benchmark::DoNotOptimize(file.readText(section, QString::fromUtf16(key), {}));
    }
    finish(state);
}

void BM_Save(benchmark::State &state) {
    const Files &f = files(int(state.range(0)));
    const QString section = QStringLiteral("T_") + f.section;
    int i = 0;
    for (auto _ : state) {
        presets::SettingsFile file(f.paths[0]);
        file.eraseSection(section);
        storeTelescope(file, section, 100 + (++i & 1)); // a change every time
        file.commit();
        benchmark::DoNotOptimize(telescopeNames(file));
    }
    writeFile(f.paths[0], f.variants[0]);
    finish(state);
}

void BM_Delete(benchmark::State &state) {
    const Files &f = files(int(state.range(0)));
    const QString section = QStringLiteral("T_") + f.section;
    const QString path = f.dir->filePath(QStringLiteral("delete.ini"));
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(path, f.variants[++i & 1]);
        state.ResumeTiming();
        presets::SettingsFile file(path);
        file.eraseSection(section);
        file.commit();
        benchmark::DoNotOptimize(telescopeNames(file));
    }
    finish(state);
}

std::unique_ptr<TForm1> makeForm(const QString &path) {
    return std::make_unique<TForm1>([path] { return presets::SettingsLocation{path, selection}; });
}

void BM_WindowStart(benchmark::State &state) {
    const Files &f = files(int(state.range(0)));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(makeForm(f.paths[++i & 1]));
    finish(state);
}

void BM_WindowSave(benchmark::State &state) {
    const Files &f = files(int(state.range(0)));
    const QString path = f.dir->filePath(QStringLiteral("window.ini"));
    writeFile(path, f.variants[0]);
    auto form = makeForm(path);
    auto *aperture = form->findChild<QLineEdit *>(QStringLiteral("Edit111"));
    form->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setEditText(f.section);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        aperture->setText(QString::number(100 + (++i & 1))); // recalculates
        state.ResumeTiming();
        form->BitBtn11Click();
    }
    finish(state);
}

void BM_WindowDelete(benchmark::State &state) {
    const Files &f = files(int(state.range(0)));
    const QString path = f.dir->filePath(QStringLiteral("window.ini"));
    writeFile(path, f.variants[0]);
    auto form = makeForm(path);
    auto *list = form->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(path, f.variants[++i & 1]);
        list->setEditText(f.section); // loads the preset
        state.ResumeTiming();
        form->BitBtn12Click();
    }
    finish(state);
}

void counts(benchmark::internal::Benchmark *b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(BM_Read)->Apply(counts);
BENCHMARK(BM_List)->Apply(counts);
BENCHMARK(BM_Load)->Apply(counts);
BENCHMARK(BM_Save)->Apply(counts);
BENCHMARK(BM_Delete)->Apply(counts);
BENCHMARK(BM_WindowStart)->Apply(counts);
BENCHMARK(BM_WindowSave)->Apply(counts);
BENCHMARK(BM_WindowDelete)->Apply(counts);

} // namespace

int main(int argc, char **argv) {
    return runWindowBenchmarks(argc, argv);
}
