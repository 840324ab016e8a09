#pragma once
// The bytes of a character description file as the editor writes it.

#include "SchemaAll.h"
#include "platform/core/Errors.h"

#include <QByteArray>

// The text of the root's document in the system code page, with the
// declaration that names it and the comments beside the root element;
// characters the code page lacks written as character references. Raises
// EXMLDocError, with the cause, when that text would not load again (a
// reference to an entity of the DTD, which is not written; a comment or a
// processing instruction holding a character the code page lacks; a name holding a
// character the code page lacks; a character XML cannot hold), so a file is
// never replaced by one that cannot be opened.
QByteArray DocumentFileBytes(const IXMLNodePtr &root);
