#pragma once
// A spin box whose text falls back to its minimum: a text that holds no
// number counts as the minimum, and on losing the focus the text is put back
// within the range.

#include <QSpinBox>

class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget *parent = nullptr);

    // The text as a number within the range, or the minimum when the text
    // holds no number.
    int Value() const;

protected:
    void fixup(QString &input) const override;

private:
    int valueOf(const QString &text) const;
};
