// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/presetimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>

#include <array>
#include <optional>

namespace presets {
namespace {

using Choice = ConflictAnswer::Choice;

struct Step {
    PresetRecord preset;
    bool replaces = false; // else it adds a name
    bool renamed = false;
};

// The presets the import will write, with the names each kind then holds.
class Plan {
public:
    explicit Plan(const SettingsFile &file)
        : m_file(file) {
        for (Kind kind : allKinds()) {
            const QStringList names = presetNames(file, kind);
            m_taken[std::size_t(kind)] = QSet<QString>(names.begin(), names.end());
        }
    }

    bool isTaken(Kind kind, const QString &name) const {
        return m_taken[std::size_t(kind)].contains(name);
    }
    std::size_t addedCount() const { return m_added.size(); }

    // The preset the name holds now: one this import adds, or the file's own.
    PresetRecord current(Kind kind, const QString &name) const {
        if (const auto step = m_added.constFind(key(kind, name)); step != m_added.constEnd())
            return m_steps[*step].preset;
        return readPreset(m_file, kind, name);
    }

    void add(PresetRecord preset, bool renamed) {
        m_taken[std::size_t(preset.kind)].insert(preset.name);
        m_added.insert(key(preset.kind, preset.name), m_steps.size());
        m_steps.push_back({std::move(preset), false, renamed});
    }
    void replace(PresetRecord preset) {
        // A name this import added a moment ago is simply given the later values.
        if (const auto step = m_added.constFind(key(preset.kind, preset.name));
            step != m_added.constEnd()) {
            m_steps[*step].preset = std::move(preset);
            return;
        }
        m_steps.push_back({std::move(preset), true, false});
    }

    std::vector<Step> &steps() { return m_steps; }

private:
    static QString key(Kind kind, const QString &name) { return sectionName(kind, name); }

    const SettingsFile &m_file;
    std::array<QSet<QString>, kindCount> m_taken;
    QHash<QString, std::size_t> m_added;
    std::vector<Step> m_steps;
};

// Writes the steps into a copy of the file. A preset the file cannot hold is left out
// and listed, and the others are written again from the file as it was, so that no
// half-written preset stays. Whether a text can be stored depends on the text and the
// file's encoding alone: one pass finds every such preset, a second writes the rest.
SettingsFile write(const SettingsFile &file, std::vector<Step> &steps,
                   std::vector<SkippedItem> &skipped, ImportProgress *progress) {
    std::vector<bool> failed(steps.size(), false);
    const StageProgress stage(progress, ImportStage::Writing, steps.size());
    for (;;) {
        SettingsFile work = file;
        bool done = true;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            stage.item(i);
            if (failed[i])
                continue;
            try {
                if (steps[i].replaces)
                    rewritePreset(work, steps[i].preset);
                else
                    writePreset(work, steps[i].preset);
            } catch (const SettingsError &error) {
                failed[i] = true;
                skipped.push_back({steps[i].preset.kind, steps[i].preset.name,
                                   SkipReason::Unstorable, error.message()});
                done = false;
            }
        }
        if (done) {
            std::vector<Step> written;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                if (!failed[i])
                    written.push_back(std::move(steps[i]));
            }
            steps = std::move(written);
            return work;
        }
    }
}

} // namespace

QString freeName(const QString &name, const QStringList &taken) {
    return freeName(name, [&taken](const QString &candidate) { return taken.contains(candidate); });
}

QString freeName(const QString &name, const std::function<bool(const QString &)> &isTaken) {
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
        if (!isTaken(candidate))
            return candidate;
    }
}

namespace {

ImportSummary cancelledImport() {
    ImportSummary summary;
    summary.cancelled = true;
    return summary;
}

// The import's decisions, preset by preset, against the file as it will be.
class Importing {
public:
    Importing(const SettingsFile &file, ImportSummary &summary)
        : m_plan(file)
        , m_summary(summary) {}

    Plan &plan() { return m_plan; }
    // Puts the preset in the plan; false when the user cancels the import.
    bool take(const PresetRecord &preset, ConflictQuestion &question);

private:
    bool roomLeft();
    bool settleConflict(const PresetRecord &preset, const PresetRecord &existing,
                        ConflictQuestion &question);

    Plan m_plan;
    ImportSummary &m_summary;
    std::optional<Choice> m_standing; // the answer given for every other conflict
};

bool Importing::roomLeft() {
    if (m_plan.addedCount() < maxImportedPresets)
        return true;
    ++m_summary.beyondLimit;
    return false;
}

bool Importing::take(const PresetRecord &preset, ConflictQuestion &question) {
    if (!m_plan.isTaken(preset.kind, preset.name)) {
        if (roomLeft())
            m_plan.add(preset, false);
        return true;
    }
    const PresetRecord existing = m_plan.current(preset.kind, preset.name);
    if (existing.values == preset.values) {
        m_summary.skipped.push_back({preset.kind, preset.name, SkipReason::Identical, {}});
        return true;
    }
    return settleConflict(preset, existing, question);
}

// A name taken with other values: the user's answer, or the one given for all.
bool Importing::settleConflict(const PresetRecord &preset, const PresetRecord &existing,
                               ConflictQuestion &question) {
    // The free name is looked for only when asked or taken, one lookup per candidate.
    const auto renamed = [this, &preset] {
        return freeName(preset.name, [this, &preset](const QString &candidate) {
            return m_plan.isTaken(preset.kind, candidate);
        });
    };
    Conflict conflict{existing, preset, QString()};
    Choice choice = Choice::Skip;
    if (m_standing) {
        choice = *m_standing;
    } else {
        conflict.renamed = renamed();
        const ConflictAnswer answer = question.ask(conflict);
        choice = answer.choice;
        if (answer.forAllOthers)
            m_standing = choice;
    }
    switch (choice) {
    case Choice::Cancel:
        return false;
    case Choice::Replace:
        m_plan.replace(preset);
        break;
    case Choice::KeepBoth: {
        if (!roomLeft())
            break;
        PresetRecord kept = preset;
        kept.name = conflict.renamed.isEmpty() ? renamed() : conflict.renamed;
        m_plan.add(std::move(kept), true);
        break;
    }
    case Choice::Skip:
        m_summary.skipped.push_back({preset.kind, preset.name, SkipReason::Declined, {}});
        break;
    }
    return true;
}

ImportSummary importInto(const QString &settingsPath, const ImportBatch &batch,
                         ConflictQuestion &question, ImportProgress *progress) {
    if (isProtected(settingsPath)) {
        throw SettingsError(
            QCoreApplication::translate("presets::Import",
                                        "Le fichier de réglages %1 est en lecture seule : rien "
                                        "n'a été importé.")
                .arg(QDir::toNativeSeparators(settingsPath)));
    }
    const SettingsFile file(settingsPath);
    ImportSummary summary;
    summary.skipped = batch.skipped;
    Importing importing(file, summary);
    const StageProgress stage(progress, ImportStage::Comparing, batch.presets.size());
    for (std::size_t i = 0; i < batch.presets.size(); ++i) {
        stage.item(i);
        if (!importing.take(batch.presets[i], question))
            return cancelledImport();
    }

    std::vector<Step> &steps = importing.plan().steps();
    SettingsFile result = write(file, steps, summary.skipped, progress);
    for (const Step &step : steps) {
        const PresetName name{step.preset.kind, step.preset.name};
        (step.replaces ? summary.replaced : summary.added).push_back(name);
        if (step.renamed)
            summary.renamed.push_back(name);
    }
    // The last moment a stop may come: the file is written whole or not at all.
    if (progress && !progress->advance(ImportStage::Writing, steps.size(), steps.size()))
        return cancelledImport();
    if (summary.changedFile())
        result.commit();
    return summary;
}

} // namespace

ImportSummary importPresets(const QString &settingsPath, const ImportBatch &batch,
                            ConflictQuestion &question, ImportProgress *progress) {
    try {
        return importInto(settingsPath, batch, question, progress);
    } catch (const ImportCancelled &) {
        return cancelledImport();
    }
}

} // namespace presets
