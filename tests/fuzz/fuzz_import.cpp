// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the import of a file of presets (every kind of the kind table, or the
// equipment file of the Oculars plugin) into a settings file, on arbitrary bytes as both.
//
// Input: one byte of answers to the conflict questions (two bits each, in turn: replace,
// keep both, skip, cancel; bit 7 gives the first answer for all the others), two bytes
// (big-endian) of the settings file's length and its bytes, then the imported file.
// - The file read, each preset holds a value for each key of its kind, its name and
//   values no control character, and its name and first version's values fewer than
//   1023 characters; or the file is refused with a message.
// - A cancelled import, or one that adds and replaces nothing, leaves the settings file
//   as it was; so does one refused, and a settings file that is not text is never
//   written.
// - After an import, every preset added or replaced reads back with the values of a
//   preset of the file of its kind (under its own name unless kept beside another), and
//   every other preset of the settings file with its values of before (but for the
//   settings file's known limit of encodings, said below).
#include "fuzzinput.h"
#include "presets/importsource.h"
#include "presets/ini/textcodec.h"
#include "presets/presetimport.h"
#include "scratchfile.h"

#include <QFile>

#include <algorithm>
#include <cstdint>

using fuzz::check;
using presets::ConflictAnswer;
using presets::ImportBatch;
using presets::ImportSummary;
using presets::PresetRecord;
using presets::SettingsError;
using presets::SettingsFile;

namespace {

const QString &settingsPath() {
    return scratchFile(QStringLiteral("vistaplan.ini"));
}

// Beside the settings file, in the same scratch folder.
QString importPath() {
    return settingsPath() + QStringLiteral(".import");
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(bytes) == bytes.size(),
          "the test file is written");
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The encoding the settings file's reader finds in the bytes.
presets::Encoding encodingOf(const QByteArray &file) {
    const bool bom = file.startsWith("\xEF\xBB\xBF");
    const QByteArray body = bom ? file.mid(3) : file;
    return bom && presets::isValidUtf8(body) ? presets::Encoding::Utf8
                                             : presets::detectEncoding(body);
}

class InputAnswers : public presets::ConflictQuestion {
public:
    explicit InputAnswers(unsigned bits)
        : m_bits(bits) {}
    ConflictAnswer ask(const presets::Conflict &) override {
        using Choice = ConflictAnswer::Choice;
        constexpr Choice choices[] = {Choice::Replace, Choice::KeepBoth, Choice::Skip,
                                      Choice::Cancel};
        const Choice choice = choices[(m_bits >> (2 * (m_asked % 3))) & 3];
        const bool forAll = m_asked++ == 0 && (m_bits & 0x80) != 0;
        return {choice, forAll};
    }

private:
    unsigned m_bits;
    int m_asked = 0;
};

void checkBatch(const ImportBatch &batch) {
    for (const PresetRecord &preset : batch.presets) {
        const auto keys = presets::kindInfo(preset.kind).keys;
        check(preset.values.size() == qsizetype(keys.size()), "a value for each key");
        check(!presets::hasControlCharacter(preset.name) && preset.name.size() < 1023,
              "a name without control characters, under 1023 characters");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const QString &value = preset.values.at(qsizetype(i));
            check(!presets::hasControlCharacter(value), "a value without control characters");
            check(!keys[i].firstVersion || value.size() < 1023,
                  "a first version's value under 1023 characters");
        }
    }
}

bool offeredBy(const ImportBatch &batch, const PresetRecord &written, bool renamed) {
    return std::any_of(batch.presets.begin(), batch.presets.end(), [&](const PresetRecord &p) {
        return p.kind == written.kind && p.values == written.values &&
               (renamed || p.name == written.name);
    });
}

std::vector<PresetRecord> everyPreset(const SettingsFile &file) {
    std::vector<PresetRecord> all;
    for (presets::Kind kind : presets::allKinds()) {
        for (PresetRecord &preset : presets::readPresets(file, kind))
            all.push_back(std::move(preset));
    }
    return all;
}

bool named(const std::vector<presets::PresetName> &names, const PresetRecord &preset) {
    return std::any_of(names.begin(), names.end(), [&](const presets::PresetName &n) {
        return n.kind == preset.kind && n.name == preset.name;
    });
}

void checkWritten(const ImportBatch &batch, const ImportSummary &summary,
                  const std::vector<PresetRecord> &before) {
    const SettingsFile after(settingsPath());
    for (const auto *names : {&summary.added, &summary.replaced}) {
        for (const presets::PresetName &name : *names) {
            const PresetRecord written = presets::readPreset(after, name.kind, name.name);
            check(offeredBy(batch, written, named(summary.renamed, written)),
                  "a preset written holds the values of one the file offered");
        }
    }
    for (const PresetRecord &kept : before) {
        if (named(summary.added, kept) || named(summary.replaced, kept))
            continue;
        check(presets::readPreset(after, kept.kind, kept.name) == kept,
              "every other preset keeps its values");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::InputBytes input(data, size);
    const unsigned answers = input.byte();
    const QByteArray settings = input.take(input.word());
    const QByteArray imported = input.rest();
    writeFile(settingsPath(), settings);
    writeFile(importPath(), imported);

    ImportBatch batch;
    try {
        batch = presets::readImportFile(importPath(), u',');
    } catch (const SettingsError &error) {
        check(!error.message().isEmpty(), "a refused file says why");
        return 0;
    }
    checkBatch(batch);
    const bool text = presets::classifyContent(settings) == presets::Content::Text;
    const std::vector<PresetRecord> before =
        text ? everyPreset(SettingsFile(settingsPath())) : std::vector<PresetRecord>();
    InputAnswers question(answers);
    ImportSummary summary;
    try {
        summary = presets::importPresets(settingsPath(), batch, question);
    } catch (const SettingsError &) {
        check(readFile(settingsPath()) == settings, "a refused import writes nothing");
        return 0;
    }
    if (summary.cancelled || !summary.changedFile() || !text) {
        check(readFile(settingsPath()) == settings,
              "an import that changes nothing, or into a file that is not text, writes nothing");
        return 0;
    }
    // Known limit, as the settings file's own: a Windows-1252 file whose bytes that are
    // not UTF-8 all go with the presets replaced reads as UTF-8 from then on, and its
    // other bytes beyond ASCII, where they happen to form UTF-8, as other characters.
    if (encodingOf(settings) == presets::Encoding::Windows1252 &&
        encodingOf(readFile(settingsPath())) == presets::Encoding::Utf8)
        return 0;
    checkWritten(batch, summary, before);
    return 0;
}
