#pragma once
// A limit on what the user can type into an edit. Unlike QLineEdit's
// maxLength it never cuts text set by the program: a longer value read from a
// file is shown and stored whole, and the user can still shorten it. A paste
// that would make the text longer is cut to fit, as typing stops at the limit.

class QLineEdit;

void LimitTyping(QLineEdit *edit, int maxLength);
