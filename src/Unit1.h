#pragma once

#include "formfields.h"
#include "presetlists.h"
#include "separators.h"
#include "ui_Unit1.h"

#include <QWidget>

#include <array>
#include <functional>

class QKeyEvent;
class QLineEdit;
class TAPropos;

// The main window: two pages of telescope and sensor figures above the object
// panel. Every quantity lives as text in its edit box; each real change of an
// input text recalculates every output.
class TForm1 : public QWidget, private Ui_TForm1 {
    Q_OBJECT

public:
    using Locator = std::function<presets::SettingsLocation()>;

    // The settings file is located afresh by every operation through locate.
    explicit TForm1(Locator locate = defaultLocator(), QWidget *parent = nullptr);
    ~TForm1() override;

    static Locator defaultLocator();
    // The user's separators now: the first character of each, "." and "," when none.
    static calc::Separators currentSeparators();
    // The font of the window and every control in it.
    static QFont windowFont();

    // Event handlers, named after their controls and events.
    void EditChange();
    void RadioButton11Click();
    void RadioButtonClick();
    void RadioGroup1Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn21Click();
    void BitBtn22Click();
    void BitBtn31Click();
    void BitBtn32Click();
    void Label24Click();

Q_SIGNALS:
    // Emitted at the end of every recalculation.
    void recalculated();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void LoadSelections();
    void SaveSelections();
    bool EditKeyPress(QLineEdit *edit, QKeyEvent *key);

    QWidget *buildControls();
    void connectHandlers();
    void makeInput(calc::Field field);
    void makeOutput(calc::Field field);
    void keepCheckedTabStop(QRadioButton *button);
    template <typename Handler> void reportErrors(Handler handler);

    FormFields m_fields;
    presets::PresetLists m_presets;
    TAPropos *APropos1;
    std::array<QMetaObject::Connection, calc::fieldCount> m_changeHandlers;
    bool m_activated = false;
    bool m_centred = false;
};
