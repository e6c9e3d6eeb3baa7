#include "tests/support/text_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace {

// The text as drawn: a "&" before a letter marks the letter, "&&" shows one.
QString ShownText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

std::string Describe(const QWidget &widget, const QString &text, const char *problem, int needed, int room)
{
    const QString name = widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                                         : widget.objectName();
    return (name + QStringLiteral(" \"") + text + QStringLiteral("\": ") + QString::fromLatin1(problem) +
            QStringLiteral(", needs %1 px, has %2").arg(needed).arg(room))
        .toStdString();
}

// The pixels a text needs on one line in the widget's own font.
int Needed(const QWidget &widget, const QString &text)
{
    return widget.fontMetrics().horizontalAdvance(text);
}

void CheckLabel(const QLabel &label, std::vector<std::string> &faults)
{
    const QString text = label.buddy() ? ShownText(label.text()) : label.text();
    if (text.isEmpty())
        return;
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    if (label.wordWrap() && Needed(label, text) > room.width())
        faults.push_back(Describe(label, text, "wraps", Needed(label, text), room.width()));
    else if (Needed(label, text) > room.width())
        faults.push_back(Describe(label, text, "cut at the right", Needed(label, text), room.width()));
    if (label.fontMetrics().height() > room.height())
        faults.push_back(Describe(label, text, "cut at the bottom", label.fontMetrics().height(), room.height()));
}

// Indicator, spacing and text, as the style lays a check box or radio button out.
int IndicatorRoom(const QAbstractButton &button, QStyle::PixelMetric indicator, QStyle::PixelMetric spacing)
{
    return button.style()->pixelMetric(indicator, nullptr, &button) +
           button.style()->pixelMetric(spacing, nullptr, &button);
}

void CheckButton(const QAbstractButton &button, std::vector<std::string> &faults)
{
    const QString text = ShownText(button.text());
    if (text.isEmpty())
        return;
    int room = button.width();
    if (qobject_cast<const QCheckBox *>(&button))
        room -= IndicatorRoom(button, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing);
    else if (qobject_cast<const QRadioButton *>(&button))
        room -= IndicatorRoom(button, QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing);
    else
        room -= 2 * button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    if (Needed(button, text) > room)
        faults.push_back(Describe(button, text, "cut", Needed(button, text), room));
}

// The title starts inside the frame and may run to the frame's other side
// as far in.
void CheckGroupTitle(const QGroupBox &group, std::vector<std::string> &faults)
{
    const QString text = ShownText(group.title());
    if (text.isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QStyle &style = *group.style();
    const QRect frame = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &group);
    const QRect label = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    const int room = frame.width() - 2 * (label.left() - frame.left());
    if (Needed(group, text) > room)
        faults.push_back(Describe(group, text, "title cut", Needed(group, text), room));
}

// A widget that reaches past its parent's edge is cut there.
void CheckInsideParent(const QWidget &widget, const QString &text, std::vector<std::string> &faults)
{
    const QWidget *parent = widget.parentWidget();
    if (!parent || widget.isWindow())
        return;
    const QRect inside = parent->rect();
    if (widget.geometry().right() > inside.right())
        faults.push_back(Describe(widget, text, "reaches past its window's right edge",
                                  widget.geometry().right() + 1, inside.width()));
    if (widget.geometry().bottom() > inside.bottom())
        faults.push_back(Describe(widget, text, "reaches past its window's bottom edge",
                                  widget.geometry().bottom() + 1, inside.height()));
}

}  // namespace

std::vector<std::string> TextsThatDoNotFit(const QWidget &window)
{
    std::vector<std::string> faults;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        CheckLabel(*label, faults);
        CheckInsideParent(*label, label->text(), faults);
    }
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        CheckButton(*button, faults);
        CheckInsideParent(*button, button->text(), faults);
    }
    for (const QGroupBox *group : window.findChildren<QGroupBox *>()) {
        CheckGroupTitle(*group, faults);
        CheckInsideParent(*group, group->title(), faults);
    }
    return faults;
}
