// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/APropos.h"
#include "about/elfsection.h"
#include "about/fileresources.h"
#include "about/minimizename.h"
#include "about/versioninfo.h"
#include "fixtures.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The file-level routines: size and date texts, path shortening, and the
// reading of ELF sections and version-information blocks from untrusted bytes.
class TestFileInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void formatFileSize_data();
    void formatFileSize();
    void fileSizeAndDate();
    void dateText_data();
    void dateText();
    void minimizeName_data();
    void minimizeName();

    void elfReaderFormats();
    void elfReaderRejectsCorruptFiles_data();
    void elfReaderRejectsCorruptFiles();
    void elfReaderSurvivesDamage();
    void versionBlockRejectsCorruptNodes_data();
    void versionBlockRejectsCorruptNodes();
    void versionBlockSurvivesDamage();
    void iconDecodedSizeGuarded_data();
    void iconDecodedSizeGuarded();

private:
    QString file(const QString &name, const QByteArray &bytes) {
        return fixture::fileIn(*m_dir, name, bytes);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileInfo::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// ---- size and date texts --------------------------------------------------

void TestFileInfo::formatFileSize_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("1000 bytes read below one Ko") << 1000 << "0,98 Ko";
    QTest::newRow("4096 bytes") << 4096 << "4,00 Ko";
    QTest::newRow("six digits take one decimal") << 420864 << "411,0 Ko";
    QTest::newRow("999999 bytes") << 999999 << "976,6 Ko";
    QTest::newRow("1000000 bytes read below one Mo") << 1000000 << "0,95 Mo";
    QTest::newRow("one mebibyte") << 1048576 << "1,00 Mo";
    QTest::newRow("largest 32-bit size") << 2147483647 << "2,00 Go";
    QTest::newRow("zero bytes") << 0 << "0,00    o";
    QTest::newRow("two digits, two decimals") << 99 << "99,00    o";
    QTest::newRow("three digits, one decimal") << 999 << "999,0    o";
    QTest::newRow("failed lookup") << -1 << "-1,00    o";
}

void TestFileInfo::formatFileSize() {
    QFETCH(int, size);
    QFETCH(QString, text);
    QCOMPARE(FormatFileSize(size, calc::localeSeparators(QLocale(QLocale::French))), text);
}

void TestFileInfo::fileSizeAndDate() {
    const QString path = file(u"sized"_s, QByteArray(4096, 'x'));
    QCOMPARE(GetFileSizeOf(path), 4096);
    fixture::setModified(path, QDateTime(QDate(2024, 3, 15), QTime(14, 7, 31)));
    const QLocale french(QLocale::French);
    QCOMPARE(about::dateTimeText(GetFileDateOf(path), french), u"15/03/2024 14:07:30"_s);
    // A relative name is taken from the current folder.
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const qint32 relativeSize = GetFileSizeOf(u"sized"_s);
    QDir::setCurrent(saved);
    QCOMPARE(relativeSize, 4096);

    fixture::setModified(path, QDateTime(QDate(2024, 3, 15), QTime(0, 0, 1)));
    QCOMPARE(about::dateTimeText(GetFileDateOf(path), french), u"15/03/2024"_s);
    // The date stamp starts in 1980: an older file has no date.
    fixture::setModified(path, QDateTime(QDate(1979, 12, 31), QTime(12, 0)));
    QCOMPARE(GetFileDateOf(path), 0.0);

    for (const QString &missing : {m_dir->filePath(u"missing"_s), QString()}) {
        QCOMPARE(GetFileSizeOf(missing), -1);
        QCOMPARE(GetFileDateOf(missing), 0.0);
    }
}

void TestFileInfo::dateText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    const QLocale french(QLocale::French), english(QLocale::English);
    QTest::newRow("failed lookup is the origin, no time") << 0.0 << french << "30/12/1899";
    QTest::newRow("midnight shows the date alone") << 45366.0 << french << "15/03/2024";
    QTest::newRow("noon") << 45366.5 << french << "15/03/2024 12:00:00";
    QTest::newRow("two seconds past midnight")
        << 45366.0 + 2.0 / 86400 << french << "15/03/2024 00:00:02";
    QTest::newRow("English short date, long time without zone")
        << 45366.5 << english << "3/15/24 12:00:00 PM";
}

void TestFileInfo::dateText() {
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(about::dateTimeText(value, locale), text);
}

void TestFileInfo::minimizeName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fitting");
    const QString path = u"/home/observateur/astronomie/programmes/vistaplan"_s;
    QTest::newRow("fits whole") << path << path;
    QTest::newRow("first folder dropped")
        << path << "/.../observateur/astronomie/programmes/vistaplan";
    QTest::newRow("three folders dropped") << path << "/.../programmes/vistaplan";
    QTest::newRow("every folder dropped") << path << "/.../vistaplan";
    QTest::newRow("root dropped") << path << ".../vistaplan";
    QTest::newRow("file name alone") << path << "vistaplan";
    QTest::newRow("file at the root") << "/vistaplan"
                                      << "vistaplan";
    QTest::newRow("relative path") << "observatoire/instruments/vistaplan"
                                   << ".../instruments/vistaplan";
}

void TestFileInfo::minimizeName() {
    QFETCH(QString, path);
    QFETCH(QString, fitting);
    const QFontMetrics metrics(QFont(u"Liberation Sans"_s, 11));
    QCOMPARE(about::minimizeName(path, metrics, metrics.horizontalAdvance(fitting)), fitting);
    // Even when the file name alone is too wide, it is what is left.
    QCOMPARE(about::minimizeName(path, metrics, 1), path.mid(path.lastIndexOf(u'/') + 1));
}

// ---- the file format layer ------------------------------------------------

void TestFileInfo::elfReaderFormats() {
    const QByteArray block = fixture::versionBlock();
    for (auto format : {fixture::Format::Elf64Little, fixture::Format::Elf32Big}) {
        const QString path =
            file(u"format"_s,
                 fixture::makeElf({{".data", "abc"}, {about::versionSectionName, block}}, format));
        QCOMPARE(about::readElfSection(path, about::versionSectionName), block);
        QCOMPARE(about::readElfSection(path, ".data"), QByteArray("abc"));
        // A name that is only the start of a section's name does not match it.
        QCOMPARE(about::readElfSection(path, ".vistaplan"), std::nullopt);
    }
    QCOMPARE(about::readElfSection(file(u"text"_s, "not an executable"), ".data"), std::nullopt);
    QCOMPARE(about::readElfSection(m_dir->path(), ".data"), std::nullopt);
}

void TestFileInfo::elfReaderRejectsCorruptFiles_data() {
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<int>("width");
    const QByteArray elf = fixture::describedFile(fixture::versionBlock(), {});
    // The header of the wanted section, the third one after the empty one and ".text".
    const qint64 wanted = fixture::sectionHeaderAt(elf, 2);
    const qint64 table = fixture::sectionTableOffsetAt;
    QTest::newRow("section table past the end") << table << quint64(elf.size()) << 8;
    QTest::newRow("section table offset overflows") << table << ~quint64(0) << 8;
    QTest::newRow("no sections") << qint64(fixture::sectionCountAt) << quint64(0) << 2;
    QTest::newRow("more sections than the file holds")
        << qint64(fixture::sectionCountAt) << quint64(0xFFFF) << 2;
    QTest::newRow("name table index out of range")
        << qint64(fixture::nameTableIndexAt) << quint64(9) << 2;
    QTest::newRow("wrong section header size") << qint64(0x3A) << quint64(40) << 2;
    QTest::newRow("unknown class") << qint64(4) << quint64(7) << 1;
    QTest::newRow("not ELF") << qint64(1) << quint64('e') << 1;
    QTest::newRow("section data past the end") << wanted + 24 << quint64(elf.size()) << 8;
    QTest::newRow("section offset plus size overflows") << wanted + 24 << ~quint64(15) << 8;
    QTest::newRow("section larger than the limit")
        << wanted + 32 << quint64(about::maxSectionSize + 1) << 8;
    QTest::newRow("name offset outside the name table") << wanted << quint64(0xFFFFFFF0) << 4;
    QTest::newRow("section has no bits in the file") << wanted + 4 << quint64(8) << 4;
}

void TestFileInfo::elfReaderRejectsCorruptFiles() {
    QFETCH(qint64, offset);
    QFETCH(quint64, value);
    QFETCH(int, width);
    QByteArray elf = fixture::describedFile(fixture::versionBlock(), {});
    QVERIFY(about::readElfSection(file(u"intact"_s, elf), about::versionSectionName).has_value());
    fixture::poke(elf, offset, value, width);
    QCOMPARE(about::readElfSection(file(u"corrupt"_s, elf), about::versionSectionName),
             std::nullopt);
}

void TestFileInfo::elfReaderSurvivesDamage() {
    // Every truncation, and a run of random damage: never a crash or an
    // over-read (the sanitizer build watches), and a complete answer or none.
    const QByteArray block = fixture::versionBlock();
    const QByteArray elf = fixture::describedFile(block, fixture::iconPng());
    for (qsizetype length = 0; length < elf.size(); ++length) {
        const auto read =
            about::readElfSection(file(u"cut"_s, elf.left(length)), about::versionSectionName);
        QVERIFY2(!read || *read == block, qPrintable(QString::number(length)));
    }
    QRandomGenerator random(1234);
    for (int round = 0; round < 400; ++round) {
        QByteArray damaged = elf;
        for (int i = 0; i < 4; ++i)
            damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
        const QString path = file(u"damaged"_s, damaged);
        if (const auto read = about::readElfSection(path, about::versionSectionName))
            about::VersionInfo(*read).stringValue({0x040C, 0xFDE9}, u"CompanyName");
    }
}

void TestFileInfo::versionBlockRejectsCorruptNodes_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("width");
    QTest::newRow("root longer than the block") << 0 << quint32(0x7FFFFFFF) << 4;
    QTest::newRow("root shorter than a header") << 0 << quint32(4) << 4;
    QTest::newRow("root value longer than the root") << 4 << quint32(0x7FFFFFF0) << 4;
    QTest::newRow("root key longer than the root") << 10 << quint32(0xFFFF) << 2;
    QTest::newRow("root key renamed") << 12 << quint32('X') << 1;
}

void TestFileInfo::versionBlockRejectsCorruptNodes() {
    QFETCH(int, offset);
    QFETCH(quint32, value);
    QFETCH(int, width);
    QByteArray block = fixture::versionBlock();
    fixture::poke(block, offset, value, width);
    const about::VersionInfo info(block);
    QVERIFY(!info.hasRootBlock());
    QCOMPARE(info.firstTranslation(), std::nullopt);
}

void TestFileInfo::versionBlockSurvivesDamage() {
    const QByteArray block = fixture::versionBlock();
    for (qsizetype length = 0; length < block.size(); ++length) {
        // The root's length covers the whole block, so any cut loses the root.
        const about::VersionInfo info(block.left(length));
        QVERIFY(!info.hasRootBlock());
    }
    QRandomGenerator random(99);
    for (int round = 0; round < 2000; ++round) {
        QByteArray damaged = block;
        for (int i = 0; i < 3; ++i)
            damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
        const about::VersionInfo info(damaged);
        for (const auto &[key, value] : fixture::allValues)
            info.stringValue({0x040C, 0xFDE9}, QString::fromUtf8(key));
    }
}

// ---- the icon --------------------------------------------------------------

// A GIF states the size of its first frame before decoding and decodes to the size
// of its logical screen: the guard holds for the picture that comes out.
void TestFileInfo::iconDecodedSizeGuarded_data() {
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QSize>("icon");
    QTest::newRow("GIF icon") << fixture::gifPicture(32, 32) << QSize(32, 32);
    QTest::newRow("GIF frame on a slightly larger screen")
        << fixture::gifPicture(48, 32) << QSize(48, 48);
    QTest::newRow("GIF frame of 32 on a screen of 5000")
        << fixture::gifPicture(5000, 32) << QSize();
    QTest::newRow("GIF frame of 32 on a screen of 300") << fixture::gifPicture(300, 32) << QSize();
    QTest::newRow("PNG icon of the largest size")
        << fixture::iconPng(Qt::blue, 256) << QSize(256, 256);
}

void TestFileInfo::iconDecodedSizeGuarded() {
#ifdef Q_OS_WIN
    QSKIP("Windows takes a file's icon from its resources, through the shell, not from the "
          "ELF section that these files carry");
#endif
    QFETCH(QByteArray, picture);
    QFETCH(QSize, icon);
    const QImage image =
        about::fileIcon(file(QStringLiteral("icon"), fixture::describedFile({}, picture)));
    QCOMPARE(image.size(), icon.isValid() ? icon : QSize(0, 0));
}

QTEST_MAIN(TestFileInfo)
#include "tst_fileinfo.moc"
