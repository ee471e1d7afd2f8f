// The preset lists in the real window: the settings file in a temporary folder,
// the user's typing and clicks through QTest.
#include "Unit1.h"
#include "errorbox.h"
#include "ordinaryuser.h"
#include "radiogroup.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestWindowPresets : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;
    QStringList m_errors;

    std::unique_ptr<TForm1> makeForm() {
        const QString path = m_path;
        return std::make_unique<TForm1>([path] {
            return presets::SettingsLocation{path, QStringLiteral("Vistaplan")};
        });
    }
    void writeFile(const QByteArray &content) {
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QByteArray readFile() const {
        QFile f(m_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    template <typename T> static T *find(QWidget *form, const char *name) {
        return form->findChild<T *>(QLatin1String(name));
    }
    static QString text(QWidget *form, const char *name) {
        return find<QLineEdit>(form, name)->text();
    }
    static QStringList entries(QComboBox *box) {
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        return names;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("Vistaplan.ini"));
        errorbox::setPresenter([this](const QString &m) { m_errors << m; });
    }
    void init() {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        m_errors.clear();
        QFile::remove(m_path);
    }

    void exampleFileComesBackAtStart();
    void noFileStartsEmptyAndCloseCreatesTheSelections();
    void typingANameLoadsEachPresetItPassesThrough();
    void saveAndDeleteThroughTheButtons();
    void objectPresetSwitchesModes();
    void failedWriteIsShownAndTheFileKept();
    void strayCarriageReturnLoadsAndCloses();
    void unreadableFileIsShownAndKept();
};

void TestWindowPresets::exampleFileComesBackAtStart() {
    writeFile("[T_Newton 125]\nDiametre=125\nOcculaire=25\nRapport=0\nFocale=1250\n"
              "[T_Apo 80]\nDiametre=80\nOcculaire=20\nRapport=1\nFocale=7,5\n"
              "[C_Webcam]\nCCDLenghtH=5,6\nCCDLenghtV=5,6\nCCDNumberH=659\nCCDNumberV=494\n"
              "FormatH=640\nFormatV=480\n"
              "[O_Lune]\nVisuel=1\nDimension=1800\nMode=0\nObjet=3476\n"
              "[Vistaplan]\nTelescope=Apo 80\nCapteur=Webcam\nObjet=Lune\n");
    auto form = makeForm();
    QWidget *f = form.get();
    QCOMPARE(entries(find<QComboBox>(f, "ComboBox1")), (QStringList{"Apo 80", "Newton 125"}));
    QCOMPARE(find<QComboBox>(f, "ComboBox1")->currentText(), QStringLiteral("Apo 80"));
    QCOMPARE(find<QComboBox>(f, "ComboBox2")->currentText(), QStringLiteral("Webcam"));
    QCOMPARE(find<QComboBox>(f, "ComboBox3")->currentText(), QStringLiteral("Lune"));
    QVERIFY(find<QRadioButton>(f, "RadioButton12")->isChecked());
    QCOMPARE(text(f, "Edit122"), QStringLiteral("7,5"));
    QCOMPARE(text(f, "Edit121"), QStringLiteral("600")); // 7.5 × 80, already recalculated
    QCOMPARE(text(f, "Edit113"), QStringLiteral("20"));
    QVERIFY(!find<QLineEdit>(f, "Edit122")->isReadOnly());
    for (const char *b : {"BitBtn11", "BitBtn12", "BitBtn21", "BitBtn22", "BitBtn31", "BitBtn32"})
        QVERIFY2(find<QPushButton>(f, b)->isEnabled(), b);
    QVERIFY(m_errors.isEmpty());
}

void TestWindowPresets::noFileStartsEmptyAndCloseCreatesTheSelections() {
    auto form = makeForm();
    QWidget *f = form.get();
    for (const char *b : {"BitBtn11", "BitBtn12", "BitBtn21", "BitBtn22", "BitBtn31", "BitBtn32"})
        QVERIFY2(!find<QPushButton>(f, b)->isEnabled(), b);
    QCOMPARE(text(f, "Edit111"), QStringLiteral("125"));
    QVERIFY(!QFile::exists(m_path));
    form->close();
    QCOMPARE(readFile(), QByteArray("[Vistaplan]\nTelescope=\nCapteur=\nObjet=\n"));
}

void TestWindowPresets::typingANameLoadsEachPresetItPassesThrough() {
    writeFile("[C_C8]\nCCDLenghtH=7\n[C_C8 XLT]\nCCDLenghtH=9\n[C_c]\nCCDLenghtH=3\n");
    auto form = makeForm();
    QWidget *f = form.get();
    QComboBox *list = find<QComboBox>(f, "ComboBox2");
    list->setFocus();
    QTest::keyClicks(list, QStringLiteral("C")); // only "c" is stored: case counts
    QCOMPARE(list->currentText(), QStringLiteral("C"));
    QCOMPARE(text(f, "Edit211"), QStringLiteral("5,6"));
    QTest::keyClicks(list, QStringLiteral("8"));
    QCOMPARE(text(f, "Edit211"), QStringLiteral("7"));
    QTest::keyClicks(list, QStringLiteral(" XL"));
    QCOMPARE(text(f, "Edit211"), QStringLiteral("7"));
    QTest::keyClicks(list, QStringLiteral("T"));
    QCOMPARE(list->currentText(), QStringLiteral("C8 XLT"));
    QCOMPARE(text(f, "Edit211"), QStringLiteral("9"));
    QTest::keyClicks(list, QStringLiteral(" ")); // a trailing blank is another name
    QCOMPARE(text(f, "Edit211"), QStringLiteral("9"));
    QVERIFY(find<QPushButton>(f, "BitBtn21")->isEnabled());
}

void TestWindowPresets::saveAndDeleteThroughTheButtons() {
    auto form = makeForm();
    QWidget *f = form.get();
    QComboBox *list = find<QComboBox>(f, "ComboBox1");
    QTest::keyClicks(list, QStringLiteral("Dobson 300"));
    QTest::keyClicks(find<QLineEdit>(f, "Edit111"), QStringLiteral("0"));
    QTest::mouseClick(find<QPushButton>(f, "BitBtn11"), Qt::LeftButton);
    QCOMPARE(entries(list), QStringList{QStringLiteral("Dobson 300")});
    QCOMPARE(list->currentText(), QStringLiteral("Dobson 300"));
    QVERIFY(readFile().contains("[T_Dobson 300]\nDiametre=1250\nOcculaire=25\nRapport=0\n"
                                "Focale=1250\n"));
    QTest::mouseClick(find<QPushButton>(f, "BitBtn12"), Qt::LeftButton);
    QCOMPARE(list->currentText(), QString());
    QVERIFY(entries(list).isEmpty());
    QVERIFY(find<QPushButton>(f, "BitBtn12")->isEnabled()); // delete does not re-evaluate
    QCOMPARE(text(f, "Edit111"), QStringLiteral("1250"));
    QVERIFY(!readFile().contains("Dobson"));
}

// Loading an object that changes the object mode relabels the panel and ends
// with every output matching the loaded values.
void TestWindowPresets::objectPresetSwitchesModes() {
    writeFile("[O_M31]\nVisuel=0\nDimension=100\nMode=1\nObjet=3476\n");
    auto form = makeForm();
    QWidget *f = form.get();
    form->EditChange();
    QTest::keyClicks(find<QComboBox>(f, "ComboBox3"), QStringLiteral("M31"));
    QVERIFY(find<QRadioButton>(f, "RadioButton32")->isChecked());
    QCOMPARE(find<TRadioGroup>(f, "RadioGroup1")->itemIndex(), 1);
    QCOMPARE(text(f, "Edit8"), QStringLiteral("100"));
    QCOMPARE(text(f, "Edit7"), QStringLiteral("95"));
    QCOMPARE(text(f, "Edit11"), QStringLiteral("1,60"));
    QCOMPARE(find<QLabel>(f, "Label21")->text(), QStringLiteral("Dimension :"));
}

void TestWindowPresets::failedWriteIsShownAndTheFileKept() {
    writeFile("[C_Webcam]\nCCDLenghtH=5,6\n");
    const QByteArray before = readFile();
    // The file's folder cannot take the temporary file: its path is a file.
    const QString blocked = m_dir.filePath(QStringLiteral("plain-file"));
    QFile(blocked).open(QIODevice::WriteOnly);
    const QString target = blocked + QStringLiteral("/Vistaplan.ini");
    TForm1 form([target] {
        return presets::SettingsLocation{target, QStringLiteral("Vistaplan")};
    });
    QTest::keyClicks(find<QComboBox>(&form, "ComboBox2"), QStringLiteral("Neuf"));
    QTest::mouseClick(find<QPushButton>(&form, "BitBtn21"), Qt::LeftButton);
    QCOMPARE(m_errors, QStringList{QStringLiteral("Ne peut écrire dans ") + target + "."});
    QCOMPARE(readFile(), before);
}

// A file edited on another system: the selection's line ends in CR CR LF. The
// remembered name loads its preset, and closing stores the selections again.
void TestWindowPresets::strayCarriageReturnLoadsAndCloses() {
    const QByteArray original = "[T_Newton]\r\nDiametre=200\r\nOcculaire=25\r\nRapport=0\r\n"
                                "Focale=1250\r\n[Vistaplan]\r\nTelescope=Newton\r\r\nCapteur=\r\n"
                                "Objet=\r\n";
    writeFile(original);
    auto form = makeForm();
    QCOMPARE(find<QComboBox>(form.get(), "ComboBox1")->currentText(), QStringLiteral("Newton"));
    QCOMPARE(text(form.get(), "Edit111"), QStringLiteral("200"));
    form->close();
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(readFile(), original);
}

// A settings file this user may write but not read: the error box says so at start
// and at close, and the file is left as it was.
void TestWindowPresets::unreadableFileIsShownAndKept() {
    const QByteArray original = "[T_Newton]\nDiametre=200\n[Vistaplan]\nTelescope=Newton\n";
    writeFile(original);
    QVERIFY(setMode(m_dir.path(), 0755));
    QVERIFY(giveToOrdinaryUser(m_path));
    QVERIFY(setMode(m_path, 0200));
    {
        const OrdinaryUser user;
        auto form = makeForm();
        QCOMPARE(m_errors,
                 QStringList{QStringLiteral("Ne peut lire ") + m_path + QStringLiteral(".")});
        QCOMPARE(find<QComboBox>(form.get(), "ComboBox1")->count(), 0);
        form->close();
        QCOMPARE(m_errors.size(), 2);
        QCOMPARE(m_errors.last(), m_errors.first());
    }
    QVERIFY(setMode(m_path, 0644));
    QCOMPARE(readFile(), original);
}

QTEST_MAIN(TestWindowPresets)
#include "tst_windowpresets.moc"
