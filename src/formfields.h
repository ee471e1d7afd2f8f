#pragma once

#include "presetwindow.h"

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TRadioGroup;

// The main window's controls as the recalculation and the preset lists see them.
// Every write goes to the widget itself, so the window's own handlers run exactly
// as they would for the user: a changed input text recalculates, checking a radio
// button switches the mode, another object mode relabels the panel.
class FormFields : public presets::PresetWindow {
public:
    FormFields(QWidget *form, std::function<void()> objectModeClick);

    QLineEdit *edit(calc::Field field) const { return m_edits[std::size_t(field)]; }
    QComboBox *list(presets::Kind kind) const { return m_lists[std::size_t(kind)]; }
    QRadioButton *radio(calc::Switch button) const { return m_radios[std::size_t(button)]; }

    QString text(calc::Field field) const override;
    void setText(calc::Field field, const QString &text) override;
    bool isChecked(calc::Switch button) const override;
    int objectMode() const override;

    void setChecked(calc::Switch button, bool checked) override;
    void setObjectMode(int index) override;
    void objectModeClick() override;
    QString listText(presets::Kind kind) const override;
    void setListText(presets::Kind kind, const QString &text) override;
    QStringList listEntries(presets::Kind kind) const override;
    void setListEntries(presets::Kind kind, const QStringList &names) override;
    void setSaveEnabled(presets::Kind kind, bool enabled) override;
    void setDeleteEnabled(presets::Kind kind, bool enabled) override;

private:
    std::array<QLineEdit *, calc::fieldCount> m_edits{};
    std::array<QComboBox *, 3> m_lists{};
    std::array<QPushButton *, 3> m_saveButtons{};
    std::array<QPushButton *, 3> m_deleteButtons{};
    std::array<QRadioButton *, 4> m_radios{};
    TRadioGroup *m_objectMode = nullptr;
    std::function<void()> m_objectModeClick;
};
