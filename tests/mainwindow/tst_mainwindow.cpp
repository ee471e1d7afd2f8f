#include "Unit1.h"
#include "errorbox.h"
#include "radiogroup.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

const char *const allFields[] = {"Edit111", "Edit112", "Edit113", "Edit114", "Edit115", "Edit116",
                                 "Edit121", "Edit122", "Edit123", "Edit124", "Edit125", "Edit126",
                                 "Edit211", "Edit212", "Edit213", "Edit214", "Edit215", "Edit221",
                                 "Edit222", "Edit223", "Edit224", "Edit225", "Edit7",   "Edit8",
                                 "Edit9",   "Edit10",  "Edit11",  "Edit12"};

QString s(const char *utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QStringList m_errors;

    std::unique_ptr<TForm1> makeForm(TForm1::Locator locate = {}) {
        if (!locate) {
            const QString path = m_dir.filePath(QStringLiteral("vistaplan.ini"));
            locate = [path] {
                return presets::SettingsLocation{path, QStringLiteral("vistaplan")};
            };
        }
        return std::make_unique<TForm1>(locate);
    }
    template <typename T> static T *find(QWidget *form, const char *name) {
        T *w = form->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    static QLineEdit *edit(QWidget *form, const char *name) { return find<QLineEdit>(form, name); }
    static bool isInput(QLineEdit *e, const QWidget *form) {
        return !e->isReadOnly() && (e->focusPolicy() & Qt::TabFocus) &&
               e->palette().color(QPalette::Base) == form->palette().color(QPalette::Base);
    }
    static bool isOutput(QLineEdit *e, const QWidget *form) {
        return e->isReadOnly() && !(e->focusPolicy() & Qt::TabFocus) &&
               e->palette().color(QPalette::Base) == form->palette().color(QPalette::Button);
    }
    // The names of the controls that Tab visits, starting from the first one.
    static QStringList tabWalk(QWidget *form, QWidget *start, int steps) {
        QStringList names;
        start->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < steps; ++i) {
            QWidget *w = QApplication::focusWidget();
            if (w && qobject_cast<QComboBox *>(w->parentWidget()))
                w = w->parentWidget();
            names << (w ? w->objectName() : QStringLiteral("<none>"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        Q_UNUSED(form);
        return names;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        errorbox::setPresenter([this](const QString &m) { m_errors << m; });
    }
    void init() {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        m_errors.clear();
        QFile::remove(m_dir.filePath(QStringLiteral("vistaplan.ini")));
    }

    void rolesAtStartAndAfterEachSwitch_data();
    void rolesAtStartAndAfterEachSwitch();
    void modeSwitchesChangeNoText();
    void changeHandlerRunsOncePerRealChange();
    void outputsAndUnboundFieldsRecalculateNothing();
    void keyFilterTypesTheLocaleSeparator_data();
    void keyFilterTypesTheLocaleSeparator();
    void pastedTextIsNotFiltered();
    void firstActivationFillsEveryOutput();
    void objectModeRelabelsAndRecalculates();
    void tabOrderFollowsTheFocalEntryMode_data();
    void tabOrderFollowsTheFocalEntryMode();
    void tabOrderOfTheObjectPanel();
    void aboutStripOpensTheAboutWindowAndRecalculatesOnReturn();
    void errorInFormCreateIsShownAndStartGoesOn();
    void errorBoxText_data();
    void errorBoxText();
    void errorBoxLooksLikeTheApplicationsOwn();
    void windowGeometry();
    void captionsFitTheirPlace_data();
    void captionsFitTheirPlace();
    void accessibleNamesAreUniqueAndSpoken();
};

void TestMainWindow::rolesAtStartAndAfterEachSwitch_data() {
    QTest::addColumn<QString>("click"); // the radio button clicked
    QTest::addColumn<QString>("back");  // the one that restores the start
    QTest::addColumn<QString>("nowInput");
    QTest::addColumn<QString>("nowOutput");
    QTest::newRow("focal ratio entered") << "RadioButton12"
                                         << "RadioButton11"
                                         << "Edit122"
                                         << "Edit121";
    QTest::newRow("image size entered") << "RadioButton32"
                                        << "RadioButton31"
                                        << "Edit8"
                                        << "Edit7";
}

void TestMainWindow::rolesAtStartAndAfterEachSwitch() {
    QFETCH(QString, click);
    QFETCH(QString, back);
    QFETCH(QString, nowInput);
    QFETCH(QString, nowOutput);
    auto form = makeForm();
    QWidget *f = form.get();
    const QStringList inputsAtStart = {"Edit111", "Edit113", "Edit211", "Edit212",
                                       "Edit221", "Edit222", "Edit214", "Edit224",
                                       "Edit9",   "Edit121", "Edit7"};
    const auto checkStart = [&] {
        for (const char *n : allFields)
            QVERIFY2(inputsAtStart.contains(QLatin1String(n)) ? isInput(edit(f, n), f)
                                                              : isOutput(edit(f, n), f),
                     n);
    };
    checkStart();
    QTest::mouseClick(find<QRadioButton>(f, qPrintable(click)), Qt::LeftButton);
    QVERIFY(isInput(edit(f, qPrintable(nowInput)), f));
    QVERIFY(isOutput(edit(f, qPrintable(nowOutput)), f));
    QTest::mouseClick(find<QRadioButton>(f, qPrintable(back)), Qt::LeftButton);
    checkStart();
}

void TestMainWindow::modeSwitchesChangeNoText() {
    auto form = makeForm();
    form->EditChange();
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    QTest::mouseClick(find<QRadioButton>(form.get(), "RadioButton12"), Qt::LeftButton);
    QTest::mouseClick(find<QRadioButton>(form.get(), "RadioButton12"), Qt::LeftButton);
    QTest::mouseClick(find<QRadioButton>(form.get(), "RadioButton32"), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(edit(form.get(), "Edit122")->text(), QStringLiteral("10,00"));
    QCOMPARE(edit(form.get(), "Edit121")->text(), QStringLiteral("1250"));
    QCOMPARE(edit(form.get(), "Edit8")->text(), QStringLiteral("1891"));
    QVERIFY(find<QRadioButton>(form.get(), "RadioButton12")->isChecked());
}

void TestMainWindow::changeHandlerRunsOncePerRealChange() {
    auto form = makeForm();
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    QLineEdit *aperture = edit(form.get(), "Edit111");
    aperture->setFocus();
    QTest::keyClicks(aperture, QStringLiteral("0"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(edit(form.get(), "Edit112")->text(), QStringLiteral("0,10")); // 120 / 1250
    aperture->setText(QStringLiteral("1250")); // the same text: nothing runs
    QCOMPARE(spy.count(), 1);
    aperture->setText(QStringLiteral("125")); // a program's write runs it too
    QCOMPARE(spy.count(), 2);
    QTest::keyClick(aperture, Qt::Key_Backspace);
    QCOMPARE(spy.count(), 3);
}

void TestMainWindow::outputsAndUnboundFieldsRecalculateNothing() {
    auto form = makeForm();
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    for (const char *n : {"Edit112", "Edit122", "Edit8", "Edit10", "Edit213", "Edit12"})
        edit(form.get(), n)->setText(QStringLiteral("7"));
    QCOMPARE(spy.count(), 0);
    // After the switch the pair swaps: Edit121 is silent, Edit122 recalculates.
    QTest::mouseClick(find<QRadioButton>(form.get(), "RadioButton12"), Qt::LeftButton);
    edit(form.get(), "Edit121")->setText(QStringLiteral("999"));
    QCOMPARE(spy.count(), 0);
    edit(form.get(), "Edit122")->setText(QStringLiteral("8"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(edit(form.get(), "Edit121")->text(), QStringLiteral("1000"));
}

void TestMainWindow::keyFilterTypesTheLocaleSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QLocale fr(QLocale::French, QLocale::France), en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("point under comma locale") << fr << "12.5"
                                              << "12,5";
    QTest::newRow("comma under comma locale") << fr << "12,5"
                                              << "12,5";
    QTest::newRow("comma under point locale") << en << "12,5"
                                              << "12.5";
    QTest::newRow("point under point locale") << en << "1.2"
                                              << "1.2";
    QTest::newRow("letters and digits pass") << fr << "a1e5"
                                             << "a1e5";
}

void TestMainWindow::keyFilterTypesTheLocaleSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLocale::setDefault(locale); // the filter follows a change of locale at once
    auto form = makeForm();
    QLineEdit *e = edit(form.get(), "Edit113");
    e->clear();
    QTest::keyClicks(e, typed);
    QCOMPARE(e->text(), shown);
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), shown.chopped(1));
    // Read-only outputs take nothing, filtered or not.
    QLineEdit *out = edit(form.get(), "Edit112");
    const QString before = out->text();
    QTest::keyClicks(out, QStringLiteral(".,"));
    QCOMPARE(out->text(), before);
}

void TestMainWindow::pastedTextIsNotFiltered() {
    auto form = makeForm();
    QLineEdit *e = edit(form.get(), "Edit111");
    QApplication::clipboard()->setText(QStringLiteral("12.5"));
    e->clear();
    e->paste();
    QCOMPARE(e->text(), QStringLiteral("12.5"));
    QCOMPARE(edit(form.get(), "Edit112")->text(), QString()); // not a number here
}

void TestMainWindow::firstActivationFillsEveryOutput() {
    auto form = makeForm();
    for (const char *n : allFields)
        if (edit(form.get(), n)->isReadOnly())
            QVERIFY2(edit(form.get(), n)->text().isEmpty() || QLatin1String(n) == "Edit8", n);
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(spy.count(), 1);
    const QChar g(0x202F); // French group separator
    const std::pair<const char *, QString> expected[] = {
        {"Edit122", "10,00"},
        {"Edit112", "0,96"},
        {"Edit124", "20,83"},
        {"Edit125", "156,25"},
        {"Edit126", "312,50"},
        {"Edit114", "60,00"},
        {"Edit115", "8,00"},
        {"Edit116", "4,00"},
        {"Edit123", "50,00"},
        {"Edit213", "0,169154984310687"},
        {"Edit215", "0,951496786747616"},
        {"Edit223", "0,126802228534712"},
        {"Edit225", "0,951016714010343"},
        {"Edit8", "1891"},
        {"Edit10", "1,83744601707484"},
        {"Edit11", QStringLiteral("398") + g + QStringLiteral("319")},
        {"Edit12", "0,00266259875158783"}};
    for (const auto &[name, text] : expected)
        QCOMPARE(edit(form.get(), name)->text(), text);
    // Leaving for another window and coming back recalculates nothing more.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(spy.count(), 1);
}

void TestMainWindow::objectModeRelabelsAndRecalculates() {
    auto form = makeForm();
    form->EditChange();
    auto *group = find<TRadioGroup>(form.get(), "RadioGroup1");
    QCOMPARE(group->itemIndex(), 0);
    QVERIFY(group->button(0)->isChecked());
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    QTest::mouseClick(group->button(1), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(find<QLabel>(form.get(), "Label17")->text(), QStringLiteral("Distance :"));
    QCOMPARE(find<QLabel>(form.get(), "Label18")->text(), QStringLiteral("a-l"));
    QCOMPARE(find<QLabel>(form.get(), "Label20")->text(), QStringLiteral("a-l/pixels"));
    QCOMPARE(find<QLabel>(form.get(), "Label21")->text(), QStringLiteral("Dimension :"));
    QCOMPARE(edit(form.get(), "Edit11")->text(), QStringLiteral("30,33"));
    QTest::mouseClick(group->button(1), Qt::LeftButton); // already chosen: nothing
    QCOMPARE(spy.count(), 1);
    group->setItemIndex(0); // set by the program: runs once as well
    QCOMPARE(spy.count(), 2);
    QCOMPARE(find<QLabel>(form.get(), "Label17")->text(), s("Diamètre :"));
    QCOMPARE(find<QLabel>(form.get(), "Label20")->text(), QStringLiteral("km/pixels"));
    QCOMPARE(edit(form.get(), "Edit9")->accessibleName(), s("Diamètre : km"));
}

void TestMainWindow::tabOrderFollowsTheFocalEntryMode_data() {
    QTest::addColumn<bool>("ratioEntered");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("focal length entered")
        << false << QStringList{"ComboBox1",     "BitBtn12", "BitBtn11", "Edit111",
                                "RadioButton11", "Edit121",  "Edit113",  "ComboBox3"};
    QTest::newRow("focal ratio entered")
        << true << QStringList{"ComboBox1",     "BitBtn12", "BitBtn11", "Edit111",
                               "RadioButton12", "Edit122",  "Edit113",  "ComboBox3"};
}

void TestMainWindow::tabOrderFollowsTheFocalEntryMode() {
    QFETCH(bool, ratioEntered);
    QFETCH(QStringList, order);
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    if (ratioEntered)
        QTest::mouseClick(find<QRadioButton>(form.get(), "RadioButton12"), Qt::LeftButton);
    // A name in the list enables its buttons, which are tab stops then.
    QTest::keyClicks(find<QComboBox>(form.get(), "ComboBox1"), QStringLiteral("N"));
    QCOMPARE(tabWalk(form.get(), find<QComboBox>(form.get(), "ComboBox1"), int(order.size())),
             order);
}

void TestMainWindow::tabOrderOfTheObjectPanel() {
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QStringList imageSize = {"ComboBox3", "BitBtn32", "BitBtn31",        "RadioButton32",
                                   "Edit8",     "Edit9",    "RadioGroup1Item0"};
    QTest::keyClicks(find<QComboBox>(form.get(), "ComboBox3"), QStringLiteral("Lune"));
    QTest::mouseClick(find<QRadioButton>(form.get(), "RadioButton32"), Qt::LeftButton);
    QCOMPARE(tabWalk(form.get(), find<QComboBox>(form.get(), "ComboBox3"), 7), imageSize);
    QTest::mouseClick(find<QRadioButton>(form.get(), "RadioButton31"), Qt::LeftButton);
    const QStringList apparent = {"ComboBox3", "BitBtn32", "BitBtn31",        "RadioButton31",
                                  "Edit7",     "Edit9",    "RadioGroup1Item0"};
    QCOMPARE(tabWalk(form.get(), find<QComboBox>(form.get(), "ComboBox3"), 7), apparent);
}

// A click far left of the text still opens the About window, modally, on our own
// executable; closing it recalculates once and changes no output.
void TestMainWindow::aboutStripOpensTheAboutWindowAndRecalculatesOnReturn() {
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QString ratio = edit(form.get(), "Edit122")->text();
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    QString shownTitle;
    QTimer::singleShot(0, this, [&shownTitle] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            shownTitle = dialog->windowTitle();
            dialog->close();
        }
    });
    auto *strip = find<QLabel>(form.get(), "Label24");
    QCOMPARE(strip->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(4, 6));
    QCOMPARE(shownTitle, QStringLiteral("A Propos"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(edit(form.get(), "Edit122")->text(), ratio);
}

void TestMainWindow::errorInFormCreateIsShownAndStartGoesOn() {
    auto form = makeForm([]() -> presets::SettingsLocation {
        throw std::runtime_error("Ne peut lire les réglages");
    });
    QCOMPARE(m_errors, QStringList{s("Ne peut lire les réglages.")});
    QCOMPARE(edit(form.get(), "Edit111")->text(), QStringLiteral("125"));
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(edit(form.get(), "Edit122")->text(), QStringLiteral("10,00"));
}

void TestMainWindow::errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a full stop") << "Ne peut écrire dans /a/b.ini"
                                             << "Ne peut écrire dans /a/b.ini.";
    QTest::newRow("full stop kept single") << "Fini."
                                           << "Fini.";
    QTest::newRow("sign before the point") << "Attention !"
                                           << "Attention !";
    QTest::newRow("comma sorts before") << "a,"
                                        << "a,";
    QTest::newRow("digit sorts after") << "code 7"
                                       << "code 7.";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void TestMainWindow::errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorbox::displayText(message), shown);
}

void TestMainWindow::errorBoxLooksLikeTheApplicationsOwn() {
    QCoreApplication::setApplicationName(QStringLiteral("Vistaplan"));
    std::unique_ptr<QMessageBox> box(errorbox::create(QStringLiteral("Disque plein")));
    QCOMPARE(box->windowTitle(), QStringLiteral("Vistaplan"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->text(), QStringLiteral("Disque plein."));
}

void TestMainWindow::windowGeometry() {
    auto form = makeForm();
    QCOMPARE(form->size(), QSize(569, 385));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(find<QWidget>(form.get(), "PageControl2")->geometry(), QRect(0, 0, 569, 221));
    QCOMPARE(find<QWidget>(form.get(), "Panel1")->geometry(), QRect(0, 221, 569, 150));
    QCOMPARE(find<QWidget>(form.get(), "Label24")->geometry(), QRect(0, 372, 569, 13));
    QCOMPARE(edit(form.get(), "Edit224")->geometry(), QRect(405, 140, 121, 21));
    QCOMPARE(find<QWidget>(form.get(), "ComboBox3")->geometry(), QRect(123, 10, 366, 21));
    // The heading sits centred on its separator line.
    const QRect heading = find<QWidget>(form.get(), "Label8")->geometry();
    const QRect line = find<QWidget>(form.get(), "Bevel3")->geometry();
    QVERIFY(qAbs(heading.center().x() - line.center().x()) <= 1);
    QVERIFY(heading.top() < line.top() && heading.bottom() > line.bottom());
}

// Every label's text is whole, and no label reaches the control beside it.
void TestMainWindow::captionsFitTheirPlace_data() {
    QTest::addColumn<int>("objectMode");
    QTest::newRow("planetary captions") << 0;
    QTest::newRow("deep sky captions") << 1;
}

void TestMainWindow::captionsFitTheirPlace() {
    QFETCH(int, objectMode);
    auto form = makeForm();
    find<TRadioGroup>(form.get(), "RadioGroup1")->setItemIndex(objectMode);
    for (QWidget *page :
         {find<QWidget>(form.get(), "TabSheet3"), find<QWidget>(form.get(), "TabSheet4"),
          find<QWidget>(form.get(), "Panel1")}) {
        const QList<QWidget *> siblings = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *w : siblings) {
            auto *label = qobject_cast<QLabel *>(w);
            auto *radio = qobject_cast<QRadioButton *>(w);
            if (!label && !radio)
                continue;
            QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(w->objectName()));
            for (QWidget *other : siblings) {
                if (other == w || other->objectName() == "Bevel3" || w->objectName() == "Bevel3")
                    continue;
                if (qobject_cast<QLabel *>(other) && label)
                    continue;
                QVERIFY2(!w->geometry().intersects(other->geometry()),
                         qPrintable(w->objectName() + " touches " + other->objectName()));
            }
        }
    }
}

void TestMainWindow::accessibleNamesAreUniqueAndSpoken() {
    auto form = makeForm();
    QCOMPARE(edit(form.get(), "Edit111")->accessibleName(), s("Diamètre (D) : mm"));
    QCOMPARE(edit(form.get(), "Edit114")->accessibleName(),
             s("Focale de l'occulaire (Grossissement min.) : mm"));
    QCOMPARE(edit(form.get(), "Edit112")->accessibleName(),
             s("Pouvoir séparateur : secondes d'arc"));
    QSet<QString> names;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w) &&
            !qobject_cast<QPushButton *>(w))
            continue;
        if (qobject_cast<QComboBox *>(w->parentWidget()) || w->window() != form.get())
            continue; // a list's own edit part, or the About window
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(!names.contains(w->accessibleName()), qPrintable(w->accessibleName()));
        names.insert(w->accessibleName());
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
