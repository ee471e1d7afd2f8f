// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/exchangetexts.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <map>

namespace exchangetexts {
namespace {

using presets::Kind;
using presets::SkipReason;

// The words are marked for translation where they stand (QT_TRANSLATE_NOOP) and
// translated here, in one context.
QString translated(const char *text) {
    return QCoreApplication::translate("PresetExchange", text);
}

// French counts: 0 and 1 take the singular.
QString counted(int count, const char *one, const char *many) {
    return translated(count <= 1 ? one : many).arg(count);
}

QString label(const presets::PresetName &preset) {
    return presetLabel(preset.kind, preset.name);
}

// Lenses and binoculars come from another program's file: no kind of ours.
QString label(const presets::SkippedItem &item) {
    if (item.reason == SkipReason::Lens || item.reason == SkipReason::Binoculars)
        return translated(QT_TRANSLATE_NOOP("PresetExchange", "« %1 »")).arg(item.name);
    return presetLabel(item.kind, item.name);
}

// At most this many names are listed per line; the rest are counted.
constexpr int listedNames = 5;

// "22 télescopes, 9 oculaires": the presets counted by kind, in the kinds' order; empty
// when there are none.
QString countsByKind(const std::vector<presets::PresetName> &presets) {
    std::array<int, presets::kindCount> counts{};
    for (const presets::PresetName &preset : presets)
        ++counts[std::size_t(preset.kind)];
    QStringList parts;
    for (Kind kind : presets::allKinds()) {
        if (const int count = counts[std::size_t(kind)])
            parts << translated(QT_TRANSLATE_NOOP("PresetExchange", "%1 %2"))
                         .arg(count)
                         .arg(kindName(kind, count));
    }
    return parts.join(QStringLiteral(", "));
}

template <typename Item> QString nameList(const std::vector<Item> &items) {
    QStringList shown;
    for (std::size_t i = 0; i < items.size() && i < std::size_t(listedNames); ++i)
        shown << label(items[i]);
    QString text = shown.join(QStringLiteral(", "));
    if (items.size() > std::size_t(listedNames))
        text += counted(int(items.size()) - listedNames,
                        QT_TRANSLATE_NOOP("PresetExchange", " et %1 autre"),
                        QT_TRANSLATE_NOOP("PresetExchange", " et %1 autres"));
    return text;
}

} // namespace

QString kindName(Kind kind, int count) {
    const bool many = count > 1;
    switch (kind) {
    case Kind::Telescope:
        return many ? translated(QT_TRANSLATE_NOOP("PresetExchange", "télescopes"))
                    : translated(QT_TRANSLATE_NOOP("PresetExchange", "télescope"));
    case Kind::Sensor:
        return many ? translated(QT_TRANSLATE_NOOP("PresetExchange", "capteurs"))
                    : translated(QT_TRANSLATE_NOOP("PresetExchange", "capteur"));
    case Kind::Object:
        return many ? translated(QT_TRANSLATE_NOOP("PresetExchange", "objets"))
                    : translated(QT_TRANSLATE_NOOP("PresetExchange", "objet"));
    case Kind::Site:
        return many ? translated(QT_TRANSLATE_NOOP("PresetExchange", "sites"))
                    : translated(QT_TRANSLATE_NOOP("PresetExchange", "site"));
    case Kind::Eyepiece:
        return many ? translated(QT_TRANSLATE_NOOP("PresetExchange", "oculaires"))
                    : translated(QT_TRANSLATE_NOOP("PresetExchange", "oculaire"));
    case Kind::ObservingList:
        return many ? translated(QT_TRANSLATE_NOOP("PresetExchange", "listes d'observation"))
                    : translated(QT_TRANSLATE_NOOP("PresetExchange", "liste d'observation"));
    }
    return QString();
}

QString exportFileName(std::optional<Kind> kind) {
    if (!kind)
        return translated(QT_TRANSLATE_NOOP("PresetExchange", "vistaplan-prereglages.ini"));
    switch (*kind) {
    case Kind::Telescope:
        return translated(QT_TRANSLATE_NOOP("PresetExchange", "vistaplan-telescopes.ini"));
    case Kind::Sensor:
        return translated(QT_TRANSLATE_NOOP("PresetExchange", "vistaplan-capteurs.ini"));
    case Kind::Object:
        return translated(QT_TRANSLATE_NOOP("PresetExchange", "vistaplan-objets.ini"));
    case Kind::Site:
        return translated(QT_TRANSLATE_NOOP("PresetExchange", "vistaplan-sites.ini"));
    case Kind::Eyepiece:
        return translated(QT_TRANSLATE_NOOP("PresetExchange", "vistaplan-oculaires.ini"));
    case Kind::ObservingList:
        return translated(QT_TRANSLATE_NOOP("PresetExchange", "vistaplan-listes.ini"));
    }
    return QString();
}

QString presetLabel(Kind kind, const QString &name) {
    return translated(QT_TRANSLATE_NOOP("PresetExchange", "%1 « %2 »")).arg(kindName(kind), name);
}

QString reasonText(const presets::SkippedItem &item, int count) {
    switch (item.reason) {
    case SkipReason::Identical:
        return translated(QT_TRANSLATE_NOOP("PresetExchange", "déjà là avec les mêmes valeurs"));
    case SkipReason::Declined:
        return translated(count <= 1
                              ? QT_TRANSLATE_NOOP("PresetExchange", "ignoré à votre demande")
                              : QT_TRANSLATE_NOOP("PresetExchange", "ignorés à votre demande"));
    case SkipReason::NoKnownValue:
        return translated(
            QT_TRANSLATE_NOOP("PresetExchange", "section sans aucune valeur de son type"));
    case SkipReason::ControlCharacter:
        return translated(
            QT_TRANSLATE_NOOP("PresetExchange", "nom ou valeur illisible (caractère de contrôle)"));
    case SkipReason::ValueTooLong:
        return translated(
            QT_TRANSLATE_NOOP("PresetExchange", "nom ou valeur de 1023 caractères ou plus"));
    case SkipReason::Unstorable:
        return item.detail;
    case SkipReason::NotANumber:
        return translated(
            QT_TRANSLATE_NOOP("PresetExchange", "dimensions manquantes ou illisibles"));
    case SkipReason::Lens:
        return translated(
            count <= 1
                ? QT_TRANSLATE_NOOP("PresetExchange", "non importée, Barlow ou réducteur sans "
                                                      "liste ici (son facteur se saisit dans "
                                                      "« Barlow/réducteur »)")
                : QT_TRANSLATE_NOOP("PresetExchange", "non importées, Barlows ou réducteurs "
                                                      "sans liste ici (leur facteur se saisit "
                                                      "dans « Barlow/réducteur »)"));
    case SkipReason::Binoculars:
        return translated(
            QT_TRANSLATE_NOOP("PresetExchange", "jumelles, qui ne sont pas un oculaire"));
    }
    return QString();
}

QString importHeading(const QString &fileName) {
    return translated(QT_TRANSLATE_NOOP("PresetExchange", "Importation de « %1 » :")).arg(fileName);
}

QString summaryText(const presets::ImportSummary &summary, const QString &heading) {
    QStringList lines;
    lines << heading;
    QString added = counted(int(summary.added.size()),
                            QT_TRANSLATE_NOOP("PresetExchange", "%1 préréglage ajouté"),
                            QT_TRANSLATE_NOOP("PresetExchange", "%1 préréglages ajoutés"));
    if (!summary.added.empty())
        added += translated(QT_TRANSLATE_NOOP("PresetExchange", " (%1)"))
                     .arg(countsByKind(summary.added));
    if (!summary.renamed.empty())
        added += translated(QT_TRANSLATE_NOOP("PresetExchange", " (sous un nouveau nom : %1)"))
                     .arg(nameList(summary.renamed));
    lines << QStringLiteral("• ") + added;
    QString replaced =
        counted(int(summary.replaced.size()), QT_TRANSLATE_NOOP("PresetExchange", "%1 remplacé"),
                QT_TRANSLATE_NOOP("PresetExchange", "%1 remplacés"));
    if (!summary.replaced.empty())
        replaced += translated(QT_TRANSLATE_NOOP("PresetExchange", " (%1)"))
                        .arg(countsByKind(summary.replaced));
    lines << QStringLiteral("• ") + replaced;
    lines << QStringLiteral("• ") + counted(int(summary.skipped.size()),
                                            QT_TRANSLATE_NOOP("PresetExchange", "%1 ignoré"),
                                            QT_TRANSLATE_NOOP("PresetExchange", "%1 ignorés"));
    if (summary.beyondLimit > 0) {
        lines << QStringLiteral("• ") +
                     counted(int(summary.beyondLimit),
                             QT_TRANSLATE_NOOP("PresetExchange",
                                               "%1 nouveau préréglage laissé de côté : une "
                                               "importation en ajoute au plus %2"),
                             QT_TRANSLATE_NOOP("PresetExchange",
                                               "%1 nouveaux préréglages laissés de côté : une "
                                               "importation en ajoute au plus %2"))
                         .arg(QLocale().toString(qulonglong(presets::maxImportedPresets)));
    }

    // The skipped ones, one line per reason, in the order the reasons first came; the
    // reason agrees with the number of names it is said of.
    std::vector<QString> order;
    std::map<QString, std::vector<presets::SkippedItem>> byReason;
    for (const presets::SkippedItem &item : summary.skipped) {
        const QString reason = reasonText(item);
        if (!byReason.count(reason))
            order.push_back(reason);
        byReason[reason].push_back(item);
    }
    for (const QString &reason : order) {
        const std::vector<presets::SkippedItem> &items = byReason[reason];
        lines << translated(QT_TRANSLATE_NOOP("PresetExchange", "    – %1 : %2"))
                     .arg(reasonText(items.front(), int(items.size())), nameList(items));
    }
    return lines.join(u'\n');
}

} // namespace exchangetexts
