#include "MainForm.h"

#include "ProgramIcon.h"

TForm1::TForm1()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillmoor"));
    setWindowIcon(ProgramIcon());
    resize(785, 648);
}
