#include "APropos.h"
#include "AboutDlg.h"
#include "elffixture.h"
#include "elfsection.h"
#include "fileresources.h"
#include "minimizename.h"
#include "versioninfo.h"

#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using fixture::Section;

namespace {

using Values = QList<std::pair<QByteArray, QByteArray>>;

const Values allValues = {
    {"CompanyName", "Atelier d'essai"},
    {"ProductName", "Essai"},
    {"FileDescription", "Un fichier d'essai"},
    {"ProductVersion", "2.5"},
    {"FileVersion", "2.5.0.7"},
    {"LegalCopyright", "© 2026 Essai"},
    {"Comments", "Commentaire"},
    {"InternalName", "essai.example.org"},
    {"OriginalFilename", "essai"},
    {"LegalTrademarks", "Essai™"},
};

QByteArray versionBlock(const Values &values = allValues) {
    return about::buildVersionBlock({2, 5, 0, 7}, {{0x040C, 0xFDE9, values}});
}

QByteArray iconPng(QColor color = Qt::red) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray describedFile(const QByteArray &block, const QByteArray &icon) {
    QList<Section> sections{{".text", QByteArray(64, '\x90')}};
    if (!block.isNull())
        sections.append({about::versionSectionName, block});
    if (!icon.isNull())
        sections.append({about::iconSectionName, icon});
    return fixture::makeElf(sections);
}

// The labels that the version information fills, by control name.
QMap<QString, QString> versionTexts(const TAbout &w) {
    return {{"Label1", w.Label1->text()},     {"Label2", w.Label2->text()},
            {"Label3", w.Label3->text()},     {"Label4", w.Label4->text()},
            {"Label5", w.Label5->text()},     {"Label6", w.Label6->text()},
            {"URLLink1", w.URLLink1->text()}, {"Label8", w.Label8->text()},
            {"Label9", w.Label9->text()}};
}

// What the window showed while it was open.
struct Shown {
    bool opened = false;
    bool visible = false;
    QMap<QString, QString> texts;
    QString path, dateAndSize;
    bool hasIcon = false;
};

// Runs OpenDlg, records the window's contents once it is up and closes it.
Shown openAndRead(TAPropos &component) {
    Shown shown;
    TAbout *w = component.window();
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, w, [&] {
        shown.visible = w->isVisible();
        shown.texts = versionTexts(*w);
        shown.path = w->Label7->text();
        shown.dateAndSize = w->Label10->text();
        shown.hasIcon = !w->Image1->pixmap().isNull();
        w->Button1->click();
    });
    timer.start(0);
    shown.opened = component.OpenDlg();
    if (!shown.opened)
        shown.texts = versionTexts(*w);
    return shown;
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void setModified(const QString &path, const QDateTime &when) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void formatFileSize_data();
    void formatFileSize();
    void localeSeparators_data();
    void localeSeparators();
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

    void ownExecutableFillsEveryLabel();
    void failureBranches_data();
    void failureBranches();
    void missingOrEmptyKey_data();
    void missingOrEmptyKey();
    void firstTranslationOnly();
    void reopeningShowsFreshValues();
    void ownerMustBeAWindow();
    void longPathIsShortened();

    void layout_data();
    void layout();
    void linkAddress_data();
    void linkAddress();
    void linkFontFollowsPointer();

private:
    QString file(const QString &name, const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_owner;
    TAPropos *m_about = nullptr;
};

void TestAbout::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_owner = std::make_unique<QWidget>();
    m_about = new TAPropos(m_owner.get());
}

void TestAbout::cleanup() {
    m_owner.reset();
    m_dir.reset();
}

QString TestAbout::file(const QString &name, const QByteArray &bytes) {
    const QString path = m_dir->filePath(name);
    if (!writeFile(path, bytes))
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

// ---- size and date texts --------------------------------------------------

void TestAbout::formatFileSize_data() {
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

void TestAbout::formatFileSize() {
    QFETCH(int, size);
    QFETCH(QString, text);
    QCOMPARE(FormatFileSize(size, about::localeSeparators(QLocale(QLocale::French))), text);
}

void TestAbout::localeSeparators_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::newRow("French") << QLocale(QLocale::French) << QChar(u',') << QChar(0x202F);
    QTest::newRow("English") << QLocale(QLocale::English) << QChar(u'.') << QChar(u',');
    QTest::newRow("German") << QLocale(QLocale::German) << QChar(u',') << QChar(u'.');
}

void TestAbout::localeSeparators() {
    QFETCH(QLocale, locale);
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    const calc::Separators separators = about::localeSeparators(locale);
    QCOMPARE(separators.decimal, decimal);
    QCOMPARE(separators.thousands, thousands);
}

void TestAbout::fileSizeAndDate() {
    const QString path = file("sized", QByteArray(4096, 'x'));
    QCOMPARE(GetFileSizeOf(path), 4096);
    setModified(path, QDateTime(QDate(2024, 3, 15), QTime(14, 7, 31)));
    const QLocale french(QLocale::French);
    QCOMPARE(about::dateTimeText(GetFileDateOf(path), french), "15/03/2024 14:07:30");
    // A relative name is taken from the current folder.
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const qint32 relativeSize = GetFileSizeOf("sized");
    QDir::setCurrent(saved);
    QCOMPARE(relativeSize, 4096);

    setModified(path, QDateTime(QDate(2024, 3, 15), QTime(0, 0, 1)));
    QCOMPARE(about::dateTimeText(GetFileDateOf(path), french), "15/03/2024");
    // The date stamp starts in 1980: an older file has no date.
    setModified(path, QDateTime(QDate(1979, 12, 31), QTime(12, 0)));
    QCOMPARE(GetFileDateOf(path), 0.0);

    for (const QString &missing : {m_dir->filePath("missing"), QString()}) {
        QCOMPARE(GetFileSizeOf(missing), -1);
        QCOMPARE(GetFileDateOf(missing), 0.0);
    }
}

void TestAbout::dateText_data() {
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

void TestAbout::dateText() {
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(about::dateTimeText(value, locale), text);
}

void TestAbout::minimizeName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fitting");
    const QString path = "/home/observateur/astronomie/programmes/vistaplan";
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

void TestAbout::minimizeName() {
    QFETCH(QString, path);
    QFETCH(QString, fitting);
    const QFontMetrics metrics(QFont("Liberation Sans", 11));
    QCOMPARE(about::minimizeName(path, metrics, metrics.horizontalAdvance(fitting)), fitting);
    // Even when the file name alone is too wide, it is what is left.
    QCOMPARE(about::minimizeName(path, metrics, 1), path.mid(path.lastIndexOf(u'/') + 1));
}

// ---- the file format layer ------------------------------------------------

void TestAbout::elfReaderFormats() {
    const QByteArray block = versionBlock();
    for (auto format : {fixture::Format::Elf64Little, fixture::Format::Elf32Big}) {
        const QString path =
            file("format",
                 fixture::makeElf({{".data", "abc"}, {about::versionSectionName, block}}, format));
        QCOMPARE(about::readElfSection(path, about::versionSectionName), block);
        QCOMPARE(about::readElfSection(path, ".data"), QByteArray("abc"));
        // A name that is only the start of a section's name does not match it.
        QCOMPARE(about::readElfSection(path, ".vistaplan"), std::nullopt);
    }
    QCOMPARE(about::readElfSection(file("text", "not an executable"), ".data"), std::nullopt);
    QCOMPARE(about::readElfSection(m_dir->path(), ".data"), std::nullopt);
}

void TestAbout::elfReaderRejectsCorruptFiles_data() {
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<int>("width");
    const QByteArray elf = describedFile(versionBlock(), {});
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

void TestAbout::elfReaderRejectsCorruptFiles() {
    QFETCH(qint64, offset);
    QFETCH(quint64, value);
    QFETCH(int, width);
    QByteArray elf = describedFile(versionBlock(), {});
    QVERIFY(about::readElfSection(file("intact", elf), about::versionSectionName).has_value());
    fixture::poke(elf, offset, value, width);
    const QString path = file("corrupt", elf);
    QCOMPARE(about::readElfSection(path, about::versionSectionName), std::nullopt);
    // The window takes such a file as one without version information.
    m_about->setFilename(path);
    const Shown shown = openAndRead(*m_about);
    QVERIFY(shown.opened);
    for (const QString &text : shown.texts)
        QVERIFY(text.isEmpty());
}

void TestAbout::elfReaderSurvivesDamage() {
    // Every truncation, and a run of random damage: never a crash or an
    // over-read (the sanitizer build watches), and a complete answer or none.
    const QByteArray block = versionBlock();
    const QByteArray elf = describedFile(block, iconPng());
    for (qsizetype length = 0; length < elf.size(); ++length) {
        const auto read =
            about::readElfSection(file("cut", elf.left(length)), about::versionSectionName);
        QVERIFY2(!read || *read == block, qPrintable(QString::number(length)));
    }
    QRandomGenerator random(1234);
    for (int round = 0; round < 400; ++round) {
        QByteArray damaged = elf;
        for (int i = 0; i < 4; ++i)
            damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
        const QString path = file("damaged", damaged);
        if (const auto read = about::readElfSection(path, about::versionSectionName))
            about::VersionInfo(*read).stringValue({0x040C, 0xFDE9}, u"CompanyName");
    }
}

void TestAbout::versionBlockRejectsCorruptNodes_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("width");
    QTest::newRow("root longer than the block") << 0 << quint32(0x7FFFFFFF) << 4;
    QTest::newRow("root shorter than a header") << 0 << quint32(4) << 4;
    QTest::newRow("root value longer than the root") << 4 << quint32(0x7FFFFFF0) << 4;
    QTest::newRow("root key longer than the root") << 10 << quint32(0xFFFF) << 2;
    QTest::newRow("root key renamed") << 12 << quint32('X') << 1;
}

void TestAbout::versionBlockRejectsCorruptNodes() {
    QFETCH(int, offset);
    QFETCH(quint32, value);
    QFETCH(int, width);
    QByteArray block = versionBlock();
    fixture::poke(block, offset, value, width);
    const about::VersionInfo info(block);
    QVERIFY(!info.hasRootBlock());
    QCOMPARE(info.firstTranslation(), std::nullopt);
}

void TestAbout::versionBlockSurvivesDamage() {
    const QByteArray block = versionBlock();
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
        for (const auto &[key, value] : allValues)
            info.stringValue({0x040C, 0xFDE9}, QString::fromUtf8(key));
    }
}

// ---- the window -------------------------------------------------------------

void TestAbout::ownExecutableFillsEveryLabel() {
    m_about->setFilename(QCoreApplication::applicationFilePath());
    const Shown shown = openAndRead(*m_about);
    QVERIFY(shown.opened);
    QVERIFY(shown.visible);
    QVERIFY(shown.hasIcon);
    QCOMPARE(shown.texts["Label2"], "Vistaplan");
    QCOMPARE(shown.texts["Label4"],
             "Version " VISTAPLAN_TEST_VERSION " (Build " VISTAPLAN_TEST_BUILD ")");
    QCOMPARE(shown.texts["Label8"], "vistaplan");
    for (auto it = shown.texts.cbegin(); it != shown.texts.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    QVERIFY(shown.path.endsWith("/tst_about"));
    QVERIFY(shown.dateAndSize.endsWith(" Mo)") || shown.dateAndSize.endsWith(" Ko)"));
    // Every default text fits its label.
    const TAbout *w = m_about->window();
    for (const QLabel *label :
         {w->Label1, w->Label2, w->Label3, w->Label4, w->Label5, w->Label6, w->Label8, w->Label9}) {
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->objectName()));
        QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
    }
}

void TestAbout::failureBranches_data() {
    QTest::addColumn<QByteArray>("contents"); // null: no file at all
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<bool>("hasVersion");
    const QByteArray block = versionBlock(), icon = iconPng();
    QByteArray noRoot = block;
    fixture::poke(noRoot, 4, 0, 4); // the root keeps its place but carries no fixed part
    const QByteArray rootOnly = about::encodeVersionNode(
        {"VS_VERSION_INFO", *about::VersionInfo(block).query(u"\\"), false, {}});
    QTest::newRow("missing file") << QByteArray() << false << false << false;
    QTest::newRow("no version information") << describedFile({}, icon) << true << true << false;
    QTest::newRow("no icon") << describedFile(block, {}) << true << false << true;
    QTest::newRow("icon that does not decode")
        << describedFile(block, "\x89PNG broken") << true << false << true;
    QTest::newRow("not an executable") << QByteArray("plain text") << true << false << false;
    QTest::newRow("truncated executable")
        << describedFile(block, icon).left(200) << true << false << false;
    QTest::newRow("version block without root")
        << describedFile(noRoot, icon) << false << false << false;
    QTest::newRow("version block without translation list")
        << describedFile(rootOnly, icon) << false << false << false;
    QTest::newRow("corrupt version block")
        << describedFile(block.left(40), icon) << false << false << false;
}

void TestAbout::failureBranches() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, opens);
    QFETCH(bool, hasIcon);
    QFETCH(bool, hasVersion);
    // A first opening fills the labels, so the failure must empty them again.
    m_about->setFilename(file("full", describedFile(versionBlock(), iconPng())));
    QVERIFY(openAndRead(*m_about).opened);

    const QString path = m_dir->filePath("described");
    if (!contents.isNull())
        QVERIFY(writeFile(path, contents));
    m_about->setFilename(path);
    const Shown shown = openAndRead(*m_about);
    QCOMPARE(shown.opened, opens);
    QCOMPARE(shown.visible, opens);
    for (const QString &text : shown.texts)
        QCOMPARE(!text.isEmpty(), hasVersion);
    if (opens) {
        QCOMPARE(shown.hasIcon, hasIcon);
        QCOMPARE(shown.path, path);
        QVERIFY(shown.dateAndSize.contains(FormatFileSize(qint32(contents.size()))));
    }
    QVERIFY(!m_about->window()->isVisible());
}

void TestAbout::missingOrEmptyKey_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value"); // null: the key is left out
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("version");
    const QString full = "Version 2.5 (Build 2.5.0.7)";
    QTest::newRow("company left out")
        << QByteArray("CompanyName") << QByteArray() << "Label1" << full;
    QTest::newRow("link text empty")
        << QByteArray("InternalName") << QByteArray("") << "URLLink1" << full;
    QTest::newRow("product version left out") << QByteArray("ProductVersion") << QByteArray() << ""
                                              << " (Build 2.5.0.7)";
    QTest::newRow("file version empty") << QByteArray("FileVersion") << QByteArray("") << ""
                                        << "Version 2.5";
}

void TestAbout::missingOrEmptyKey() {
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, label);
    QFETCH(QString, version);
    Values values;
    for (const auto &entry : allValues) {
        if (entry.first != key)
            values.append(entry);
        else if (!value.isNull())
            values.append({key, value});
    }
    m_about->setFilename(file("keys", describedFile(versionBlock(values), iconPng())));
    const Shown shown = openAndRead(*m_about);
    QVERIFY(shown.opened);
    QCOMPARE(shown.texts["Label4"], version);
    for (auto it = shown.texts.cbegin(); it != shown.texts.cend(); ++it) {
        if (it.key() != "Label4")
            QCOMPARE(it.value().isEmpty(), it.key() == label);
    }
}

void TestAbout::firstTranslationOnly() {
    const QByteArray block = about::buildVersionBlock(
        {1, 0, 0, 0}, {{0x040C, 0xFDE9, {{"ProductName", "Premier"}}},
                       {0x0409, 0x04E4, {{"ProductName", "Second"}, {"Comments", "Second"}}}});
    m_about->setFilename(file("two", describedFile(block, {})));
    const Shown shown = openAndRead(*m_about);
    QCOMPARE(shown.texts["Label2"], "Premier");
    QCOMPARE(shown.texts["Label6"], "");
}

void TestAbout::reopeningShowsFreshValues() {
    m_about->setFilename(file("first", describedFile(versionBlock(), iconPng())));
    const Shown first = openAndRead(*m_about);
    Values second = allValues;
    second.removeFirst(); // no company this time
    second[0].second = "Autre";
    const QString secondPath = file("second.bin", describedFile(versionBlock(second), {}));
    setModified(secondPath, QDateTime(QDate(2023, 1, 2), QTime(10, 20, 30)));
    m_about->setFilename(secondPath);
    const Shown again = openAndRead(*m_about);
    QVERIFY(first.opened && again.opened);
    QCOMPARE(first.texts["Label1"], "Atelier d'essai");
    QCOMPARE(again.texts["Label1"], "");
    QCOMPARE(first.texts["Label2"], "Essai");
    QCOMPARE(again.texts["Label2"], "Autre");
    QVERIFY(first.hasIcon);
    QVERIFY(!again.hasIcon);
    QCOMPARE(again.path, secondPath);
    QCOMPARE(again.dateAndSize, about::dateTimeText(GetFileDateOf(secondPath)) + " (" +
                                    FormatFileSize(GetFileSizeOf(secondPath)) + ")");
}

void TestAbout::ownerMustBeAWindow() {
    QWidget child(m_owner.get());
    TAPropos component(&child);
    component.setFilename(QCoreApplication::applicationFilePath());
    QVERIFY(!openAndRead(component).opened);
    TAPropos noOwner(nullptr);
    noOwner.setFilename(QCoreApplication::applicationFilePath());
    QVERIFY(!noOwner.OpenDlg());
}

void TestAbout::longPathIsShortened() {
    QString folder = m_dir->path();
    for (const char *part : {"observatoire", "instruments", "telescopes", "newton-250",
                             "programmes", "calculateurs", "versions", "derniere"})
        folder += QLatin1Char('/') + QLatin1String(part);
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/vistaplan-essai";
    QVERIFY(writeFile(path, describedFile(versionBlock(), {})));
    m_about->setFilename(path);
    const Shown shown = openAndRead(*m_about);
    const QFontMetrics metrics(m_about->window()->Label7->font());
    QVERIFY(shown.path.startsWith("/.../"));
    QVERIFY(shown.path.endsWith("/derniere/vistaplan-essai"));
    QVERIFY(metrics.horizontalAdvance(shown.path) <= 316);
    // Keeping one folder more would not have fitted.
    const QString rest = shown.path.mid(4);
    QVERIFY(path.endsWith(rest));
    const QString previous = path.left(path.size() - rest.size()).section(u'/', -1);
    QVERIFY(metrics.horizontalAdvance("/.../" + previous + rest) > 316);
}

void TestAbout::layout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize"); // 0: not a text control
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("depth"); // rows are listed back to front
    QTest::newRow("Image2 banner") << "Image2" << QRect(0, 0, 411, 77) << 0 << false << 0;
    QTest::newRow("Image1 icon") << "Image1" << QRect(16, 16, 32, 32) << 0 << false << 1;
    QTest::newRow("Label2 product") << "Label2" << QRect(80, 17, 326, 59) << 48 << true << 2;
    QTest::newRow("Label3 description") << "Label3" << QRect(80, 88, 326, 16) << 13 << false << 3;
    QTest::newRow("Label1 company") << "Label1" << QRect(80, 1, 326, 24) << 19 << true << 4;
    QTest::newRow("Label4 version") << "Label4" << QRect(80, 104, 326, 16) << 13 << false << 5;
    QTest::newRow("Bevel1") << "Bevel1" << QRect(80, 227, 326, 3) << 0 << false << 6;
    QTest::newRow("Label5 copyright") << "Label5" << QRect(80, 120, 326, 15) << 12 << false << 7;
    QTest::newRow("Label6 comments") << "Label6" << QRect(80, 136, 326, 15) << 12 << false << 8;
    QTest::newRow("Label8 file name") << "Label8" << QRect(80, 152, 326, 15) << 12 << false << 9;
    QTest::newRow("Label9 trademarks") << "Label9" << QRect(80, 168, 326, 15) << 12 << false << 10;
    QTest::newRow("URLLink1 link") << "URLLink1" << QRect(80, 230, 68, 15) << 12 << false << 11;
    QTest::newRow("Label7 path") << "Label7" << QRect(80, 190, 326, 15) << 11 << false << 12;
    QTest::newRow("Label10 date and size")
        << "Label10" << QRect(80, 205, 326, 15) << 11 << false << 13;
    QTest::newRow("Button1 Ok") << "Button1" << QRect(330, 250, 75, 25) << 11 << false << 14;
}

void TestAbout::layout() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    const TAbout *w = m_about->window();
    QCOMPARE(w->windowTitle(), "A Propos");
    QCOMPARE(w->size(), QSize(410, 280));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    const auto *widget = w->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // Only the button takes the keyboard focus.
    QCOMPARE(widget->focusPolicy() != Qt::NoFocus, control == "Button1");
    if (pixelSize != 0) {
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        QCOMPARE(widget->font().bold(), bold);
    }
    // Each control paints over those listed before it.
    const QList<QWidget *> order = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QFETCH(int, depth);
    QCOMPARE(order.indexOf(const_cast<QWidget *>(widget)), depth);
}

void TestAbout::linkAddress_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");
    QTest::newRow("host name") << "vistaplan.example.org"
                               << "http://vistaplan.example.org/";
    QTest::newRow("host and folder") << "example.org/astro"
                                     << "http://example.org/astro/";
    QTest::newRow("host and port") << "localhost:8080"
                                   << "http://localhost:8080/";
}

void TestAbout::linkAddress() {
    QFETCH(QString, caption);
    QFETCH(QString, address);
    TAbout *w = m_about->window();
    QStringList opened;
    w->setUrlOpener([&](const QUrl &url) { opened.append(url.toString()); });
    w->URLLink1->setText(caption);
    w->URLLink1->adjustSize();
    QTest::mouseClick(w->URLLink1, Qt::LeftButton);
    QCOMPARE(opened, QStringList{address});
    // A press that ends outside the label is no click.
    QTest::mousePress(w->URLLink1, Qt::LeftButton);
    QTest::mouseRelease(w->URLLink1, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(opened.size(), 1);
}

void TestAbout::linkFontFollowsPointer() {
    TURLLink *link = m_about->window()->URLLink1;
    QSignalSpy entered(link, &TURLLink::mouseEntered), left(link, &TURLLink::mouseLeft);
    const QFont plain = link->font();
    QVERIFY(!plain.underline());
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(link, &enter);
    QVERIFY(link->font().underline());
    QCOMPARE(link->font().pixelSize(), plain.pixelSize());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QCOMPARE(link->font(), plain);
    QCOMPARE(entered.size(), 1);
    QCOMPARE(left.size(), 1);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
