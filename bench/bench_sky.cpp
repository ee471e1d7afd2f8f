// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The sky: reading the catalogue and the stars when first needed, a search keystroke
// over the whole catalogue, a star query, and drawing the framing picture on the sky.
#include "benchmain.h"
#include "framing/skypainter.h"
#include "sky/catalogue.h"
#include "sky/framefit.h"
#include "sky/stars.h"

#include <QFile>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QString dataFile(const char *name) {
    return QStringLiteral(VISTAPLAN_DATA_FOLDER "/") + QLatin1String(name);
}

// The process's resident memory in KiB, from the kernel's own count.
double residentKiB() {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

// What the catalogue and the stars add to the resident memory once read, as the
// program reads them: measured first, in a process that has read nothing yet.
void BM_SkyDataResidentMemory(benchmark::State &state) {
    for (auto _ : state) {
        setSkyDataFolder(QStringLiteral(VISTAPLAN_DATA_FOLDER));
        const double before = residentKiB();
        benchmark::DoNotOptimize(skyData().catalogue().size());
        benchmark::DoNotOptimize(skyData().stars().size());
        state.counters["MiB"] = (residentKiB() - before) / 1024;
    }
}
BENCHMARK(BM_SkyDataResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CatalogueLoad(benchmark::State &state) {
    for (auto _ : state) {
        QString error;
        const sky::Catalogue catalogue =
            sky::Catalogue::read(dataFile(sky::catalogueFileName), &error);
        benchmark::DoNotOptimize(catalogue.size());
    }
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);

void BM_StarLoad(benchmark::State &state) {
    for (auto _ : state) {
        QString error;
        const sky::StarCatalogue stars =
            sky::StarCatalogue::read(dataFile(sky::starFileName), &error);
        benchmark::DoNotOptimize(stars.size());
    }
}
BENCHMARK(BM_StarLoad)->Unit(benchmark::kMillisecond);

// One keystroke's search, for each stage of typing a few names.
void BM_SearchKeystroke(benchmark::State &state) {
    QString error;
    const sky::Catalogue catalogue = sky::Catalogue::read(dataFile(sky::catalogueFileName), &error);
    const QString typed[] = {u"M"_s,       u"M3"_s,    u"M31"_s,   u"N"_s,    u"NGC 2"_s,
                             u"NGC 224"_s, u"Andro"_s, u"Orion"_s, u"IC 4"_s, u"C14"_s};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue.search(typed[next], 15));
        next = (next + 1) % std::size(typed);
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

void BM_StarQuery5Degrees(benchmark::State &state) {
    QString error;
    const sky::StarCatalogue stars = sky::StarCatalogue::read(dataFile(sky::starFileName), &error);
    for (auto _ : state)
        benchmark::DoNotOptimize(stars.query({83.8, -5.4}, 3.6));
}
BENCHMARK(BM_StarQuery5Degrees)->Unit(benchmark::kMicrosecond);

// The picture of the page's large window (560 × 420) on the sky around M42, for a
// frame of `range(0)` arcminutes, the data already read.
void BM_PaintSky(benchmark::State &state) {
    setSkyDataFolder(QStringLiteral(VISTAPLAN_DATA_FOLDER));
    skyData().catalogue();
    skyData().stars();
    const qreal side = qreal(state.range(0));
    calc::framing::FramingSizes sizes;
    sizes.frameWidth = side;
    sizes.frameHeight = side * 2 / 3;
    sizes.objectDiameter = 85.0;
    sizes.minorAxis = 60.0;
    sizes.positionAngle = 0.0;
    sizes.cameraAngle = 0.0;
    SkyScene scene;
    scene.centre = {83.82, -5.39};
    scene.objectName = QStringLiteral("M 42");
    QImage image(560, 420, QImage::Format_ARGB32_Premultiplied);
    const calc::Separators separators{QLatin1Char(','), QChar(0x202F)};
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintSky(painter, QRectF(image.rect()), scene, sizes, separators);
    }
}
BENCHMARK(BM_PaintSky)->Arg(300)->Arg(30)->Unit(benchmark::kMillisecond);

// The large window's picture of a mosaic around M31, the camera at 30°, 56,3′ × 37,5′
// panels: M31 as an ellipse at 20 % overlap (each panel drawn), then as a disc of
// `range(0)` arcseconds at 90 % overlap, too many panels to draw one by one, up to
// 612 000″, the mosaic that once froze the window. The panels computed per picture are
// counted: a mosaic drawn as a grid's outline computes none.
void BM_PaintMosaic(benchmark::State &state) {
    setSkyDataFolder(QStringLiteral(VISTAPLAN_DATA_FOLDER));
    skyData().catalogue();
    skyData().stars();
    calc::framing::FramingSizes sizes;
    sizes.frameWidth = 56.3;
    sizes.frameHeight = 37.5;
    sizes.cameraAngle = 30.0;
    const bool ellipse = state.range(0) == 0;
    const double diameter = ellipse ? 177.83 : double(state.range(0)) / 60;
    sizes.objectDiameter = diameter;
    if (ellipse) {
        sizes.minorAxis = 69.66;
        sizes.positionAngle = 35.0;
    }
    sizes.overlapPercent = ellipse ? 20 : 90;
    const sky::FrameFit fit = sky::frameFit(
        {diameter, sizes.minorAxis.value_or(diameter), sizes.positionAngle.value_or(0)},
        {*sizes.frameWidth, *sizes.frameHeight, *sizes.cameraAngle}, ellipse,
        sizes.overlapPercent / 100);
    sizes.panelsAcross = fit.across;
    sizes.panelsDown = fit.down;
    SkyScene scene;
    scene.centre = {10.6847, 41.2688};
    scene.objectName = QStringLiteral("M 31");
    QImage image(560, 420, QImage::Format_ARGB32_Premultiplied);
    const calc::Separators separators{QLatin1Char(','), QChar(0x202F)};
    const std::int64_t before = sky::panelsComputed();
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintSky(painter, QRectF(image.rect()), scene, sizes, separators);
    }
    state.counters["panels"] = double(std::int64_t(fit.across) * fit.down);
    state.counters["computed"] = benchmark::Counter(double(sky::panelsComputed() - before),
                                                    benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintMosaic)->Arg(0)->Arg(61200)->Arg(612000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return runWindowBenchmarks(argc, argv);
}
