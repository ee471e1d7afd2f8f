// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsfixture.h"

namespace {

// Builds the text of a settings file: preset sections whose kinds alternate by index % 3, then the
// section of selected presets. presetSection and settingsWithPresets derive a preset's number by
// the same formula, so heading, body and selection agree.
constexpr const char *kindPrefixes[] = {"T_", "C_", "O_"};
constexpr const char *kindWords[] = {"Télescope ", "Caméra ", "Galaxie "};

// A step prime to every count used, so that the names come in a scattered order.
constexpr qint64 nameStep = 7919;

QByteArray presetBody(int kind, int number, int variant) {
    const QByteArray n = QByteArray::number(number % 1000);
    switch (kind) {
    case 0:
        return "Diametre=" + QByteArray::number(80 + number % 320 + variant) +
               "\nOcculaire=25\nRapport=0\nFocale=1" + n + "\n";
    case 1:
        return "CCDLenghtH=5,6\nCCDLenghtV=5,6\nCCDNumberH=" + n +
               "\nCCDNumberV=494\nFormatH=640\nFormatV=480\n";
    default:
        return "Visuel=1\nDimension=" + n + "\nMode=1\nObjet=2 5" + n + " 000\n";
    }
}

} // namespace

// count is the divisor and must not be zero. The 64-bit product cannot overflow: with count 10,
// index 3 gives 23757 % 10 = 7, a preset of the first kind.
QByteArray presetSection(int count, int index) {
    const qint64 number = (qint64(index) * nameStep) % count;
    return QByteArray(kindPrefixes[index % 3]) + kindWords[index % 3] + QByteArray::number(number);
}

QByteArray settingsWithPresets(int count, int variant) {
    QByteArray text;
    text.reserve(qsizetype(count) * 90 + 100);
    for (int i = 0; i < count; ++i) {
        text += '[' + presetSection(count, i) + "]\n";
        text += presetBody(i % 3, int((qint64(i) * nameStep) % count), i == 0 ? variant : 0);
    }
    text += "[vistaplan]\n";
    const char *keys[] = {"Telescope=", "Capteur=", "Objet="};
    // With fewer than three presets the kinds left out get an empty selection.
    for (int kind = 0; kind < 3; ++kind)
        text +=
            keys[kind] + (kind < count ? presetSection(count, kind).mid(2) : QByteArray()) + '\n';
    return text;
}
