// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Nothing typed, pasted or saved is cut in silence: a horizon of thousands of points
// comes back whole after a save and a restart, and so does an observing list; a text that
// fills its edit box, which cuts anything longer, is marked with the number of characters
// the box keeps.
#include "night/nightpage.h"
#include "night/siteinput.h"
#include "widgets/combobox.h"
#include "window/lengthmarks.h"
#include "windowfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using presets::Kind;

namespace site = calc::site;

namespace {

// Pairs a tenth of a degree apart, as a profile measured on a panorama gives them.
QString horizonOf(int points) {
    QString profile;
    for (int point = 0; point < points; ++point) {
        if (point > 0)
            profile += u"; "_s;
        profile += QStringLiteral("%1/%2").arg(QLocale().toString(point * 360.0 / points, 'f', 2),
                                               QString::number(point % 23));
    }
    return profile;
}

// The user pastes a text over the box's own.
void paste(QLineEdit *edit, const QString &text) {
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);
}

const QAction *lengthMark(const QLineEdit *edit) {
    return edit->findChild<QAction *>(u"lengthMark"_s, Qt::FindDirectChildrenOnly);
}

} // namespace

class TestTextLengths : public QObject {
    Q_OBJECT

private:
    WindowFixture m_fixture;

    static NightPage &nightPage(const TForm1 &form) {
        return *WindowFixture::find<NightPage>(form, u"TabSheet6");
    }
    // What a box shows of its length mark: empty when unmarked.
    static QString markShown(const QLineEdit *edit) {
        const QAction *mark = lengthMark(edit);
        return mark && mark->isVisible() ? mark->toolTip() : QString();
    }

private Q_SLOTS:
    void init() { m_fixture.reset(); }

    // A profile of 3 600 points, 36 000 characters and more: saved as a site, the
    // program started again, it comes back character for character, and reads whole.
    void horizonOfThousandsOfPointsSurvivesARestart() {
        const QString horizon = horizonOf(3600);
        QVERIFY(horizon.size() > calc::usualLongestText);
        {
            auto form = m_fixture.makeVistaplanForm();
            WindowFixture::builtFramingPage(*form);
            paste(WindowFixture::edit(*form, site::horizonProfile), horizon);
            const PresetControls &controls = WindowFixture::presetControls(*form, Kind::Site);
            controls.list->setEditText(u"Jardin"_s);
            QTest::mouseClick(controls.save, Qt::LeftButton);
            form->close();
        }
        QVERIFY2(m_fixture.errors.isEmpty(), qPrintable(m_fixture.errors.join(u'\n')));
        auto form = m_fixture.makeVistaplanForm();
        QCOMPARE(form->fields().text(site::horizonProfile), horizon); // held, page not built
        WindowFixture::builtFramingPage(*form);
        QLineEdit *edit = WindowFixture::edit(*form, site::horizonProfile);
        QCOMPARE(WindowFixture::presetControls(*form, Kind::Site).list->currentText(), u"Jardin"_s);
        QCOMPARE(edit->text(), horizon);
        QCOMPARE(markShown(edit), QString());
        const night::ProfileRead read = night::readProfile(edit->text());
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.profile.points.size(), std::size_t(3600));
        nightPage(*form).refresh();
        QCOMPARE(nightPage(*form).problem(edit), QString());
    }

    // An observing list longer than a box's usual room: its hidden box, which its window
    // edits, keeps the whole list once the page is built, and a save writes it back whole.
    void longObservingListIsKeptWhole() {
        QStringList entries;
        for (int i = 0; entries.join(u';').size() <= calc::usualLongestText; ++i)
            entries << QStringLiteral("NGC %1|%2h00m00s|+%3°00′00″").arg(i).arg(i % 24).arg(i % 90);
        const QString objects = entries.join(u';');
        m_fixture.writeSettings("[L_Tout]\nObjets=" + objects.toUtf8() +
                                "\n[Vistaplan]\nListe=Tout\n");
        {
            auto form = m_fixture.makeVistaplanForm();
            WindowFixture::builtFramingPage(*form);
            QCOMPARE(WindowFixture::edit(*form, calc::list::objects)->text(), objects);
            const PresetControls &controls =
                WindowFixture::presetControls(*form, Kind::ObservingList);
            QTest::mouseClick(controls.save, Qt::LeftButton);
            form->close();
        }
        QVERIFY2(m_fixture.errors.isEmpty(), qPrintable(m_fixture.errors.join(u'\n')));
        QVERIFY(m_fixture.readSettings().contains("Objets=" + objects.toUtf8() + "\n"));
    }

    // A box keeps its maximum length and cuts a longer paste: the text that fills it
    // is marked with that length, and the mark goes with a shorter text.
    void textsThatFillTheirBoxAreMarked_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("longest");
        QTest::newRow("aperture") << u"Edit111"_s << calc::usualLongestText;
        QTest::newRow("a framing page field") << u"Edit341"_s << calc::usualLongestText;
        QTest::newRow("latitude") << u"Edit401"_s << calc::usualLongestText;
        QTest::newRow("horizon") << u"Edit406"_s << calc::longestProfileText;
        QTest::newRow("typed right ascension") << u"Edit407"_s << calc::usualLongestText;
        QTest::newRow("telescope list, as its selection keeps it") << u"ComboBox1"_s << 1023;
        QTest::newRow("site list") << u"ComboBox4"_s << calc::usualLongestText;
    }
    void textsThatFillTheirBoxAreMarked() {
        QFETCH(QString, box);
        QFETCH(int, longest);
        auto form = m_fixture.makeVistaplanForm();
        WindowFixture::builtFramingPage(*form);
        // A field by its table row (the sky's fields wait outside the page), the others
        // by name.
        calc::Field field{};
        QLineEdit *edit =
            calc::fieldFromName(box, &field) ? WindowFixture::edit(*form, field) : nullptr;
        if (!edit) {
            QWidget *control = WindowFixture::find<QWidget>(*form, box);
            auto *list = qobject_cast<QComboBox *>(control);
            edit = list ? list->lineEdit() : qobject_cast<QLineEdit *>(control);
        }
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), longest);
        paste(edit, QString(longest - 1, u'1'));
        QCOMPARE(markShown(edit), QString());
        // Nothing of the mark shows before the text first fills the box.
        QVERIFY(!lengthMark(edit));
        paste(edit, QString(longest + 500, u'1'));
        QCOMPARE(edit->text().size(), longest);
        QCOMPARE(markShown(edit), lengthmarks::explanation(longest));
        QVERIFY(markShown(edit).contains(QLocale().toString(longest)));
        paste(edit, u"12"_s);
        QCOMPARE(markShown(edit), QString());
    }

    // A profile of 100 000 points is longer than the box keeps: the box marks it, and the
    // page refuses what the box kept, which may end on a whole pair but is not the profile.
    void horizonCutByItsBoxIsRefused() {
        const QString horizon = horizonOf(100000);
        QVERIFY(horizon.size() > calc::longestProfileText);
        auto form = m_fixture.makeVistaplanForm();
        WindowFixture::builtFramingPage(*form);
        QLineEdit *edit = WindowFixture::edit(*form, site::horizonProfile);
        paste(edit, horizon);
        QCOMPARE(edit->text(), horizon.left(calc::longestProfileText));
        QVERIFY(!markShown(edit).isEmpty());
        nightPage(*form).refresh();
        QVERIFY2(nightPage(*form).problem(edit).contains(u"Donnez moins de points"_s),
                 qPrintable(nightPage(*form).problem(edit)));
    }
};

QTEST_MAIN(TestTextLengths)

#include "tst_textlengths.moc"
