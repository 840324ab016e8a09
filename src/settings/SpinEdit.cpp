/*
 * Reads the field's text itself, for Value() and Qt's fixup alike.
 */
#include "SpinEdit.h"

#include <algorithm>

TSpinEdit::TSpinEdit(QWidget *parent) : QSpinBox(parent) {}

int TSpinEdit::Value() const
{
    return valueOf(cleanText());
}

void TSpinEdit::fixup(QString &input) const
{
    input = textFromValue(valueOf(input.trimmed()));
}

int TSpinEdit::valueOf(const QString &text) const
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // With a range of 5 to 90, "120" gives 90 and an empty field 5.
    return isNumber ? std::clamp(number, minimum(), maximum()) : minimum();
}
