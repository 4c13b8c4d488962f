#include "tests/textfit/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QRegularExpression>
#include <QTextDocument>
#include <QWidget>

#include <climits>

namespace textfit {

namespace {

QString describe(const QWidget *control, const QString &text, const QSize &needed, const QSize &room)
{
    QString name = control->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(control->metaObject()->className());
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(name, QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The size a text takes: the widest of its lines (the letters' own width:
// the room after the last letter may fall outside), and its lines' height.
// Line breaks at the end add no line that shows.
QSize oneLineText(const QFontMetrics &metrics, QString text)
{
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, qMin(metrics.horizontalAdvance(line), metrics.boundingRect(line).width()));
    return QSize(width, metrics.height() + (int(lines.size()) - 1) * metrics.lineSpacing());
}

QStringList labelCuts(const QLabel *label)
{
    // A carriage return breaks the line as a line feed does.
    const QString text = QString(label->text()).replace(QChar(13), QChar(10));
    if (text.trimmed().isEmpty() || Qt::mightBeRichText(text))
        return {};
    // The room the label draws its text in: inside its frame and margins,
    // and its indent on the aligned side.
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->indent() > 0)
        room.setWidth(room.width() - label->indent());
    const QFontMetrics metrics(label->font());
    QSize needed;
    if (label->wordWrap()) {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX),
                                                  int(label->alignment()) | Qt::TextWordWrap, text);
        needed = bounds.size();
        // A word longer than the line is cut at the side.
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            needed.setWidth(qMax(needed.width(), metrics.horizontalAdvance(word)));
    } else {
        needed = oneLineText(metrics, text);
    }
    // A line fits when its letters do; the leading under the last line may
    // fall outside.
    if (needed.width() <= room.width() && needed.height() - metrics.descent() <= room.height())
        return {};
    return {describe(label, text, needed, room.size())};
}

QStringList buttonCuts(const QAbstractButton *button)
{
    const QString text = button->text();
    if (text.trimmed().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    QRect room = button->style()->subElementRect(contents, &option, button);
    if (contents == QStyle::SE_PushButtonContents) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        room.adjust(margin / 2, 0, -margin / 2, 0);
    }
    // A check box as narrow as its box shows no caption: the label beside
    // it or its help tag says what it is.
    if (contents != QStyle::SE_PushButtonContents && room.width() <= 0)
        return {};
    const QFontMetrics metrics(button->font());
    const QSize needed = oneLineText(metrics, QString(text).remove(QLatin1Char('&')));
    if (needed.width() <= room.width() && needed.height() - metrics.descent() <= room.height())
        return {};
    return {describe(button, text, needed, room.size())};
}

QStringList comboCuts(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics metrics(combo->font());
    QStringList cuts;
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        if (text.trimmed().isEmpty())
            continue;
        const QSize needed = oneLineText(metrics, text);
        if (needed.width() > field.width() || needed.height() - metrics.descent() > field.height())
            cuts << describe(combo, text, needed, field.size());
    }
    return cuts;
}

} // namespace

QStringList CutTexts(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return labelCuts(label);
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return comboCuts(combo);
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (qobject_cast<const QPushButton *>(button) || qobject_cast<const QCheckBox *>(button) ||
            qobject_cast<const QRadioButton *>(button))
            return buttonCuts(button);
    }
    return {};
}

QStringList CutTextsIn(const QWidget *window)
{
    QStringList cuts = CutTexts(window);
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        // A popup's own view and the parts of compound controls are not
        // the program's controls.
        // Controls hidden on their own are not shown with what they hold.
        if (control->isWindow() || control->isHidden() || qobject_cast<const QComboBox *>(control->parentWidget()))
            continue;
        cuts += CutTexts(control);
    }
    return cuts;
}

} // namespace textfit
