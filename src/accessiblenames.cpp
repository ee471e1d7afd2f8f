#include "accessiblenames.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace accessibility {
namespace {

struct FieldName {
    const char *field;
    const char *caption; // a label or radio button; empty for none
    const char *unit;    // a label; empty for none
    const char *extra;   // what else tells the field apart
};

// The eyepiece fields also name the magnification that they give.
constexpr FieldName fields[] = {
    {"Edit111", "Label13", "Label15", ""},
    {"Edit112", "Label33", "Label34", ""},
    {"Edit113", "Label51", "Label52", "Label53"},
    {"Edit114", "Label45", "Label46", "Label39"},
    {"Edit115", "Label47", "Label48", "Label40"},
    {"Edit116", "Label49", "Label50", "Label43"},
    {"Edit121", "RadioButton11", "Label5", ""},
    {"Edit122", "RadioButton12", "", ""},
    {"Edit123", "Label53", "Label54", ""},
    {"Edit124", "Label39", "Label41", ""},
    {"Edit125", "Label40", "Label42", ""},
    {"Edit126", "Label43", "Label44", ""},
    {"Edit211", "Label1", "Label2", ""},
    {"Edit212", "Label3", "", ""},
    {"Edit213", "Label6", "Label7", ""},
    {"Edit214", "Label9", "Label10", ""},
    {"Edit215", "Label11", "Label12", ""},
    {"Edit221", "Label55", "Label56", ""},
    {"Edit222", "Label35", "", ""},
    {"Edit223", "Label37", "Label38", ""},
    {"Edit224", "Label57", "Label58", ""},
    {"Edit225", "Label59", "Label60", ""},
    {"Edit7", "RadioButton31", "Label14", ""},
    {"Edit8", "RadioButton32", "Label16", ""},
    {"Edit9", "Label17", "Label18", ""},
    {"Edit10", "Label19", "Label20", ""},
    {"Edit11", "Label21", "Label22", ""},
    {"Edit12", "Label21", "Label23", ""},
};

struct ControlName {
    const char *control;
    const char *name;
};

constexpr ControlName controls[] = {
    {"ComboBox1", "Paramètres : téléscope"}, {"ComboBox2", "Paramètres : capteur CCD"},
    {"ComboBox3", "Mesure d'un objet :"},    {"BitBtn11", "Enregistrer le téléscope"},
    {"BitBtn12", "Supprimer le téléscope"},  {"BitBtn21", "Enregistrer le capteur"},
    {"BitBtn22", "Supprimer le capteur"},    {"BitBtn31", "Enregistrer l'objet"},
    {"BitBtn32", "Supprimer l'objet"},       {"Label24", "À propos"},
};

QString captionOf(const QWidget *form, const char *name) {
    if (!*name)
        return {};
    const QObject *o = form->findChild<QObject *>(QLatin1String(name));
    if (const auto *label = qobject_cast<const QLabel *>(o))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(o))
        return button->text();
    return {};
}

QString withoutColon(const QString &caption) {
    return caption.endsWith(QLatin1Char(':')) ? caption.chopped(1).trimmed() : caption;
}

// Units drawn as signs are spoken as words.
QString spokenUnit(const QString &unit) {
    if (unit == QLatin1String("\""))
        return QStringLiteral("secondes d'arc");
    if (unit == QStringLiteral("°"))
        return QStringLiteral("degrés");
    return unit;
}

} // namespace

void updateNames(QWidget *form) {
    for (const FieldName &f : fields) {
        QString name = captionOf(form, f.caption);
        const QString extra = withoutColon(captionOf(form, f.extra));
        if (!extra.isEmpty()) {
            const bool colon = name != withoutColon(name);
            name = withoutColon(name) + QStringLiteral(" (") + extra + QLatin1Char(')');
            if (colon)
                name += QStringLiteral(" :");
        }
        const QString unit = spokenUnit(captionOf(form, f.unit));
        if (!unit.isEmpty())
            name += QLatin1Char(' ') + unit;
        form->findChild<QWidget *>(QLatin1String(f.field))->setAccessibleName(name.trimmed());
    }
    for (const ControlName &c : controls)
        form->findChild<QWidget *>(QLatin1String(c.control))
            ->setAccessibleName(QString::fromUtf8(c.name));
}

} // namespace accessibility
