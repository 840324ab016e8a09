/*
 * Splits a comma text in one forward pass over a view, with m_pos as the only moving state. Items
 * picks the reader for each item by its first character, then takes the blanks and at most one
 * comma after it. For example, the text a, "b ""c""", gives three items: a, then b "c", then an
 * empty one.
 */
#include "CommaText.h"

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kComma = u',';

bool isSeparatorBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

QStringView untilNul(QStringView text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul >= 0 ? text.left(nul) : text;
}

class CommaTextReader {
public:
    explicit CommaTextReader(QStringView text) : m_text(untilNul(text)) {}

    QStringList Items()
    {
        QStringList items;
        skipBlanks();
        while (!atEnd()) {
            // At a comma plainItem returns an empty item without moving; the comma is then taken
            // below, so the loop still advances.
            items.append(current() == kQuote ? quotedItem() : plainItem());
            skipBlanks();
            if (!atEnd() && current() == kComma) {
                ++m_pos;
                // Tested before blanks are skipped, so "a," gives two items but "a, " only one.
                if (atEnd())
                    items.append(QString());
                skipBlanks();
            }
        }
        return items;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar current() const { return m_text.at(m_pos); }

    void skipBlanks()
    {
        while (!atEnd() && isSeparatorBlank(current()))
            ++m_pos;
    }

    QString plainItem()
    {
        const qsizetype start = m_pos;
        while (!atEnd() && !isSeparatorBlank(current()) && current() != kComma)
            ++m_pos;
        return m_text.mid(start, m_pos - start).toString();
    }

    // Starts on the opening quote; ends after the closing one, or at the end
    // of the text when the quote is never closed.
    QString quotedItem()
    {
        QString item;
        ++m_pos;
        while (!atEnd()) {
            const QChar c = current();
            ++m_pos;
            if (c == kQuote) {
                // A quote followed by another stands for one and the item goes on; otherwise it
                // closes the item.
                if (atEnd() || current() != kQuote)
                    break;
                ++m_pos;
            }
            item.append(c);
        }
        return item;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace

QStringList SplitCommaText(QStringView text)
{
    return CommaTextReader(text).Items();
}
