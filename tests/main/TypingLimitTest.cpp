/*
 * Checks a length limit on a QLineEdit that holds back typed and pasted text but leaves text set
 * by the program alone. Each paste case sets up a field with a cursor or a selection, limits it to
 * six characters, pastes and compares text and cursor. The whole table runs once for each way of
 * pasting.
 */
#include "main/TypingLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

enum class PasteBy { Menu, Keyboard };

// Menu calls the slot directly, while Keyboard sends Ctrl+V as a key event; a limit tied to key
// handling alone would miss the first.
void paste(QLineEdit &edit, const QString &text, PasteBy way)
{
    QGuiApplication::clipboard()->setText(text);
    if (way == PasteBy::Menu)
        edit.paste();
    else
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

TEST(TypingLimit, PasteIsCutToTheLimit)
{
    struct Case {
        const char *what;
        QString before;
        int selectionStart, selectionLength; // the cursor alone when the length is 0
        QString pasted;
        QString after;
        int cursorAfter;
    };
    // The room is the larger of the limit and the present length, less what stays once the
    // selection is removed. Ten characters with two selected leave eight, so max(6, 10) - 8 = 2
    // and only ab of abcd goes in.
    const Case cases[] = {
        {"into an empty field", u""_s, 0, 0, u"1234567890"_s, u"123456"_s, 6},
        {"after what is there", u"12"_s, 2, 0, u"34567890"_s, u"123456"_s, 6},
        {"in the middle", u"1256"_s, 2, 0, u"34xyz"_s, u"123456"_s, 4},
        {"over a selection", u"123456"_s, 0, 6, u"abcdefgh"_s, u"abcdef"_s, 6},
        {"over part of a longer value", u"1234567890"_s, 8, 2, u"abcd"_s, u"12345678ab"_s, 10},
        {"that fits", u"1"_s, 1, 0, u"-50"_s, u"1-50"_s, 4},
        {"into a full field", u"123456"_s, 3, 0, u"7"_s, u"123456"_s, 3},
    };
    for (const PasteBy way : {PasteBy::Menu, PasteBy::Keyboard}) {
        for (const Case &test : cases) {
            SCOPED_TRACE(test.what);
            SCOPED_TRACE(way == PasteBy::Menu ? "paste" : "Ctrl+V");
            QLineEdit edit;
            edit.setText(test.before);
            LimitTyping(&edit, 6);
            if (test.selectionLength > 0)
                edit.setSelection(test.selectionStart, test.selectionLength);
            else
                edit.setCursorPosition(test.selectionStart);
            paste(edit, test.pasted, way);
            EXPECT_EQ(edit.text(), test.after);
            EXPECT_EQ(edit.cursorPosition(), test.cursorAfter);
        }
    }
}

TEST(TypingLimit, TextSetByTheProgramIsKeptWhole)
{
    QLineEdit edit;
    LimitTyping(&edit, 6);
    QTest::keyClicks(&edit, u"12"_s);
    edit.setText(u"1234567890"_s);
    EXPECT_EQ(edit.text(), u"1234567890"_s);
    // Twelve characters exceed both the limit and the ten already there, so the rule that applies
    // to pasting would cut them.
    edit.setText(u"123456789012"_s);
    EXPECT_EQ(edit.text(), u"123456789012"_s) << "longer than the limit and than before";
}
