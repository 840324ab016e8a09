#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon, drawn in code: a quill over a page.
QPixmap ProgramIconPixmap(int size);
QIcon ProgramIcon();
