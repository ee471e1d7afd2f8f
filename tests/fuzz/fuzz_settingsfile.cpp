// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the settings file's reader and writer, used as the preset lists use
// them, on arbitrary bytes as the file.
//
// Input: one byte of choices (bits 0, 1 and 3 the preset kind, of every kind of the kind
// table; bit 2 the name given as UTF-16 rather than UTF-8), a length byte and the name,
// a length byte and a field text, then the file's bytes. Each operation starts from
// those bytes:
// - load then store the selections unchanged: the same bytes;
// - save a preset (erase its section, write its kind's keys, commit): it reads back
//   equal, as each key reads (a first version's key at most 1023 characters, any other
//   whole), and every line outside its section keeps its bytes;
// - delete a preset (erase, commit): it is gone, every other line kept;
// - store every kind's selection from the input's texts: they read back equal.
// A file that is not text is never written. A write refused (a line break, a null
// character, a character the file's encoding lacks) changes
// nothing: the text in memory stays, and a commit writes only what came before.
#include "fuzzinput.h"
#include "presets/ini/settingsfile.h"
#include "presets/ini/textcodec.h"
#include "presets/kindtable.h"
#include "scratchfile.h"

#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

using fuzz::check;
using presets::SettingsError;
using presets::SettingsFile;

namespace {

const QString selection = QStringLiteral("vistaplan");
const QString noValue = QStringLiteral("\n"); // no value read ever holds a line break

using presets::kindCount;
using presets::kindTable;
using presets::SettingsKey;

QString text(std::u16string_view s) {
    return presets::toQString(s);
}

const QString &settingsPath() {
    return scratchFile(QStringLiteral("vistaplan.ini"));
}

void writeFile(const QByteArray &bytes) {
    QFile file(settingsPath());
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(bytes) == bytes.size(),
          "the test file is written");
}

QByteArray readFile() {
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a read gives back of a stored text: for a first version's key at most 1023
// characters, never half a pair; for any other, the whole text.
QString readBack(const QString &stored, bool firstVersion) {
    if (!firstVersion)
        return stored;
    qsizetype length = std::min<qsizetype>(stored.size(), 1023);
    if (length < stored.size() && stored.at(length - 1).isHighSurrogate())
        --length;
    return stored.left(length);
}

// A key read as the preset lists read it.
QString readKey(const SettingsFile &file, const QString &section, const QString &key,
                bool firstVersion) {
    return firstVersion ? file.readText(section, key, noValue)
                        : file.readWholeText(section, key, noValue);
}

// A selection key, and whether it keeps the first version's limit.
struct Selection {
    QString key;
    bool firstVersion;
};
std::vector<Selection> selections() {
    std::vector<Selection> keys;
    for (const presets::KindInfo &kind : kindTable)
        keys.push_back({text(kind.selectionKey), presets::isFirstVersionKind(kind.kind)});
    return keys;
}

// ---- an independent view of the lines, for "lines not owned keep their bytes" ----

struct Line {
    QByteArray bytes;
    QByteArray end;
};

QList<Line> splitLines(QByteArray bytes, bool bom) {
    if (bom)
        bytes.remove(0, 3);
    QList<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype stop = start;
        while (stop < bytes.size() && bytes[stop] != '\n' && bytes[stop] != '\r')
            ++stop;
        qsizetype next = stop;
        if (next < bytes.size())
            next +=
                bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n' ? 2 : 1;
        lines.append({bytes.mid(start, stop - start), bytes.mid(stop, next - stop)});
        start = next;
    }
    return lines;
}

enum class LineKind { Other, Header, Entry };

presets::Encoding encodingOf(const QByteArray &file) {
    const bool bom = file.startsWith("\xEF\xBB\xBF");
    const QByteArray body = bom ? file.mid(3) : file;
    return bom && presets::isValidUtf8(body) ? presets::Encoding::Utf8
                                             : presets::detectEncoding(body);
}

LineKind kindOf(const QByteArray &line, presets::Encoding encoding, QString *name) {
    qsizetype first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    if (first < line.size() && line[first] == '[') {
        const qsizetype close = line.lastIndexOf(']');
        if (close > first) {
            *name = presets::decodeText(line.mid(first + 1, close - first - 1), encoding);
            return LineKind::Header;
        }
    }
    if (line.contains('=') && !(first < line.size() && line[first] == ';'))
        return LineKind::Entry;
    return LineKind::Other;
}

// The lines of a file less those of every occurrence of one section: its header, its
// entries, and the lines between them (blank and comment lines just before the next
// header belong to what follows).
QList<Line> linesWithout(const QByteArray &file, bool bom, const QString &section) {
    const QList<Line> lines = splitLines(file, bom);
    const presets::Encoding encoding = encodingOf(file);
    QList<Line> kept;
    qsizetype i = 0;
    while (i < lines.size()) {
        QString name;
        if (kindOf(lines[i].bytes, encoding, &name) != LineKind::Header || name != section) {
            kept.append(lines[i++]);
            continue;
        }
        qsizetype end = i + 1;
        while (end < lines.size() && kindOf(lines[end].bytes, encoding, &name) != LineKind::Header)
            ++end;
        qsizetype from = end;
        while (from > i + 1 && kindOf(lines[from - 1].bytes, encoding, &name) == LineKind::Other)
            --from;
        kept.append(lines.mid(from, end - from));
        i = end;
    }
    return kept;
}

// The bytes of lines with their line ends, less the line ends at the very end: a line
// end may follow the last line once lines are added after it, and an empty last line
// goes with the final line end when the lines after it are erased.
QByteArray joined(const QList<Line> &lines) {
    QByteArray bytes;
    for (const Line &line : lines)
        bytes += line.bytes + line.end;
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return bytes;
}

// Outside the section, the same bytes. Compared as bytes, not line by line: a line
// ending in a lone CR followed, once a section between them is gone, by an empty line
// ending in LF reads as one line ending in CR LF.
void checkOthersKept(const QByteArray &before, const QByteArray &after, const QString &section) {
    // The file's own byte order mark. Known limit: bytes of a byte order mark at the
    // start of a later line become the file's own once every line before them is
    // erased; they are kept, and compared, as the line's bytes.
    const bool bom = before.startsWith("\xEF\xBB\xBF");
    check(!bom || after.startsWith("\xEF\xBB\xBF"), "the byte order mark is kept");
    check(joined(linesWithout(before, bom, section)) == joined(linesWithout(after, bom, section)),
          "the lines outside the section keep their bytes");
}

// ---- the operations ----

struct Input {
    int kind = 0;
    QString name;
    QString value;
    QByteArray file;
};

Input parse(const std::uint8_t *data, std::size_t size) {
    fuzz::InputBytes bytes(data, size);
    Input input;
    const unsigned choices = bytes.byte();
    static_assert(kindCount <= 8, "three bits of the choices reach every kind");
    input.kind = int(((choices & 3) | (choices & 8) >> 1) % kindCount);
    const QByteArray name = bytes.take(bytes.byte() % 64);
    input.name = fuzz::textOf(name, (choices & 4) != 0);
    input.value = QString::fromUtf8(bytes.take(bytes.byte()));
    input.file = bytes.rest();
    return input;
}

// Runs writes on a file opened on the input, stopping at the first refused one as a
// handler does; returns how many were accepted. A refusal changes nothing in memory.
int writeUntilRefused(const std::vector<std::function<void()>> &writes,
                      const std::function<QStringList()> &state) {
    int accepted = 0;
    for (const auto &write : writes) {
        const QStringList before = state();
        try {
            write();
        } catch (const SettingsError &) {
            check(state() == before, "a refused write changes nothing in memory");
            return accepted;
        }
        ++accepted;
    }
    return accepted;
}

// What the accepted writes alone, replayed on the input, commit to the file: after a
// refusal, the commit must write exactly that (the input itself when the first write
// was refused).
QByteArray acceptedAlone(const Input &input, int accepted,
                         const std::function<void(SettingsFile &, int)> &replay) {
    writeFile(input.file);
    SettingsFile alone(settingsPath());
    for (int i = 0; i < accepted; ++i)
        replay(alone, i);
    alone.commit();
    return readFile();
}

void loadThenStore(const Input &input) {
    writeFile(input.file);
    SettingsFile file(settingsPath());
    bool whole = true;
    QStringList values;
    for (const Selection &key : selections()) {
        const QString value = readKey(file, selection, key.key, key.firstVersion);
        whole = whole && value != noValue && (!key.firstVersion || value.size() < 1023);
        values.append(value);
    }
    if (!whole)
        return;
    for (std::size_t i = 0; i < selections().size(); ++i)
        file.writeText(selection, selections()[i].key, values[qsizetype(i)]);
    file.commit();
    check(readFile() == input.file, "loading then storing the selections keeps the bytes");
}

QString fieldText(const Input &input, int index) {
    return input.value + QString::number(index);
}

// Written as the preset lists write it: a first version's key refuses a text it would
// not read back whole.
void writeKey(SettingsFile &file, const QString &section, const SettingsKey &key,
              const QString &value) {
    if (key.firstVersion)
        file.writeReadableText(section, text(key.key), value);
    else
        file.writeText(section, text(key.key), value);
}

void save(const Input &input) {
    writeFile(input.file);
    const presets::KindInfo &kind = kindTable[input.kind];
    const QString section = text(kind.prefix) + input.name;
    SettingsFile file(settingsPath());
    std::vector<std::function<void()>> writes;
    writes.push_back([&] { file.eraseSection(section); });
    for (std::size_t i = 0; i < kind.keys.size(); ++i)
        writes.push_back(
            [&, i] { writeKey(file, section, kind.keys[i], fieldText(input, int(i))); });
    const auto state = [&] {
        QStringList seen = file.sections();
        for (const SettingsKey &key : kind.keys)
            seen.append(readKey(file, section, text(key.key), key.firstVersion));
        return seen;
    };
    const int accepted = writeUntilRefused(writes, state);
    if (accepted < int(writes.size())) {
        file.commit();
        const QByteArray committed = readFile();
        const QByteArray expected = acceptedAlone(input, accepted, [&](SettingsFile &f, int i) {
            if (i == 0)
                f.eraseSection(section);
            else
                writeKey(f, section, kind.keys[std::size_t(i - 1)], fieldText(input, i - 1));
        });
        check(committed == expected, "a commit after a refusal writes the accepted writes");
        check(accepted > 0 || committed == input.file, "a refused first write writes nothing");
        return;
    }
    file.commit();
    const QByteArray saved = readFile();
    const SettingsFile again(settingsPath());
    check(again.sections().count(section) == 1, "a saved preset is listed once");
    for (std::size_t i = 0; i < kind.keys.size(); ++i) {
        const SettingsKey &key = kind.keys[i];
        check(readKey(again, section, text(key.key), key.firstVersion) ==
                  readBack(fieldText(input, int(i)), key.firstVersion),
              "a saved preset reads back equal");
    }
    checkOthersKept(input.file, saved, section);
}

void remove(const Input &input) {
    writeFile(input.file);
    const QString section = text(kindTable[input.kind].prefix) + input.name;
    SettingsFile file(settingsPath());
    try {
        file.eraseSection(section);
    } catch (const SettingsError &) {
        check(file.sections() == SettingsFile(settingsPath()).sections(),
              "a refused erasure changes nothing");
        return;
    }
    file.commit();
    const QByteArray after = readFile();
    check(!SettingsFile(settingsPath()).sections().contains(section), "a deleted preset is gone");
    checkOthersKept(input.file, after, section);
}

// The text stored under each kind's selection key: the input's texts and joins of them.
QString selectionText(const Input &input, std::size_t index) {
    const QString texts[] = {input.name, input.value, input.name + input.value};
    return texts[index % 3] + QString(qsizetype(index / 3), u'+');
}

void storeSelections(const Input &input) {
    writeFile(input.file);
    const std::vector<Selection> keys = selections();
    SettingsFile file(settingsPath());
    std::vector<std::function<void()>> writes;
    for (std::size_t i = 0; i < keys.size(); ++i)
        writes.push_back(
            [&, i] { file.writeText(selection, keys[i].key, selectionText(input, i)); });
    const auto state = [&] {
        QStringList seen = file.sections();
        for (const Selection &key : keys)
            seen.append(readKey(file, selection, key.key, key.firstVersion));
        return seen;
    };
    const int accepted = writeUntilRefused(writes, state);
    file.commit();
    if (accepted < int(keys.size())) {
        const QByteArray committed = readFile();
        const QByteArray expected = acceptedAlone(input, accepted, [&](SettingsFile &f, int i) {
            f.writeText(selection, keys[std::size_t(i)].key, selectionText(input, std::size_t(i)));
        });
        check(committed == expected, "a commit after a refusal writes the accepted writes");
        check(accepted > 0 || committed == input.file, "a refused first write writes nothing");
        return;
    }
    const SettingsFile again(settingsPath());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        check(readKey(again, selection, keys[i].key, keys[i].firstVersion) ==
                  readBack(selectionText(input, i), keys[i].firstVersion),
              "a stored selection reads back equal");
    }
}

// A file that is not text (UTF-16, binary) is never written: lines of 8-bit text
// added to it would leave a file of two encodings.
void notTextIsNeverWritten(const Input &input) {
    writeFile(input.file);
    SettingsFile file(settingsPath());
    try {
        file.eraseSection(text(kindTable[input.kind].prefix) + input.name);
        file.writeText(selection, selections()[std::size_t(input.kind)].key, input.value + u'x');
        file.commit();
    } catch (const SettingsError &) {
    }
    check(readFile() == input.file, "a file that is not text is never written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const Input input = parse(data, size);
    if (presets::classifyContent(input.file) != presets::Content::Text) {
        notTextIsNeverWritten(input);
        return 0;
    }
    try {
        loadThenStore(input);
        save(input);
        remove(input);
        storeSelections(input);
    } catch (const SettingsError &error) {
        // The file is readable and its folder writable: no error may reach the user.
        std::fprintf(stderr, "unexpected error: %s\n", qPrintable(error.message()));
        std::abort();
    }
    return 0;
}
