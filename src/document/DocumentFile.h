#pragma once
// The bytes of a character description file as the editor writes it.

#include "SchemaAll.h"
#include "platform/Errors.h"

#include <QByteArray>

// The root element's XML text in the system code page, characters the code
// page lacks written as character references. Raises EXMLDocError when that
// text would not load again (a name holding such a character), so a file is
// never replaced by one that cannot be opened.
QByteArray DocumentFileBytes(const IXMLNodePtr &root);
