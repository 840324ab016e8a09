#include "TypingLimit.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

class TypingLimit final : public QValidator {
public:
    TypingLimit(QLineEdit *edit, int maxLength)
        : QValidator(edit), m_edit(edit), m_maxLength(maxLength), m_currentLength(edit->text().size())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_currentLength = text.size(); });
    }

    State validate(QString &input, int &cursor) const override
    {
        // An edit may leave the text as long as it was, never make it longer
        // than both the limit and what it was.
        const qsizetype allowed = std::max<qsizetype>(m_maxLength, m_currentLength);
        if (input.size() <= allowed)
            return Acceptable;
        // Text set by the program clears the edit's undo steps and is kept
        // whole; the user's edit leaves one.
        if (!m_edit->isUndoAvailable())
            return Invalid;
        // What the user typed, pasted or dropped ends at the cursor: keep
        // only as much of its start as fits.
        const qsizetype excess = input.size() - allowed;
        if (cursor < excess)
            return Invalid;
        input.remove(cursor - excess, excess);
        cursor -= int(excess);
        return Acceptable;
    }

private:
    QLineEdit *m_edit;
    int m_maxLength;
    qsizetype m_currentLength;
};

} // namespace

void LimitTyping(QLineEdit *edit, int maxLength)
{
    edit->setValidator(new TypingLimit(edit, maxLength));
}
