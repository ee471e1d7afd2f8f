// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "about/versioninfo.h"
#include "fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

#ifdef Q_OS_WIN
// Windows reads the version information and the icon through its own functions, from
// a file's resources, which the ELF fixtures do not have: the test's own executable
// (ownExecutableFillsEveryLabel) is the Windows case.
constexpr char elfFixturesOnly[] =
    "the fixtures are ELF files, which Windows' functions do not read";
#endif

// The About component and its window, over files built by the tests and over
// this test's own executable, which carries the version information that the
// build writes.
namespace {

// The labels that the version information fills, by control name.
QMap<QString, QString> versionTexts(const TAbout &w) {
    return {{u"Label1"_s, w.Label1->text()},     {u"Label2"_s, w.Label2->text()},
            {u"Label3"_s, w.Label3->text()},     {u"Label4"_s, w.Label4->text()},
            {u"Label5"_s, w.Label5->text()},     {u"Label6"_s, w.Label6->text()},
            {u"URLLink1"_s, w.URLLink1->text()}, {u"Label8"_s, w.Label8->text()},
            {u"Label9"_s, w.Label9->text()}};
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

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void ownExecutableFillsEveryLabel();
    void failureBranches_data();
    void failureBranches();
    void missingOrEmptyKey_data();
    void missingOrEmptyKey();
    void firstTranslationOnly();
    void reopeningShowsFreshValues();
    void ownerMustBeAWindow();
    void windowLivesWithTheComponent();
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
    return fixture::fileIn(*m_dir, name, bytes);
}
// ---- the window -------------------------------------------------------------

void TestAbout::ownExecutableFillsEveryLabel() {
    m_about->setFilename(QCoreApplication::applicationFilePath());
    const Shown shown = openAndRead(*m_about);
    QVERIFY(shown.opened);
    QVERIFY(shown.visible);
    QVERIFY(shown.hasIcon);
    QCOMPARE(shown.texts[u"Label2"_s], u"Vistaplan"_s);
    QCOMPARE(shown.texts[u"Label4"_s],
             QStringLiteral("Version " VISTAPLAN_TEST_VERSION " (Build " VISTAPLAN_TEST_BUILD ")"));
    QCOMPARE(shown.texts[u"Label8"_s], u"vistaplan"_s);
    for (auto it = shown.texts.cbegin(); it != shown.texts.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    QVERIFY(shown.path.endsWith(QDir::toNativeSeparators(
        u'/' + QFileInfo(QCoreApplication::applicationFilePath()).fileName())));
    QVERIFY(shown.dateAndSize.endsWith(u" Mo)"_s) || shown.dateAndSize.endsWith(u" Ko)"_s));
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
    const QByteArray block = fixture::versionBlock(), icon = fixture::iconPng();
    QByteArray noRoot = block;
    fixture::poke(noRoot, 4, 0, 4); // the root keeps its place but carries no fixed part
    const QByteArray rootOnly = about::encodeVersionNode(
        {"VS_VERSION_INFO", *about::VersionInfo(block).query(u"\\"), false, {}});
    QTest::newRow("missing file") << QByteArray() << false << false << false;
    QTest::newRow("no version information")
        << fixture::describedFile({}, icon) << true << true << false;
    QTest::newRow("no icon") << fixture::describedFile(block, {}) << true << false << true;
    QTest::newRow("icon that does not decode")
        << fixture::describedFile(block, "\x89PNG broken") << true << false << true;
    QTest::newRow("icon too large to be one")
        << fixture::describedFile(block, fixture::iconPng(Qt::red, 300)) << true << false << true;
    QTest::newRow("not an executable") << QByteArray("plain text") << true << false << false;
    QTest::newRow("truncated executable")
        << fixture::describedFile(block, icon).left(200) << true << false << false;
    QByteArray badTable = fixture::describedFile(block, icon);
    fixture::poke(badTable, fixture::sectionTableOffsetAt, quint64(badTable.size()) - 8, 8);
    QTest::newRow("section table cut by the end of the file") << badTable << true << false << false;
    QTest::newRow("version block without root")
        << fixture::describedFile(noRoot, icon) << false << false << false;
    QTest::newRow("version block without translation list")
        << fixture::describedFile(rootOnly, icon) << false << false << false;
    QTest::newRow("corrupt version block")
        << fixture::describedFile(block.left(40), icon) << false << false << false;
}

void TestAbout::failureBranches() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, opens);
    QFETCH(bool, hasIcon);
    QFETCH(bool, hasVersion);
    // A first opening fills the labels, so the failure must empty them again.
#ifdef Q_OS_WIN
    // Of these files, Windows reads the missing one and the plain text alike.
    const QByteArray tag = QTest::currentDataTag();
    if (tag != "missing file" && tag != "not an executable")
        QSKIP(elfFixturesOnly);
    m_about->setFilename(QCoreApplication::applicationFilePath());
#else
    m_about->setFilename(
        file(u"full"_s, fixture::describedFile(fixture::versionBlock(), fixture::iconPng())));
#endif
    QVERIFY(openAndRead(*m_about).opened);

    const QString path = m_dir->filePath(u"described"_s);
    if (!contents.isNull())
        QVERIFY(fixture::writeFile(path, contents));
    m_about->setFilename(path);
    const Shown shown = openAndRead(*m_about);
    QCOMPARE(shown.opened, opens);
    QCOMPARE(shown.visible, opens);
    for (const QString &text : shown.texts)
        QCOMPARE(!text.isEmpty(), hasVersion);
    if (opens) {
        QCOMPARE(shown.hasIcon, hasIcon);
        QCOMPARE(shown.path, QDir::toNativeSeparators(path));
        QVERIFY(shown.dateAndSize.contains(FormatFileSize(qint32(contents.size()))));
    }
    QVERIFY(!m_about->window()->isVisible());
}

void TestAbout::missingOrEmptyKey_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value"); // null: the key is left out
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("version");
    const QString full = u"Version 2.5 (Build 2.5.0.7)"_s;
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
#ifdef Q_OS_WIN
    QSKIP(elfFixturesOnly);
#endif
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, label);
    QFETCH(QString, version);
    fixture::Values values;
    for (const auto &entry : fixture::allValues) {
        if (entry.first != key)
            values.append(entry);
        else if (!value.isNull())
            values.append({key, value});
    }
    m_about->setFilename(
        file(u"keys"_s, fixture::describedFile(fixture::versionBlock(values), fixture::iconPng())));
    const Shown shown = openAndRead(*m_about);
    QVERIFY(shown.opened);
    QCOMPARE(shown.texts[u"Label4"_s], version);
    for (auto it = shown.texts.cbegin(); it != shown.texts.cend(); ++it) {
        if (it.key() != u"Label4"_s)
            QCOMPARE(it.value().isEmpty(), it.key() == label);
    }
}

void TestAbout::firstTranslationOnly() {
#ifdef Q_OS_WIN
    QSKIP(elfFixturesOnly);
#endif
    const QByteArray block = about::buildVersionBlock(
        {1, 0, 0, 0}, {{0x040C, 0xFDE9, {{"ProductName", "Premier"}}},
                       {0x0409, 0x04E4, {{"ProductName", "Second"}, {"Comments", "Second"}}}});
    m_about->setFilename(file(u"two"_s, fixture::describedFile(block, {})));
    const Shown shown = openAndRead(*m_about);
    QCOMPARE(shown.texts[u"Label2"_s], u"Premier"_s);
    QCOMPARE(shown.texts[u"Label6"_s], u""_s);
}

void TestAbout::reopeningShowsFreshValues() {
#ifdef Q_OS_WIN
    QSKIP(elfFixturesOnly);
#endif
    m_about->setFilename(
        file(u"first"_s, fixture::describedFile(fixture::versionBlock(), fixture::iconPng())));
    const Shown first = openAndRead(*m_about);
    fixture::Values second = fixture::allValues;
    second.removeFirst(); // no company this time
    second[0].second = "Autre";
    const QString secondPath =
        file(u"second.bin"_s, fixture::describedFile(fixture::versionBlock(second), {}));
    fixture::setModified(secondPath, QDateTime(QDate(2023, 1, 2), QTime(10, 20, 30)));
    m_about->setFilename(secondPath);
    const Shown again = openAndRead(*m_about);
    QVERIFY(first.opened && again.opened);
    QCOMPARE(first.texts[u"Label1"_s], u"Atelier d'essai"_s);
    QCOMPARE(again.texts[u"Label1"_s], u""_s);
    QCOMPARE(first.texts[u"Label2"_s], u"Essai"_s);
    QCOMPARE(again.texts[u"Label2"_s], u"Autre"_s);
    QVERIFY(first.hasIcon);
    QVERIFY(!again.hasIcon);
    QCOMPARE(again.path, secondPath);
    QCOMPARE(again.dateAndSize, about::dateTimeText(GetFileDateOf(secondPath)) + u" ("_s +
                                    FormatFileSize(GetFileSizeOf(secondPath)) + u")"_s);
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

void TestAbout::windowLivesWithTheComponent() {
    QPointer<TAbout> window = m_about->window();
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    // The owner's sweeps over its own child widgets never reach the About window.
    QVERIFY(!m_owner->findChildren<QWidget *>().contains(window.data()));
    m_about->setFilename(u"/some/file"_s);
    QCOMPARE(window->fileName(), u"/some/file"_s);
    m_owner.reset();
    QVERIFY(window.isNull());
}

void TestAbout::longPathIsShortened() {
    QString folder = m_dir->path();
    for (const char *part : {"observatoire", "instruments", "telescopes", "newton-250",
                             "programmes", "calculateurs", "versions", "derniere"})
        folder += QLatin1Char('/') + QLatin1String(part);
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u"/vistaplan-essai"_s;
    QVERIFY(fixture::writeFile(path, fixture::describedFile(fixture::versionBlock(), {})));
    m_about->setFilename(path);
    const Shown shown = openAndRead(*m_about);
    const QFontMetrics metrics(m_about->window()->Label7->font());
    // The root stays, "/" or a drive's ("C:\\"), and is shown as the system writes it.
    const QString root = path.startsWith(u'/') ? u"/"_s : path.left(3);
    const QString shortened = QDir::fromNativeSeparators(shown.path);
    QVERIFY(shown.path == QDir::toNativeSeparators(shortened));
    QVERIFY(shortened.startsWith(root + u".../"_s));
    QVERIFY(shortened.endsWith(u"/derniere/vistaplan-essai"_s));
    QVERIFY(metrics.horizontalAdvance(shown.path) <= 316);
    // Keeping one folder more would not have fitted.
    const QString rest = shortened.mid(root.size() + 3);
    QVERIFY(path.endsWith(rest));
    const QString previous = path.left(path.size() - rest.size()).section(u'/', -1);
    QVERIFY(metrics.horizontalAdvance(root + u".../"_s + previous + rest) > 316);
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
    QCOMPARE(w->windowTitle(), u"A Propos"_s);
    QCOMPARE(w->size(), QSize(410, 280));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    const auto *widget = w->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // Only the button takes the keyboard focus.
    QCOMPARE(widget->focusPolicy() != Qt::NoFocus, control == u"Button1"_s);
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
