#include "TypingLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class TypingLimit final : public QValidator {
public:
    TypingLimit(QLineEdit *edit, int maxLength)
        : QValidator(edit), m_maxLength(maxLength), m_currentLength(edit->text().size())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_currentLength = text.size(); });
    }

    State validate(QString &input, int &) const override
    {
        // An edit may leave the text as long as it was, never make it longer
        // than both the limit and what it was.
        if (input.size() <= m_maxLength || input.size() <= m_currentLength)
            return Acceptable;
        return Invalid;
    }

private:
    int m_maxLength;
    qsizetype m_currentLength;
};

} // namespace

void LimitTyping(QLineEdit *edit, int maxLength)
{
    edit->setValidator(new TypingLimit(edit, maxLength));
}
